#pragma once

// Marking a search term inside a text that a view shows. Session texts reach QML as plain text,
// so the marked form is rich text built from the escaped text: a "<", "&" or ">" in a transcript
// shows as itself and can never open a tag. Up to 48 matches are marked, black on the find
// highlight's yellow; an empty term marks nothing. Main thread (Qt types), pure.

#include <QColor>
#include <QString>
#include <string_view>
#include <vector>

namespace korvane {

// A span of a QString in UTF-16 code units, as QML and Qt's text classes count.
struct Utf16Range {
    int start = 0;
    int length = 0;

    bool operator==(const Utf16Range&) const = default;
};

// The colours of a marked match, made once.
const QColor& searchHighlightBackground();
const QColor& searchHighlightForeground();

// `text` (UTF-8) as a QString; invalid bytes read as U+FFFD, the way the search reads them.
QString searchableQString(std::string_view text);

// The matches of `term` in `text` (UTF-8), at most 48, as ranges of searchableQString(text).
std::vector<Utf16Range> utf16SearchMatchRanges(std::string_view text, std::string_view term);

// `text` (UTF-8) as rich text for a QML Text with textFormat Text.RichText: escaped, its white
// space kept as written, and the matches of `term` marked.
QString highlightSearchMatches(std::string_view text, std::string_view term);

}  // namespace korvane
