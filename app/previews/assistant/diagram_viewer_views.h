#pragma once

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds the diagram viewer's window: "DiagramViewer" (a light diagram fitted to the window, with
// the toolbar), "DiagramViewerDark" (a dark one) and "DiagramViewerZoomed" (zoomed in past the
// window's edges, just copied).
void registerDiagramViewerViews(ViewRegistry& registry);

}  // namespace korvane::app
