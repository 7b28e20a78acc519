#pragma once

// What the Mermaid renderer draws and what it answers: a request (source, appearance, font size,
// width), the picture of a drawing and the outcome of one (a picture or a failure with its
// message). Plain values; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/geometry.h"

namespace korvane {

enum class MermaidAppearance { dark, light };

struct MermaidRequest {
    // The diagram source as written in the answer.
    std::string source;
    MermaidAppearance appearance = MermaidAppearance::dark;
    // Point size of the diagram's text.
    int fontSize = 13;
    // Points; 0 draws the diagram at its natural width.
    int width = 0;

    bool operator==(const MermaidRequest&) const = default;

    // The width to request for a diagram in `availableWidth` points: a Gantt chart takes the
    // available width rounded down to a multiple of 40, at least 320; every other diagram, and
    // any diagram before its width is known (0 or less), takes 0.
    static int widthFor(std::string_view source, double availableWidth);
};

struct MermaidPicture {
    // The drawing as PNG, at twice its natural size for sharp pictures on dense screens.
    std::string png;
    // Its natural size in points.
    Size size;

    bool operator==(const MermaidPicture&) const = default;
};

struct MermaidFailure {
    // What went wrong, fit to show; may span several lines.
    std::string message;

    bool operator==(const MermaidFailure&) const = default;
};

using MermaidOutcome = std::variant<MermaidPicture, MermaidFailure>;

// The diagram's kind word: the first word, lower-cased, of the first line that is not empty after
// trimming spaces, is not a "%%" comment and is not inside a front-matter block (opened by "---"
// on the first line and closed by the next "---" line); none when there is no such line.
std::optional<std::string> mermaidDiagramKind(std::string_view source);

// The request's hash, for the renderer's caches.
struct MermaidRequestHash {
    std::size_t operator()(const MermaidRequest& request) const;
};

}  // namespace korvane
