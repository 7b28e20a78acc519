#pragma once

// What the Mermaid renderer and its callers read from a diagram's source alone: its kind (the
// first word of its first meaningful line), the kind as a log line may name it, and the layout
// width a Gantt chart takes. Plain functions of text; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The diagram's kind word, lower-cased: the first word of the first line that is not empty after
// trimming spaces and tabs, is not a "%%" comment and is not inside a front-matter block (opened
// by "---" on the first line and closed by the next "---" line). Words end at white space and at
// ";". None when no such line is left, or when that line holds no word (only ";").
std::optional<std::string> mermaidDiagramKind(std::string_view source);

// Whether `kind` is one of the diagram keywords Mermaid knows.
bool isKnownMermaidDiagramKind(std::string_view kind);

// The kind as log lines name it: a known keyword, else "other". A log line never carries a word
// of the user's own text.
std::string mermaidLogKind(std::string_view source);

// The width to request for a diagram in `availableWidth` points: a Gantt chart takes the
// available width rounded down to a multiple of 40, at least 320, so it redraws only in steps as
// the view resizes; every other diagram, and any diagram before its width is known (0 or less),
// takes 0 (its natural width).
int ganttWidth(std::string_view source, double availableWidth);

}  // namespace korvane
