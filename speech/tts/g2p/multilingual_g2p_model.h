#pragma once

// MultilingualG2PModel: one word of one of nine languages into phoneme characters by a
// byte-level encoder-decoder pair of compiled models: the encoder reads the UTF-8 bytes of the
// prompt "<fra>: word" (byte b as id b + 3), the decoder answers one id per step (greedy, at
// most 128, until the end id 1), and the decoded bytes are read back as UTF-8 and split into
// characters, blanks dropped. Its files lie in the folder "kokoro" of the synthesis cache's
// "Models" folder: "MultilingualG2PEncoder.mlmodelc" and "MultilingualG2PDecoder.mlmodelc"
// (loaded CPU-only).
//
// A serial executor (a lock); the shared instance serves the whole process and, once loaded,
// stays loaded. Failures are MultilingualG2PError (missing models, failed or short predictions)
// or the model errors underneath, unchanged; with the variable "CI" set in its environment a
// loading failure answers none. Output that is not UTF-8 answers none. Logs under the subsystem
// "com.tamberlune.tts", category "MultilingualG2PModel"; words appear only as private values.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/environment.h"
#include "speech/tts/g2p/multilingual_g2p_language.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct MultilingualG2PError {
    enum class Kind { modelLoadFailed, encoderPredictionFailed, decoderPredictionFailed };
    Kind kind = Kind::modelLoadFailed;
    std::string detail;

    // "Failed to load multilingual G2P model: <detail>", "Multilingual G2P encoder
    // prediction failed.", "Multilingual G2P decoder prediction failed.".
    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);
};

class MultilingualG2PModel {
public:
    static constexpr std::int32_t kPadTokenId = 0;
    static constexpr std::int32_t kEosTokenId = 1;
    static constexpr std::int32_t kByteOffset = 3;
    static constexpr int kMaximumDecodeSteps = 128;

    explicit MultilingualG2PModel(Environment environment = processEnvironment());
    ~MultilingualG2PModel();
    MultilingualG2PModel(const MultilingualG2PModel&) = delete;
    MultilingualG2PModel& operator=(const MultilingualG2PModel&) = delete;

    static MultilingualG2PModel& shared();

    Result<void> ensureLoaded();
    Result<std::optional<std::vector<std::string>>> phonemize(std::string_view word,
                                                              MultilingualG2PLanguage language);

private:
    Result<void> loadLocked();
    Result<std::optional<std::vector<std::string>>> decode(std::string_view word,
                                                           MultilingualG2PLanguage language);

    const Environment environment_;
    const AppLogger logger_{"com.tamberlune.tts", "MultilingualG2PModel"};
    std::mutex executor_;
    std::shared_ptr<platform::ml::Model> encoder_;
    std::shared_ptr<platform::ml::Model> decoder_;
};

}  // namespace korvane::speech
