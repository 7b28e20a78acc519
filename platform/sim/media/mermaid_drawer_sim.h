#pragma once

// MermaidDrawerSim: draws without a browser. A source whose first word names a Mermaid diagram
// type draws a picture in PictureCodecSim's rendition format ("sim-png <w>x<h>", at
// MermaidDrawer::kPixelRatio pixels a point): the requested width or 240 points wide, 40 points
// high plus 24 a further source line; its PDF is "sim-pdf <w>x<h>" in points, which pngFromPdf()
// draws as the rendition at the scale asked. Any other source fails, lastingly, with a parse
// message. Answers on the main queue; a test may hold the answers back and release them later,
// make the next drawings fail as a broken page would, or draw without PDFs. Counts its drawings.

#include <cstddef>
#include <deque>
#include <vector>

#include "core/scheduling/executor.h"
#include "platform/media/mermaid_drawer.h"

namespace korvane::platform {

class MermaidDrawerSim final : public MermaidDrawer {
public:
    explicit MermaidDrawerSim(Executor& mainQueue) : mainQueue_(mainQueue) {}

    void draw(MermaidDrawing drawing, Done done) override;
    std::string scriptFingerprint() const override { return fingerprint; }
    std::optional<std::string> pngFromPdf(std::string_view pdf, double scale) override;

    // What a drawing of `drawing` comes to.
    static Result<MermaidDrawn, MermaidDrawFailure> drawn(const MermaidDrawing& drawing);

    // While true, answers wait for releaseHeld().
    bool holding = false;
    // Posts the held answers, in order.
    void releaseHeld();
    // The next drawings answer these failures, in order, whatever their sources.
    std::deque<MermaidDrawFailure> failures;
    // Whether drawings come with their PDF.
    bool makesPdfs = true;
    std::string fingerprint = "0123456789abcdef";

    std::size_t drawsForTest() const { return draws_; }
    const std::vector<MermaidDrawing>& drawingsForTest() const { return drawings_; }

private:
    Result<MermaidDrawn, MermaidDrawFailure> answerFor(const MermaidDrawing& drawing);

    Executor& mainQueue_;
    std::size_t draws_ = 0;
    std::vector<MermaidDrawing> drawings_;
    std::vector<std::pair<Result<MermaidDrawn, MermaidDrawFailure>, Done>> held_;
};

}  // namespace korvane::platform
