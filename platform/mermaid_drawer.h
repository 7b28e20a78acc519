#pragma once

// MermaidDrawer: draws a Mermaid diagram from its source into a PNG. A port: one hidden Qt
// WebEngine page running the bundled mermaid library on Linux (linux/mermaid_drawer_webengine.h),
// a deterministic stand-in in the sim (sim/mermaid_drawer_sim.h). The drawing never reaches the
// network: a diagram that names a remote resource is drawn without it.
//
// Main thread only. draw() returns at once; `done` runs later on the main queue, exactly once,
// unless the drawer is destroyed first.

#include <functional>
#include <string>

#include "core/geometry.h"
#include "core/result.h"

namespace korvane::platform {

struct MermaidDrawing {
    std::string source;
    // The dark colour scheme, else the light one.
    bool dark = true;
    // Point size of the diagram's text.
    int fontSize = 13;
    // Points; 0 leaves the diagram its natural width.
    int width = 0;
};

struct MermaidDrawn {
    // PNG at kPixelRatio pixels a point.
    std::string png;
    // The natural size in points.
    Size size;
};

class MermaidDrawer {
public:
    // Pixels a point in the PNG, so that a drawing stays sharp on dense screens and when zoomed.
    static constexpr double kPixelRatio = 2;

    // Failures carry the library's own message, which may span several lines.
    using Done = std::function<void(Result<MermaidDrawn, std::string>)>;

    virtual ~MermaidDrawer() = default;
    virtual void draw(MermaidDrawing drawing, Done done) = 0;
};

}  // namespace korvane::platform
