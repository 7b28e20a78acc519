#pragma once

// The markup canvas in the view registry, over a picture drawn here.

#include "app/view_registry.h"

namespace korvane::app {

// Adds "MarkupCanvas" (shapes of every kind with a box selected), "MarkupCanvasCropping" (the crop
// tool's overlay) and "MarkupCanvasTextEditing" (a text typed in place).
void registerMarkupCanvasViews(ViewRegistry& registry);

}  // namespace korvane::app
