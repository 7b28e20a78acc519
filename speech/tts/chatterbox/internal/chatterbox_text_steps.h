#pragma once

// The steps the two Chatterbox tokenizers share: added (special) tokens cut out of a text by a
// walk over its characters, pair merges by rank over a list of symbols, and the clean-up that
// turns a request into the sentence the models expect. Characters are extended grapheme
// clusters; an added token matches where the text's next characters are canonically equal to
// its content. Pure functions over immutable inputs; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvane::speech::chatterbox_text {

struct AddedToken {
    std::string content;
    std::int64_t id = 0;
    // The content's canonical decomposition and its number of characters.
    std::string decomposed;
    std::size_t characters = 0;
};

// The tokens with their decompositions, longest content first; equal lengths keep their order.
std::vector<AddedToken> sortedAddedTokens(std::vector<std::pair<std::string, std::int64_t>> tokens);

// One piece of a text: an added token's id, or a run of ordinary text.
struct Segment {
    bool added = false;
    std::int64_t id = 0;
    std::string text;
};

// Cuts `text` at the added tokens, trying them in order at every character, or only at a "["
// when `onlyAtBracket`. An empty text gives no segments.
std::vector<Segment> splitOnAddedTokens(std::string_view text, std::span<const AddedToken> tokens,
                                        bool onlyAtBracket);

using MergeRanks = std::unordered_map<std::string, std::int64_t>;

// Joins the adjacent pair of lowest rank (the leftmost on equal rank) until no pair has a rank.
void applyMerges(std::vector<std::string>& symbols, const MergeRanks& ranks);

// Clean-up steps 2 to 5 of both tokenizers: a lower-case first letter upper-cased, white space
// collapsed to single blanks, each replacement applied over the whole text in order, trailing
// blanks removed.
std::string cleanUp(std::string_view text,
                    std::span<const std::pair<std::string_view, std::string_view>> replacements);

// The text's last character (grapheme cluster), empty for an empty text.
std::string_view lastCharacter(std::string_view text);

}  // namespace korvane::speech::chatterbox_text
