#pragma once

// TokenLanguageFilter: keeps the multilingual models' token choice in the script of the language
// the caller named. Two rules run on each joint decision of the decoder's walk, in this order:
// the script rescue (any hinted language) swaps a token whose text leaves the language's script
// for the best top-K candidate inside it; the French suppression swaps any of 44 known ids of the
// multilingual vocabulary for the best other Latin candidate. A token's text is its vocabulary
// piece with every U+2581 word mark removed. The character tests are those of speech/language.h.
//
// Stateless; the token and probability are replaced in place. Never fails: a missing input or an
// unmet condition leaves the decision as the joint network gave it. Safe from any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "speech/language.h"

namespace korvane::speech::TokenLanguageFilter {

using Vocabulary = std::map<std::int64_t, std::string>;

// The 44 ids of the multilingual vocabulary that the French suppression replaces; made once.
const std::set<std::int64_t>& frenchSuppressedTokenIds();

// When the token is not blank, is in the vocabulary with a non-empty text that leaves the hinted
// language's script, and bestTokenMatchingScript() finds a top-K candidate inside the script: the
// token becomes that candidate and the probability its softmax probability (0 when not finite,
// else clamped to [0, 1]). Needs a hint, a non-empty vocabulary and non-empty top-K ids.
void applyScriptRescue(std::int64_t& token, float& probability,
                       const std::optional<std::span<const std::int64_t>>& topKIds,
                       const std::optional<std::span<const float>>& topKLogits,
                       std::optional<Language> language, const Vocabulary* vocabulary,
                       std::int64_t blankId);

// When the token is one of frenchSuppressedTokenIds(): the highest-logit top-K candidate (the
// earlier on a tie) that is not blank, not suppressed, in the vocabulary and whose text is empty
// or Latin replaces it, with the softmax of its logit over all K logits (0 when the sum is not
// above 0). The caller runs it only for a French hint.
void suppressFrenchTokens(std::int64_t& token, float& probability,
                          const std::optional<std::span<const std::int64_t>>& topKIds,
                          const std::optional<std::span<const float>>& topKLogits,
                          const Vocabulary* vocabulary, std::int64_t blankId);

// Both rules as the decoder's walk applies them: the script rescue, then, for a French hint, the
// French suppression.
void apply(std::int64_t& token, float& probability,
           const std::optional<std::span<const std::int64_t>>& topKIds,
           const std::optional<std::span<const float>>& topKLogits,
           std::optional<Language> language, const Vocabulary* vocabulary, std::int64_t blankId);

}  // namespace korvane::speech::TokenLanguageFilter
