#pragma once

// NemotronVocabularyBias: the boost the multilingual streaming decoder gives the user's
// vocabulary terms. Every usable surface form of a term (its text, then its aliases) is written in
// piece form: lower-cased, canonically composed, a word-start mark U+2581 before every word (none
// at all when the form begins with a CJK character). At each decode step the bias proposes, as
// (token, boost) candidates that the arg-max adds to the tokens' logits:
// - the tokens whose pieces begin some form (fresh starts), never a lone letter after the mark, so
//   that a term cannot be planted by a single-letter piece;
// - once the recently emitted text (the tail) ends with the beginning of a form, the tokens whose
//   pieces continue it, found through a prefix tree of the forms.
// A token gets the highest boost among all the ways it starts or continues a form. The list is in
// token-id order and is kept until the tail changes.
//
// Usable forms: a term weight above 0 and at most 6 is the boost; no weight, a weight above 6 (a
// rescoring value of another scale) or not a number takes the default boost; a boost not above 0
// leaves the term out. A form needs 3 characters besides white space, or 2 when it holds a CJK,
// kana or Hangul character.
//
// One bias belongs to one manager and is used by one chunk step at a time: no locks.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "speech/asr/custom_vocabulary_term.h"

namespace korvane::speech {

class NemotronVocabularyBias {
public:
    // Weights above this are taken for another scale of boost.
    static constexpr float kMaxTokenBoost = 6.0f;

    struct Candidate {
        std::int64_t tokenId = 0;
        float boost = 0;
        bool operator==(const Candidate&) const = default;
    };

    // The bias of the usable forms of `terms` over the pieces of `idToToken` (pieces written
    // "<...>", the control and language-tag tokens, take no part), or none when no form is usable.
    static std::optional<NemotronVocabularyBias> make(
        const std::vector<CustomVocabularyTerm>& terms,
        const std::unordered_map<std::int64_t, std::string>& idToToken, float defaultBoost);

    // The candidates for the current tail; rebuilt only after the tail changed.
    const std::vector<Candidate>& candidates();
    // Appends the emitted token's normalised piece to the tail, keeping its last tailCap
    // characters; an id without a piece (blank, control, language tag) changes nothing.
    void observe(std::int64_t tokenId);
    // Forgets the tail, keeping its storage.
    void reset();

    // The tail, for putting the bias back after a failed step.
    const std::u32string& tail() const { return tail_; }
    void restoreTail(const std::u32string& tail);

    std::size_t tailCap() const { return tailCap_; }
    std::size_t entryCount() const { return entries_.size(); }

    // The surface forms of `term` that the bias uses, text first, then aliases.
    static std::vector<std::string> usableForms(const CustomVocabularyTerm& term,
                                                float defaultWeight);
    static std::u32string pieceForm(std::string_view text);
    // True when the text holds a kana, CJK ideograph or Hangul syllable.
    static bool containsCJK(std::string_view text);

private:
    struct Entry {
        std::u32string pieceForm;
        float boost = 0;
        // Per start position (1 to length − 1): the ids whose pieces continue the form there.
        std::vector<std::vector<std::int64_t>> continuations;
    };
    struct TrieNode {
        std::map<char32_t, std::uint32_t> children;
        std::vector<std::uint32_t> entryIndices;
    };

    NemotronVocabularyBias() = default;
    void addContinuations(const Entry& entry, std::size_t start);

    std::vector<Entry> entries_;
    std::vector<TrieNode> trie_;
    // Sorted by token id.
    std::vector<Candidate> freshStartCandidates_;
    std::unordered_map<std::int64_t, std::u32string> pieceById_;
    std::u32string tail_;
    std::size_t tailCap_ = 0;
    std::vector<Candidate> cached_;
    bool isCached_ = false;
    // Scratch of a rebuild: where a token id sits in the fresh-start list or among the added
    // candidates.
    std::unordered_map<std::int64_t, std::size_t> freshIndexById_;
    std::unordered_map<std::int64_t, std::size_t> addedIndexById_;
};

}  // namespace korvane::speech
