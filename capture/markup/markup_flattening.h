#pragma once

// Flattening: a markup document drawn onto its screenshot, the crop applied, as new pixels. What
// the editor copies, saves and hands back is this picture encoded as PNG (MarkupSession). Any
// thread the renderer allows.

#include <optional>

#include "capture/markup/markup_document.h"
#include "capture/markup/markup_painter.h"

namespace korvane {

// The picture with every item drawn in order, cut to the document's crop (rounded outwards to
// whole pixels and kept inside the picture). nullopt when the crop leaves less than a pixel or no
// painter can be made.
std::optional<platform::PremultipliedPixels> renderDocument(
    const MarkupDocument& document, const platform::PremultipliedPixels& source, double scale,
    const MarkupRenderer& renderer);

}  // namespace korvane
