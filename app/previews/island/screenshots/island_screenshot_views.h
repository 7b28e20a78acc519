#pragma once

// The island's screenshot button, rows, card, peek and strip in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandScreenshotButton-<status>" (the open island's tools with the screenshot button idle
// and counting down), "IslandScreenshotRows" (the screenshots page's modes and timer rows),
// "IslandScreenshotCard-<preview>" (the card under the button with a picture, copied text, a
// failure, the missing permission and no text found), "IslandScreenshotPeek-picture",
// "IslandScreenshotStrip-countdown" and "IslandScreenshotsPage-<state>" (the open island on the
// Screenshots page: an empty shelf, keeping off, seven screenshots, Clear asking, a detail open).
void registerIslandScreenshotViews(ViewRegistry& registry);

}  // namespace korvane::app
