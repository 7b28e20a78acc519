#include "tools/clipboard/clips/clip_rtf_text.h"

#include <cstdint>
#include <vector>

#include "core/text/utf8_sequence.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {

namespace {

// Windows-1252's characters 0x80-0x9F; the rest of the code page is Latin-1.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Destinations whose text is not the document's.
bool isSkippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {
        "fonttbl", "colortbl",  "stylesheet", "info",      "pict",
        "object",  "header",    "footer",     "headerl",   "headerr",
        "footerl", "footerr",   "footnote",   "listtable", "listoverridetable",
        "rsidtbl", "generator", "themedata",  "datastore", "latentstyles"};
    for (const std::string_view skipped : kSkipped) {
        if (word == skipped)
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> plainTextFromRtf(std::string_view rtf) {
    if (!rtf.starts_with("{\\rtf"))
        return std::nullopt;
    std::string out;
    // Per open group: whether its text is skipped. A vector, not recursion.
    std::vector<bool> skipping{false};
    bool destinationStart = false;  // just after "{\*" or "{"
    int skipAfterUnicode = 0;       // fallback characters after \uN
    const auto skipped = [&] { return skipping.back(); };
    std::size_t i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            skipping.push_back(skipped());
            destinationStart = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (skipping.size() > 1)
                skipping.pop_back();
            destinationStart = false;
            ++i;
            continue;
        }
        if (c == '\\') {
            const bool atGroupStart = destinationStart;
            destinationStart = false;
            if (i + 1 >= rtf.size())
                break;
            const char next = rtf[i + 1];
            if (next == '*') {
                // An optional destination this reader does not know: skipped.
                skipping.back() = atGroupStart || skipped();
                i += 2;
                continue;
            }
            if (next == '\'') {
                if (i + 3 < rtf.size() && hexDigitValue(rtf[i + 2]) >= 0 &&
                    hexDigitValue(rtf[i + 3]) >= 0) {
                    const int byte = hexDigitValue(rtf[i + 2]) * 16 + hexDigitValue(rtf[i + 3]);
                    if (skipAfterUnicode > 0) {
                        --skipAfterUnicode;
                    } else if (!skipped()) {
                        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80]
                                                                    : char32_t(byte));
                    }
                    i += 4;
                } else {
                    i += 2;
                }
                continue;
            }
            if (!isLetter(next)) {
                // A control symbol: an escaped brace or backslash, or a special space.
                if (!skipped() && (next == '\\' || next == '{' || next == '}'))
                    out += next;
                else if (!skipped() && next == '~')
                    appendUtf8(out, 0xA0);
                else if (!skipped() && (next == '\n' || next == '\r'))
                    out += '\n';
                i += 2;
                continue;
            }
            std::size_t end = i + 1;
            while (end < rtf.size() && isLetter(rtf[end]) && end - i < 33)
                ++end;
            const std::string_view word = rtf.substr(i + 1, end - i - 1);
            std::int64_t parameter = 0;
            bool hasParameter = false;
            bool negative = false;
            if (end < rtf.size() && rtf[end] == '-') {
                negative = true;
                ++end;
            }
            std::size_t digits = 0;
            while (end < rtf.size() && isDigit(rtf[end]) && digits < 10) {
                parameter = parameter * 10 + (rtf[end] - '0');
                hasParameter = true;
                ++end;
                ++digits;
            }
            if (negative)
                parameter = -parameter;
            if (end < rtf.size() && rtf[end] == ' ')
                ++end;
            i = end;
            if (atGroupStart && isSkippedDestination(word)) {
                skipping.back() = true;
                continue;
            }
            if (skipped())
                continue;
            if (word == "par" || word == "line" || word == "sect" || word == "row") {
                out += '\n';
            } else if (word == "tab" || word == "cell") {
                out += '\t';
            } else if (word == "u" && hasParameter) {
                const auto unit =
                    static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
                appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
                skipAfterUnicode = 1;
            } else if (word == "emdash") {
                appendUtf8(out, 0x2014);
            } else if (word == "endash") {
                appendUtf8(out, 0x2013);
            } else if (word == "bullet") {
                appendUtf8(out, 0x2022);
            } else if (word == "lquote") {
                appendUtf8(out, 0x2018);
            } else if (word == "rquote") {
                appendUtf8(out, 0x2019);
            } else if (word == "ldblquote") {
                appendUtf8(out, 0x201C);
            } else if (word == "rdblquote") {
                appendUtf8(out, 0x201D);
            }
            continue;
        }
        destinationStart = false;
        ++i;
        if (c == '\n' || c == '\r' || skipped())
            continue;
        if (skipAfterUnicode > 0) {
            --skipAfterUnicode;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else  // RTF is 7-bit; a stray 8-bit byte reads as the default code page's
            appendUtf8(out, byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t(byte));
    }
    return out;
}

}  // namespace korvane
