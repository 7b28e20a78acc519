#pragma once

// The content lines of a reminder's iCalendar file as the file wrote them, which the reminder
// writer edits in place: each line unfolded and as written (its folds included), and where its
// components begin and end. A component spans from its BEGIN line to the END line that closes
// it, whatever that END names, since libical's parser closes the open component at any END.
// Plain functions; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform::internal {

// One content line: unfolded, and as the file wrote it (folds included, without its line end).
struct IcsTodoLine {
    std::string name;  // upper case, the text before the first ";" or ":"
    std::string logical;
    std::string physical;

    // The value after the first ":" that is not inside a quoted parameter.
    std::string value() const;
    // Whether the line begins or ends `component` (upper case): "begin:vtodo " begins "VTODO".
    bool begins(std::string_view component) const;
    bool ends(std::string_view component) const;
};

// The lines of a file's text (a byte-order mark, blank lines and CR LF, LF or CR line ends
// taken away).
std::vector<IcsTodoLine> icsTodoLines(std::string_view text);

// A component among the lines: its BEGIN and END lines.
struct IcsTodoSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The component whose BEGIN is the first line; none when the lines begin otherwise or it is never
// closed.
std::optional<IcsTodoSpan> icsRootSpan(const std::vector<IcsTodoLine>& lines);

// The components right inside `parent`, in the file's order; with a name, those that begin it.
std::vector<IcsTodoSpan> icsChildSpans(const std::vector<IcsTodoLine>& lines, IcsTodoSpan parent,
                                       std::string_view component = {});

// The component's lines as the file wrote them, joined by CR LF (no line end after the last).
std::string icsSpanText(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span);

bool icsSpanHasLine(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span, std::string_view name);

}  // namespace korvane::platform::internal
