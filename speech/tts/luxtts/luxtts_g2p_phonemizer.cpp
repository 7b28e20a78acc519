// LuxTtsG2p's front door: tokens of the normalised text, hyphenated compounds, clause runs cut at
// sentence punctuation, and the one phoneme string the runs and their marks make.

#include <unicode/uchar.h>

#include <variant>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/luxtts/luxtts_g2p.h"

namespace korvane::speech {

namespace {

using synthesis_text::utf8;

// What a full stop and an exclamation mark inside a word read as ("example.com").
constexpr std::string_view kDotLiteral = "d\u02C8\u0251\u02D0t";
constexpr std::string_view kExclamationLiteral =
    "\u02C8\u025Bkskl\u0259m\u02CCe\u026A\u0283\u0259n";
constexpr std::string_view kEllipsis = "\u2026";

bool isAsciiLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool isDecimalDigit(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

// Letters and marks (general categories L and M) begin the parts of words.
bool beginsWithLetter(std::string_view text) {
    if (text.empty())
        return false;
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(synthesis_text::firstScalar(text)));
    return (mask & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

bool beginsWithDigit(std::string_view text) {
    return !text.empty() && isDecimalDigit(synthesis_text::firstScalar(text));
}

bool isSentenceMark(std::string_view p) {
    return p == kEllipsis ||
           (p.size() == 1 && std::string_view(",.!?;:").find(p[0]) != std::string_view::npos);
}

bool isQuoteOrBracket(std::string_view p) {
    return p == "\"" || p == "'" || p == "(" || p == ")" || p == "[" || p == "]" || p == "\u00AB" ||
           p == "\u00BB";
}

struct Segment {
    std::variant<LuxTtsItem, std::string> content;  // an item, or a punctuation token
    std::int64_t start = 0;
    std::int64_t end = 0;
};

std::vector<Segment> segmentsOf(const std::vector<LuxTtsRawToken>& tokens) {
    const auto touches = [](const LuxTtsRawToken& a, const LuxTtsRawToken& b) {
        return a.end == b.start;
    };
    std::vector<Segment> segments;
    const std::size_t count = tokens.size();
    for (std::size_t k = 0; k < count;) {
        const LuxTtsRawToken& token = tokens[k];
        if (beginsWithLetter(token.text) && k + 2 < count && tokens[k + 1].text == "-" &&
            touches(token, tokens[k + 1]) && beginsWithLetter(tokens[k + 2].text) &&
            touches(tokens[k + 1], tokens[k + 2])) {
            std::vector<std::string> parts{token.text, tokens[k + 2].text};
            std::size_t last = k + 2;
            while (last + 2 < count && tokens[last + 1].text == "-" &&
                   touches(tokens[last], tokens[last + 1]) &&
                   beginsWithLetter(tokens[last + 2].text) &&
                   touches(tokens[last + 1], tokens[last + 2])) {
                parts.push_back(tokens[last + 2].text);
                last += 2;
            }
            segments.push_back({LuxTtsItem::hyph(std::move(parts)), token.start, tokens[last].end});
            k = last + 1;
        } else if (beginsWithLetter(token.text) || beginsWithDigit(token.text)) {
            segments.push_back({LuxTtsItem::word(token.text), token.start, token.end});
            ++k;
        } else {
            segments.push_back({token.text, token.start, token.end});
            ++k;
        }
    }
    return segments;
}

}  // namespace

std::vector<LuxTtsRawToken> LuxTtsG2p::tokenize(std::string_view text) {
    const auto characters = synthesis_text::scalars(text);
    const std::size_t n = characters.size();
    std::vector<LuxTtsRawToken> tokens;
    for (std::size_t i = 0; i < n;) {
        const char32_t c = characters[i];
        if (isWhitespaceOrNewline(c)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        if (isAsciiLetter(c)) {
            while (end < n && (isAsciiLetter(characters[end]) || characters[end] == U'\''))
                ++end;
        } else if (isDecimalDigit(c)) {
            while (end < n && isDecimalDigit(characters[end]))
                ++end;
        }
        std::string token;
        for (std::size_t k = i; k < end; ++k)
            token += utf8(characters[k]);
        tokens.push_back(
            {std::move(token), static_cast<std::int64_t>(i), static_cast<std::int64_t>(end)});
        i = end;
    }
    return tokens;
}

std::string LuxTtsG2p::convert(std::string_view text) const {
    const std::vector<Segment> segments = segmentsOf(tokenize(text));
    std::vector<std::string> pieces;
    std::vector<LuxTtsItem> run;
    std::vector<bool> breaks;
    bool pendingBreak = false;
    // Set by a run that ended without a mark (an ellipsis, an in-word question mark): the next
    // run is kept apart from it by a space, so that their words never fuse.
    bool spaceBeforeNextRun = false;

    const auto closeRun = [&] {
        if (run.empty())
            return;
        std::string joined;
        for (const auto& pronunciation : convertRun(run, breaks)) {
            if (pronunciation.empty())
                continue;
            if (!joined.empty())
                joined += ' ';
            joined += pronunciation;
        }
        if (!joined.empty()) {
            if (spaceBeforeNextRun && !pieces.empty())
                pieces.emplace_back(" ");
            spaceBeforeNextRun = false;
            pieces.push_back(std::move(joined));
        }
        run.clear();
        breaks.clear();
    };

    for (std::size_t s = 0; s < segments.size(); ++s) {
        const Segment& segment = segments[s];
        if (const auto* item = std::get_if<LuxTtsItem>(&segment.content)) {
            run.push_back(*item);
            breaks.push_back(pendingBreak);
            pendingBreak = false;
            continue;
        }
        std::string p = std::get<std::string>(segment.content);
        if (p == "\u2014" || p == "\u2013")
            p = ";";
        const bool inWord = s > 0 && s + 1 < segments.size() &&
                            segment.start == segments[s - 1].end &&
                            segment.end == segments[s + 1].start;
        if (isSentenceMark(p) && inWord && (p == "." || p == "!" || p == "," || p == "?")) {
            if (p == "." || p == "!") {
                run.push_back(
                    LuxTtsItem::literal(std::string(p == "." ? kDotLiteral : kExclamationLiteral)));
                breaks.push_back(false);
            } else if (p == "?") {
                closeRun();
                pendingBreak = false;
                spaceBeforeNextRun = true;
            }
            continue;
        }
        if (isSentenceMark(p)) {
            closeRun();
            pendingBreak = false;
            if (p == kEllipsis) {
                spaceBeforeNextRun = true;
            } else {
                spaceBeforeNextRun = false;
                pieces.push_back(p);
                if (p == "," || p == ";" || p == ":")
                    pieces.emplace_back(" ");
            }
        } else if (isQuoteOrBracket(p)) {
            if (!run.empty())
                pendingBreak = true;
        }
    }
    closeRun();

    std::string joined;
    for (const auto& piece : pieces) {
        for (const char c : piece) {
            if (c == ' ' && !joined.empty() && joined.back() == ' ')
                continue;
            joined += c;
        }
    }
    const std::size_t first = joined.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = joined.find_last_not_of(" \t");
    return joined.substr(first, last - first + 1);
}

std::string LuxTtsG2p::phonemize(std::string_view text) const {
    return convert(normalize(text));
}

}  // namespace korvane::speech
