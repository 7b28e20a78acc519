#pragma once

// MandarinG2pwModel: the g2pW polyphone model of the Mandarin pipeline: for each ambiguous
// character of a sentence, one run of a BERT-style classifier over the whole sentence (encoded
// once) with the character's token position; the reading chosen is the best-scoring one among
// the catalogue's readings of that character (ties to the first listed). Positions outside the
// sentence, cut off by the length or without catalogue entries are left out of the answer.
// Failures: InferenceError (missingOutput, shapeMismatch) and the model's errors, unchanged; a
// failed run gives no partial answer. A serial executor: its calls run one at a time (a lock).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/tts/mandarin/mandarin_bert_tokenizer.h"
#include "speech/tts/mandarin/mandarin_polyphone_catalog.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class MandarinG2pwModel {
public:
    struct InferenceError {
        enum class Kind { missingOutput, shapeMismatch };
        Kind kind = Kind::missingOutput;
        std::string detail;
        // "g2pW model output '<name>' is missing", "g2pW shape mismatch: <message>".
        std::string description() const;
        Error toError() const;
    };

    MandarinG2pwModel(std::shared_ptr<platform::ml::Model> model, MandarinBertTokenizer tokenizer,
                      MandarinPolyphoneCatalog catalog, std::size_t maxLength = 512);

    // Position to the chosen reading as the catalogue writes it (tone mark included).
    Result<std::map<std::size_t, std::string>> predict(const std::vector<std::string>& characters,
                                                       const std::vector<std::int64_t>& positions);

    // One run: the scores of every catalogue label.
    Result<std::vector<float>> disambiguate(const std::vector<std::int32_t>& inputIds,
                                            const std::vector<std::int32_t>& attentionMask,
                                            const std::vector<std::int32_t>& tokenTypeIds,
                                            std::int32_t targetPosition);

    const MandarinPolyphoneCatalog& catalog() const { return catalog_; }

private:
    Result<std::vector<float>> run(const std::vector<std::int32_t>& inputIds,
                                   const std::vector<std::int32_t>& attentionMask,
                                   const std::vector<std::int32_t>& tokenTypeIds,
                                   std::int32_t targetPosition) const;

    const std::shared_ptr<platform::ml::Model> model_;
    const MandarinBertTokenizer tokenizer_;
    const MandarinPolyphoneCatalog catalog_;
    const std::size_t maxLength_;
    std::mutex executor_;
};

}  // namespace korvane::speech
