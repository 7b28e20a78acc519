#pragma once

// NemotronVocabularyBias: the boost the streaming decoder gives the user's vocabulary terms. Each
// usable term (and each alias) is spelt in the vocabulary's own way: a word-start mark U+2581,
// then its text with every space read as another mark. The emitted tokens leave a tail of their
// pieces' characters; whenever the tail ends with the first characters of a spelling, the tokens
// whose pieces continue that spelling become candidates, each with the term's boost, which the
// arg-max adds to their logits. A term's first piece is never boosted: the model has to begin a
// term before the bias helps it finish, so the bias cannot plant a term in unrelated speech.
//
// Usable terms: a spelling of 2 to 48 characters after the mark, whose weight, when set, is above
// 0 (a weight above 6 is a rescoring value of another scale and takes the default boost instead).
//
// One bias belongs to one manager and is used by one chunk step at a time; it allocates nothing
// per token once its buffers have grown to the tail's cap.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "speech/asr/custom_vocabulary_term.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"

namespace korvane::speech {

class NemotronVocabularyBias {
public:
    // Weights above this are taken for another scale of boost.
    static constexpr float kMaxTokenBoost = 6.0f;

    // The bias of the usable terms, or none when no term is usable.
    static std::optional<NemotronVocabularyBias> make(
        const std::vector<CustomVocabularyTerm>& terms,
        const NemotronMultilingualTokenizer& tokenizer, float defaultBoost);

    // Forgets the tail and the cached candidates, keeping their capacity.
    void reset();
    // Token id and boost of every token that continues a spelling the tail has begun, in id
    // order; kept until the tail changes.
    const std::vector<std::pair<std::int64_t, float>>& candidates();
    // Appends the emitted token's characters to the tail (dropping the oldest beyond tailCap);
    // an id without a piece changes nothing.
    void advance(std::int64_t tokenId);

    // The tail, for putting the bias back after a failed step.
    const std::u32string& tail() const { return tail_; }
    void restoreTail(const std::u32string& tail);

    std::size_t tailCap() const { return tailCap_; }
    std::size_t termCount() const { return spellings_.size(); }

private:
    struct Spelling {
        std::u32string characters;
        float boost = 0;
        // Per prefix length k (1 to size − 1): the ids whose pieces continue the spelling at k.
        std::vector<std::vector<std::int64_t>> continuations;
    };

    NemotronVocabularyBias() = default;

    std::unordered_map<std::int64_t, std::u32string> pieceById_;
    std::vector<Spelling> spellings_;
    std::u32string tail_;
    std::size_t tailCap_ = 0;
    std::vector<std::pair<std::int64_t, float>> candidates_;
    bool candidatesValid_ = false;
};

}  // namespace korvane::speech
