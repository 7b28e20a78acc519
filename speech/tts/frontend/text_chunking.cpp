#include "speech/tts/frontend/text_chunking.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

bool isChunkWhiteSpace(std::string_view character) {
    return u_hasBinaryProperty(static_cast<UChar32>(synthesis_text::firstScalar(character)),
                               UCHAR_WHITE_SPACE);
}

bool isChunkBreak(std::string_view character) {
    static constexpr std::array<std::string_view, 8> breaks{",", ".", ";",      ":",
                                                            "!", "?", "\u2026", "\u2014"};
    return std::find(breaks.begin(), breaks.end(), character) != breaks.end();
}

}  // namespace

std::vector<std::string> chunkTextForSynthesis(std::string_view text, int maxCharacters) {
    const auto limit = static_cast<std::size_t>(std::max(maxCharacters, 1));
    const std::vector<std::string_view> characters = synthesis_text::characters(text);
    const std::size_t n = characters.size();
    std::vector<std::string> chunks;
    if (n == 0)
        return chunks;
    // Characters are views into `text`, back to back, so a run of them is one slice of it.
    const auto joined = [&](std::size_t from, std::size_t to) {
        const char* start = characters[from].data();
        const char* end = characters[to - 1].data() + characters[to - 1].size();
        return trimmedWhitespace(std::string_view(start, static_cast<std::size_t>(end - start)));
    };
    const auto append = [&chunks](std::string chunk) {
        if (!chunk.empty())
            chunks.push_back(std::move(chunk));
    };
    if (n <= limit) {
        append(trimmedWhitespace(text));
        return chunks;
    }
    std::size_t i = 0;
    while (i < n && isChunkWhiteSpace(characters[i]))
        ++i;
    while (n - i > limit) {
        const std::size_t start = i;
        const std::size_t end = start + limit;
        std::size_t cut = end;
        // The chunk's first character is never a break point.
        for (std::size_t j = end - 1; j > start; --j) {
            if (isChunkWhiteSpace(characters[j]) || isChunkBreak(characters[j])) {
                cut = j + 1;
                break;
            }
        }
        append(joined(start, cut));
        i = cut;
        while (i < n && isChunkWhiteSpace(characters[i]))
            ++i;
    }
    if (i < n)
        append(joined(i, n));
    return chunks;
}

}  // namespace korvane::speech
