#pragma once

// The views of the Linux adapters in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "FileChooser": the chooser window over a folder of pictures, text and folders, asked for
// pictures and folders, several at once, with two entries selected.
void registerPlatformViews(ViewRegistry& registry);

}  // namespace korvane::app
