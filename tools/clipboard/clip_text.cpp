#include "tools/clipboard/clip_text.h"

#include "core/logger.h"
#include "core/text_characters.h"
#include "core/text_regex.h"
#include "core/unicode_text.h"
#include "core/url.h"
#include "core/utf8_sequence.h"

namespace korvane {

namespace {

constexpr std::size_t kPreviewCharacters = 2000;

void replaceAllLiteral(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

std::string replacedByPattern(std::string text, const char* pattern, bool caseInsensitive,
                              const char* replacement) {
    static const auto log = Logger("app.korvane", "Clipboard");
    const auto regex = TextRegex::compile(pattern, {.caseInsensitive = caseInsensitive});
    if (!regex)
        return text;
    auto replaced = regex->replaceAll(text, replacement);
    if (!replaced) {
        log.debug("HTML left as it is: {}", replaced.error().code);
        return text;
    }
    return std::move(*replaced);
}

std::string percentDecoded(std::string_view text) {
    const auto hex = hexDigitValue;
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

std::string plainTextFromHtml(std::string_view html) {
    std::string text = replacedByPattern(std::string(html), "<br[^>]*>|</p>|</div>|</li>|</h[1-6]>",
                                         true, "\n");
    text = replacedByPattern(std::move(text), "<[^>]+>", false, "");
    replaceAllLiteral(text, "&nbsp;", " ");
    replaceAllLiteral(text, "&lt;", "<");
    replaceAllLiteral(text, "&gt;", ">");
    replaceAllLiteral(text, "&quot;", "\"");
    replaceAllLiteral(text, "&#39;", "'");
    replaceAllLiteral(text, "&amp;", "&");
    return text;
}

std::pair<std::string, std::optional<std::string>> linkDisplayParts(std::string_view link) {
    const auto parts = urlParts(link);
    if (!parts || parts->host.empty())
        return {std::string(link), std::nullopt};
    std::string host = parts->host;
    if (host.starts_with("www."))
        host.erase(0, 4);
    std::string path = percentDecoded(parts->path);
    const auto question = link.find('?');
    if (question != std::string_view::npos) {
        std::string_view query = link.substr(question + 1);
        query = query.substr(0, query.find('#'));
        if (!query.empty())
            path += "?" + percentDecoded(query);
    }
    if (path == "/" || path.empty())
        return {host, std::nullopt};
    return {host, path};
}

int hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isValidUtf8Text(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size();) {
        const auto [length, valid] = utf8SequenceAt(bytes, offset);
        if (!valid)
            return false;
        offset += length;
    }
    return true;
}

std::string clipPreviewText(std::string_view text) {
    const std::string trimmed = trimmedWhitespace(text);
    const auto boundaries = characterBoundaries(trimmed, kPreviewCharacters);
    std::string preview = trimmed.substr(0, boundaries.back());
    replaceAllLiteral(preview, "\t", "    ");
    return preview;
}

}  // namespace korvane
