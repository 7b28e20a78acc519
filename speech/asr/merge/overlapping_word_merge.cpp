// Dropping case-variant duplicates of one word that two neighbouring chunks both heard ("The" at
// the end of one chunk and "the" at the start of the next).

#include <cmath>
#include <string>

#include "core/text/unicode_text.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/merge/internal/piece_text.h"

namespace korvane::speech {
namespace {

struct Word {
    std::vector<TokenRecord> tokens;
    std::string core;
    std::int64_t startTimestamp = 0;
    bool endsSentence = false;
};

std::string pieceOf(const TokenVocabulary& vocabulary, std::int64_t id) {
    const auto it = vocabulary.find(id);
    return it == vocabulary.end() ? std::string() : it->second;
}

}  // namespace

std::vector<TokenRecord> ChunkProcessor::mergeOverlappingWords(
    const std::vector<TokenRecord>& tokens, const TokenVocabulary& vocabulary) const {
    if (vocabulary.empty() || tokens.size() <= 1) {
        return tokens;
    }
    const auto overlapFrames = static_cast<std::int64_t>(std::round(overlapSeconds_ / 0.08));

    std::vector<Word> words;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string piece = pieceOf(vocabulary, tokens[i].token);
        if (i == 0 || internal::hasWordStartMarker(piece)) {
            words.push_back({{}, {}, tokens[i].frame, false});
            texts.emplace_back();
        }
        words.back().tokens.push_back(tokens[i]);
        texts.back() += internal::dropWordStartMarker(piece);
    }
    for (std::size_t w = 0; w < words.size(); ++w) {
        words[w].core = internal::trimPunctuationAndWhitespace(texts[w]);
        const std::string& text = texts[w];
        words[w].endsSentence =
            !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
    }

    std::vector<bool> kept(words.size(), true);
    std::optional<std::size_t> previous;
    for (std::size_t current = 0; current < words.size(); ++current) {
        const Word& cur = words[current];
        if (!previous) {
            previous = current;
            continue;
        }
        const Word& prev = words[*previous];
        const bool caseVariants = !prev.core.empty() && !cur.core.empty() &&
                                  prev.core != cur.core &&
                                  lowerCased(prev.core) == lowerCased(cur.core);
        if (caseVariants && internal::startsWithLetter(cur.core) && !prev.endsSentence &&
            cur.startTimestamp - prev.startTimestamp <= overlapFrames) {
            const bool currentIsLower = lowerCased(cur.core) == cur.core;
            const bool previousIsLower = lowerCased(prev.core) == prev.core;
            if (!currentIsLower || previousIsLower) {
                kept[current] = false;
            } else {
                kept[*previous] = false;
                previous = current;
            }
            continue;
        }
        previous = current;
    }

    std::vector<TokenRecord> out;
    out.reserve(tokens.size());
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (kept[w]) {
            out.insert(out.end(), words[w].tokens.begin(), words[w].tokens.end());
        }
    }
    return out;
}

}  // namespace korvane::speech
