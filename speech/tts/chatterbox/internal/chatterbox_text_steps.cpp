#include "speech/tts/chatterbox/internal/chatterbox_text_steps.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <limits>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::chatterbox_text {

std::vector<AddedToken> sortedAddedTokens(
    std::vector<std::pair<std::string, std::int64_t>> tokens) {
    std::vector<AddedToken> sorted;
    sorted.reserve(tokens.size());
    for (auto& [content, id] : tokens) {
        AddedToken token;
        token.decomposed = normalizeText(content, NormalizationForm::Nfd);
        token.characters = synthesis_text::characters(content).size();
        token.content = std::move(content);
        token.id = id;
        sorted.push_back(std::move(token));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const AddedToken& a, const AddedToken& b) {
        return a.characters > b.characters;
    });
    return sorted;
}

std::vector<Segment> splitOnAddedTokens(std::string_view text, std::span<const AddedToken> tokens,
                                        bool onlyAtBracket) {
    std::vector<Segment> segments;
    const std::vector<std::string_view> characters = synthesis_text::characters(text);
    // Each character's decomposition, made once: canonical equality of a run of characters is
    // equality of their decompositions, since no canonical reordering crosses a character
    // boundary.
    std::vector<std::string> decomposed;
    if (!tokens.empty()) {
        decomposed.reserve(characters.size());
        for (const std::string_view character : characters)
            decomposed.push_back(normalizeText(character, NormalizationForm::Nfd));
    }
    std::string pending;
    std::size_t i = 0;
    while (i < characters.size()) {
        const AddedToken* matched = nullptr;
        if (!tokens.empty() && (!onlyAtBracket || characters[i] == "[")) {
            for (const AddedToken& token : tokens) {
                if (token.characters == 0 || characters.size() - i < token.characters)
                    continue;
                // Compare piece by piece without building the joined run.
                std::string_view rest = token.decomposed;
                bool equal = true;
                for (std::size_t k = 0; k < token.characters && equal; ++k) {
                    const std::string& piece = decomposed[i + k];
                    equal = rest.substr(0, piece.size()) == piece;
                    rest.remove_prefix(std::min(piece.size(), rest.size()));
                }
                if (equal && rest.empty()) {
                    matched = &token;
                    break;
                }
            }
        }
        if (matched) {
            if (!pending.empty())
                segments.push_back({false, 0, std::move(pending)});
            pending.clear();
            segments.push_back({true, matched->id, {}});
            i += matched->characters;
        } else {
            pending += characters[i];
            ++i;
        }
    }
    if (!pending.empty())
        segments.push_back({false, 0, std::move(pending)});
    return segments;
}

void applyMerges(std::vector<std::string>& symbols, const MergeRanks& ranks) {
    std::string key;
    while (symbols.size() >= 2) {
        std::size_t best = 0;
        std::int64_t bestRank = std::numeric_limits<std::int64_t>::max();
        bool found = false;
        for (std::size_t i = 0; i + 1 < symbols.size(); ++i) {
            key.assign(symbols[i]);
            key += ' ';
            key += symbols[i + 1];
            const auto rank = ranks.find(key);
            if (rank != ranks.end() && (!found || rank->second < bestRank)) {
                best = i;
                bestRank = rank->second;
                found = true;
            }
        }
        if (!found)
            return;
        symbols[best] += symbols[best + 1];
        symbols.erase(symbols.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

std::string cleanUp(std::string_view text,
                    std::span<const std::pair<std::string_view, std::string_view>> replacements) {
    std::string result;
    const std::vector<std::string_view> characters = synthesis_text::characters(text);
    if (!characters.empty() &&
        u_islower(static_cast<UChar32>(synthesis_text::firstScalar(characters.front())))) {
        result = upperCased(characters.front());
        result.append(text.substr(characters.front().size()));
    } else {
        result.assign(text);
    }
    result = collapsedWhitespace(result);
    for (const auto& [find, replacement] : replacements) {
        std::string replaced;
        std::size_t from = 0;
        for (std::size_t at = result.find(find); at != std::string::npos;
             at = result.find(find, from)) {
            replaced.append(result, from, at - from);
            replaced.append(replacement);
            from = at + find.size();
        }
        replaced.append(result, from, std::string::npos);
        result = std::move(replaced);
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

std::string_view lastCharacter(std::string_view text) {
    const std::vector<std::string_view> characters = synthesis_text::characters(text);
    return characters.empty() ? std::string_view() : characters.back();
}

}  // namespace korvane::speech::chatterbox_text
