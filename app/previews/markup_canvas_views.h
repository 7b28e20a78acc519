#pragma once

// The markup canvas and editor in the view registry, over a picture drawn here.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "MarkupCanvas" (shapes of every kind with a box selected), "MarkupCanvasCropping" (the crop
// tool's overlay) and "MarkupCanvasTextEditing" (a text typed in place); the whole editor with
// each tool chosen ("MarkupEditorSelect" ... "MarkupEditorRedact"), "MarkupEditorCropping" (with
// the crop hint) and "MarkupEditorTextEditing"; the editor's window asking whether to keep the
// changes ("MarkupEditorWindowKeepChanges"); a pinned screenshot with its toolbar
// ("ScreenshotPin") and see-through ("ScreenshotPinSeeThrough").
void registerMarkupCanvasViews(ViewRegistry& registry);

}  // namespace korvane::app
