#pragma once

// IslandShortcutKind: the global shortcuts whose action the island performs itself, by the number
// the island's shortcut action takes (1 is not used). Plain values.

namespace korvane {

enum class IslandShortcutKind { island = 0, askBar = 2, screenshot = 3, screenshotText = 4 };

}  // namespace korvane
