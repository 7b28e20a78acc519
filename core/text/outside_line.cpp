#include "core/text/outside_line.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

#include "core/text/text_characters.h"

namespace korvane {
namespace {

// The directional formatting characters, in UTF-8 each three bytes that begin E2 80 or E2 81.
constexpr char32_t kLre = 0x202A, kRle = 0x202B, kPdf = 0x202C, kLro = 0x202D, kRlo = 0x202E;
constexpr char32_t kLri = 0x2066, kRli = 0x2067, kFsi = 0x2068, kPdi = 0x2069;
constexpr char kPdfText[] = "\u202C";
constexpr char kPdiText[] = "\u2069";

enum class DirectionOpened { embedding, isolate };

char32_t nextScalar(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto index = static_cast<int32_t>(offset);
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, index, static_cast<int32_t>(text.size()), character);
    offset = static_cast<std::size_t>(index);
    return static_cast<char32_t>(character);
}

// A paragraph separator of the bidirectional algorithm (class B): the algorithm starts afresh
// after it, so what was open before it is closed before it.
bool endsParagraph(char32_t character) {
    return u_charDirection(static_cast<UChar32>(character)) == U_BLOCK_SEPARATOR;
}

void closeOpened(std::vector<DirectionOpened>& opened, std::string& into) {
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        into += *it == DirectionOpened::embedding ? kPdfText : kPdiText;
    opened.clear();
}

// Whether the text holds a directional formatting character at all: its lead bytes E2 80 or
// E2 81 are rare, so most texts are passed over without decoding them.
bool mayHoldDirections(std::string_view text) {
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos;
         at = text.find('\xE2', at + 1))
        if (at + 1 < text.size() && (text[at + 1] == '\x80' || text[at + 1] == '\x81'))
            return true;
    return false;
}

}  // namespace

std::string withDirectionsClosed(std::string_view text) {
    if (!mayHoldDirections(text))
        return std::string(text);
    std::string closed;
    closed.reserve(text.size() + 8);
    std::vector<DirectionOpened> opened;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = nextScalar(text, offset);
        if (endsParagraph(character))
            closeOpened(opened, closed);
        closed.append(text.substr(start, offset - start));
        switch (character) {
            case kLre:
            case kRle:
            case kLro:
            case kRlo:
                opened.push_back(DirectionOpened::embedding);
                break;
            case kLri:
            case kRli:
            case kFsi:
                opened.push_back(DirectionOpened::isolate);
                break;
            case kPdf:
                // Inside an isolate opened after it, a PDF closes nothing.
                if (!opened.empty() && opened.back() == DirectionOpened::embedding)
                    opened.pop_back();
                break;
            case kPdi: {
                // It closes the innermost isolate and every embedding opened inside it.
                auto isolate = opened.end();
                for (auto it = opened.begin(); it != opened.end(); ++it)
                    if (*it == DirectionOpened::isolate)
                        isolate = it;
                if (isolate != opened.end())
                    opened.erase(isolate, opened.end());
                break;
            }
            default:
                break;
        }
    }
    closeOpened(opened, closed);
    return closed;
}

std::string outsideLine(std::string_view text) {
    return withDirectionsClosed(withoutControlCharacters(text));
}

bool holdsVisibleCharacter(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = nextScalar(text, offset);
        if (!isInClass(character, CharacterClass::WhiteSpace) &&
            !isInClass(character, CharacterClass::Controls))
            return true;
    }
    return false;
}

}  // namespace korvane
