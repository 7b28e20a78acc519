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

// The request's hash, for the renderer's caches.
struct MermaidRequestHash {
    std::size_t operator()(const MermaidRequest& request) const;
};

}  // namespace korvane
