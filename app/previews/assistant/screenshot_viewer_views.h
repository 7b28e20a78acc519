#pragma once

// The picture viewer's window in the views' previews: a capture fitted, and zoomed in.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerScreenshotViewerViews(ViewRegistry& registry);

}  // namespace korvane::app
