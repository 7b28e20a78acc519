#include "tools/clipboard/clips/clip_text.h"

#include "core/http/url.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"

namespace korvane {

namespace {

constexpr std::size_t kPreviewCharacters = 2000;

// In one pass: replacing in place would move the rest of a long text once per match.
void replaceAllLiteral(std::string& text, std::string_view from, std::string_view to) {
    if (text.find(from) == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos;
         at = found + from.size()) {
        out.append(text, at, found - at);
        out += to;
    }
    out.append(text, at, std::string::npos);
    text = std::move(out);
}

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Where the tag that starts at `at` ends: the next ">" (kept in `nextClose`, which only moves
// forward, so a text of many "<" without ">" costs one scan, not one per "<").
std::size_t closingOf(std::string_view html, std::size_t at, std::size_t& nextClose) {
    if (nextClose != std::string_view::npos && nextClose <= at)
        nextClose = html.find('>', at + 1);
    return nextClose;
}

// "<br ...>", "</p>", "</div>", "</li>" and "</h1>" to "</h6>", in any letter case, as line feeds.
std::string withLineBreakTags(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t nextClose = 0;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '<') {
            out += html[i];
            continue;
        }
        std::size_t end = std::string_view::npos;
        if (startsWithIgnoringCase(html, i, "<br")) {
            end = closingOf(html, i, nextClose);
        } else {
            for (const std::string_view closing : {"</p>", "</div>", "</li>"}) {
                if (startsWithIgnoringCase(html, i, closing))
                    end = i + closing.size() - 1;
            }
            if (startsWithIgnoringCase(html, i, "</h") && html.size() - i >= 5 &&
                html[i + 3] >= '1' && html[i + 3] <= '6' && html[i + 4] == '>') {
                end = i + 4;
            }
        }
        if (end == std::string_view::npos) {
            out += '<';
            continue;
        }
        out += '\n';
        i = end;
    }
    return out;
}

// Every "<", something, ">" removed.
std::string withoutTags(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t nextClose = 0;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const std::size_t end = closingOf(html, i, nextClose);
            if (end != std::string_view::npos && end > i + 1) {
                i = end;
                continue;
            }
        }
        out += html[i];
    }
    return out;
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
    // By hand rather than by regular expression: "<[^>]+>" over a long text of "<" without ">"
    // takes time in the square of its length.
    std::string text = withoutTags(withLineBreakTags(html));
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

std::string boundedClipPreview(std::string preview) {
    if (characterBoundaries(preview, kLongestClipPreview).back() == preview.size())
        return preview;
    preview.resize(characterBoundaries(preview, kPreviewCharacters).back());
    return preview;
}

std::string clipPreviewText(std::string_view text) {
    const std::string trimmed = trimmedWhitespace(text);
    const auto boundaries = characterBoundaries(trimmed, kPreviewCharacters);
    std::string preview = trimmed.substr(0, boundaries.back());
    replaceAllLiteral(preview, "\t", "    ");
    return preview;
}

}  // namespace korvane
