#include "tools/mirrored_notification_text.h"

#include <array>
#include <utility>

#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"

namespace korvane {
namespace {

// Appends the character of a named or numbered entity ("amp", "#39", "#x27"); false when the
// entity is none the notification protocol knows.
bool appendEntity(std::string_view name, std::string& out) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNamed{
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}}};
    for (const auto& [entity, text] : kNamed)
        if (name == entity) {
            out += text;
            return true;
        }
    if (name.size() < 2 || name.front() != '#')
        return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    unsigned long value = 0;
    for (const char c : name.substr(hex ? 2 : 1)) {
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0 || value > 0x10FFFF)
            return false;
        value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // No control characters, surrogates or values past Unicode.
    if (value < 0x20 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return value == '\n' ? (out += '\n', true) : false;
    appendUtf8(out, static_cast<char32_t>(value));
    return true;
}

// The line breaks a body is split at: line feed, vertical tab, form feed, carriage return (a CR LF
// pair leaves an empty line between, which is dropped), next line, and the line and paragraph
// separators.
bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The text cut to at most `limit` bytes, at the end of a user-perceived character.
std::string cutAt(std::string text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t end = 0;
    for (const std::size_t boundary : characterBoundaries(text, limit + 1))
        if (boundary <= limit)
            end = boundary;
    text.resize(end);
    return text;
}

}  // namespace

std::string notificationPlainText(std::string_view markup) {
    // Only as much is read as can be shown; the rest of a huge body is never looked at.
    markup = markup.substr(0, 4 * kMirroredBodyLimit);
    std::string out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '<') {
            const auto end = markup.find('>', i);
            if (end == std::string_view::npos)
                break;  // an unclosed tag ends the text
            const std::string_view tag = markup.substr(i + 1, end - i - 1);
            if (tag == "br" || tag == "br/" || tag == "br /")
                out += '\n';
            i = end;
            continue;
        }
        if (c == '&') {
            const auto end = markup.find(';', i);
            if (end != std::string_view::npos && end - i <= 10 &&
                appendEntity(markup.substr(i + 1, end - i - 1), out)) {
                i = end;
                continue;
            }
        }
        out += c;
    }
    return cutAt(std::move(out), kMirroredBodyLimit);
}

IslandAppNotification mirroredNotification(std::string id, std::string_view appName,
                                           std::string_view title, std::string_view bodyMarkup) {
    IslandAppNotification notification;
    notification.id = std::move(id);
    notification.appName = cutAt(collapsedWhitespace(appName.substr(0, 1024)), 256);
    notification.title = cutAt(collapsedWhitespace(title.substr(0, 4096)), 1024);
    std::string body;
    const std::string plain = notificationPlainText(bodyMarkup);
    const auto addLine = [&body](std::string_view text) {
        const std::string line = trimmed(text, CharacterClass::Blanks);
        if (!line.empty())
            body += (body.empty() ? "" : "\n") + line;
    };
    std::size_t lineStart = 0;
    for (std::size_t offset = 0; offset < plain.size();) {
        const std::size_t at = offset;
        offset += utf8SequenceAt(plain, offset).first;
        if (isLineBreak(codePointAt(plain, at))) {
            addLine(std::string_view(plain).substr(lineStart, at - lineStart));
            lineStart = offset;
        }
    }
    addLine(std::string_view(plain).substr(lineStart));
    notification.body = std::move(body);
    return notification;
}

}  // namespace korvane
