#pragma once

// MermaidDrawerSim: draws without a browser. A source whose first word names a Mermaid diagram
// type draws a picture in PictureCodecSim's rendition format ("sim-png <w>x<h>", at
// MermaidDrawer::kPixelRatio pixels a point): the requested width or 240 points wide, 40 points
// high plus 24 a further source line. Any other source fails with a parse message. Answers on
// the main queue; a test may hold the answers back and release them later. Counts its drawings.

#include <cstddef>
#include <vector>

#include "core/executor.h"
#include "platform/mermaid_drawer.h"

namespace korvane::platform {

class MermaidDrawerSim final : public MermaidDrawer {
public:
    explicit MermaidDrawerSim(Executor& mainQueue) : mainQueue_(mainQueue) {}

    void draw(MermaidDrawing drawing, Done done) override;

    // What a drawing of `drawing` comes to.
    static Result<MermaidDrawn, std::string> drawn(const MermaidDrawing& drawing);

    // While true, answers wait for releaseHeld().
    bool holding = false;
    // Posts the held answers, in order.
    void releaseHeld();

    std::size_t drawsForTest() const { return draws_; }
    const std::vector<MermaidDrawing>& drawingsForTest() const { return drawings_; }

private:
    Executor& mainQueue_;
    std::size_t draws_ = 0;
    std::vector<MermaidDrawing> drawings_;
    std::vector<std::pair<MermaidDrawing, Done>> held_;
};

}  // namespace korvane::platform
