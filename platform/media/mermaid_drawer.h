#pragma once

// MermaidDrawer: draws a Mermaid diagram from its source into a PNG and a PDF. A port: one hidden
// Qt WebEngine page running the bundled mermaid library on Linux
// (linux/web/mermaid_drawer_webengine.h), a deterministic stand-in in the sim
// (sim/mermaid_drawer_sim.h). The drawing never reaches the network: a diagram that names a remote
// resource is drawn without it.
//
// Main thread only. draw() returns at once; `done` runs later on the main queue, exactly once,
// unless the drawer is destroyed first. Drawings run one at a time, in the order asked.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "core/result.h"

namespace korvane::platform {

enum class MermaidOutput {
    // The picture, and the PDF when the page could make one along the way.
    picture,
    // Only the PDF.
    pdf,
};

struct MermaidDrawing {
    std::string source;
    // The dark colour scheme, else the light one.
    bool dark = true;
    // Point size of the diagram's text.
    int fontSize = 13;
    // Points; 0 leaves the diagram its natural width.
    int width = 0;
    MermaidOutput output = MermaidOutput::picture;
};

struct MermaidDrawn {
    // PNG at kPixelRatio pixels a point; empty for a PDF-only drawing.
    std::string png;
    // The natural size in points.
    Size size;
    // The diagram as a one-page PDF of `size`; empty when none could be made.
    std::string pdf;
};

struct MermaidDrawFailure {
    // Fit to show; may span several lines (the library's own message).
    std::string message;
    // The source itself cannot be drawn (a parse error, an empty drawing): drawing it again fails
    // the same way, so the failure may be kept. False for a page that timed out, crashed or could
    // not start, which the next drawing may not meet.
    bool lasting = false;

    bool operator==(const MermaidDrawFailure&) const = default;
};

class MermaidDrawer {
public:
    // Pixels a point in the PNG, so that a drawing stays sharp on dense screens and when zoomed.
    static constexpr double kPixelRatio = 2;

    using Done = std::function<void(Result<MermaidDrawn, MermaidDrawFailure>)>;

    virtual ~MermaidDrawer() = default;
    virtual void draw(MermaidDrawing drawing, Done done) = 0;

    // 16 lower-case hexadecimal digits naming the page's scripts (the first 8 bytes of the SHA-256
    // of the bridge script followed by the decimal byte count of the mermaid library), so that
    // drawings kept on disk are not found again once either script changes. Never loads the page.
    virtual std::string scriptFingerprint() const = 0;

    // The first page of `pdf` drawn at `scale` pixels a point, as PNG; none when the bytes are no
    // PDF, it has no page, or its page has no area. Blocks while it draws.
    virtual std::optional<std::string> pngFromPdf(std::string_view pdf, double scale) = 0;
};

}  // namespace korvane::platform
