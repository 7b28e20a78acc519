#include "assistant/views/assistant_search_highlight.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "assistant/sessions/search/assistant_search_match.h"

namespace korvane {
namespace {

// The text decoded, with the UTF-16 position of each byte offset that starts a code point (and
// of the end); -1 inside a code point, where no range of the search ends.
struct DecodedText {
    QString text;
    std::vector<int> positions;
};

DecodedText decoded(std::string_view text) {
    DecodedText result;
    result.positions.assign(text.size() + 1, -1);
    result.text.reserve(static_cast<qsizetype>(text.size()));
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < size;) {
        result.positions[static_cast<std::size_t>(offset)] = static_cast<int>(result.text.size());
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, offset, size, character);
        result.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
    }
    result.positions[text.size()] = static_cast<int>(result.text.size());
    return result;
}

std::vector<Utf16Range> mapped(const DecodedText& decodedText, std::string_view text,
                               std::string_view term) {
    std::vector<Utf16Range> ranges;
    for (const TextRange& range : searchMatchRanges(text, term)) {
        const int start = decodedText.positions[range.offset];
        const int end = decodedText.positions[range.end()];
        // A range whose ends do not fall between characters of the shown text is left unmarked.
        if (start < 0 || end < start)
            continue;
        ranges.push_back({start, end - start});
    }
    return ranges;
}

}  // namespace

const QColor& searchHighlightBackground() {
    static const QColor colour(0xff, 0xff, 0x00);
    return colour;
}

const QColor& searchHighlightForeground() {
    static const QColor colour(Qt::black);
    return colour;
}

QString searchableQString(std::string_view text) {
    return decoded(text).text;
}

std::vector<Utf16Range> utf16SearchMatchRanges(std::string_view text, std::string_view term) {
    if (text.empty() || term.empty())
        return {};
    return mapped(decoded(text), text, term);
}

QString highlightSearchMatches(std::string_view text, std::string_view term) {
    const DecodedText decodedText = decoded(text);
    const QString& plain = decodedText.text;
    static const QString markStart =
        QStringLiteral("<span style=\"background-color:%1;color:%2;\">")
            .arg(searchHighlightBackground().name(), searchHighlightForeground().name());
    // Pre-wrap keeps runs of spaces and line breaks as the plain text shows them.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap;\">");
    int written = 0;
    const auto ranges = term.empty() ? std::vector<Utf16Range>{} : mapped(decodedText, text, term);
    for (const Utf16Range& range : ranges) {
        html += plain.mid(written, range.start - written).toHtmlEscaped();
        html += markStart;
        html += plain.mid(range.start, range.length).toHtmlEscaped();
        html += QStringLiteral("</span>");
        written = range.start + range.length;
    }
    html += plain.mid(written).toHtmlEscaped();
    html += QStringLiteral("</span>");
    return html;
}

}  // namespace korvane
