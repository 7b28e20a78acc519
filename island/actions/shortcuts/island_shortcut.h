#pragma once

// IslandShortcut: the global shortcuts whose action the island performs, in the island's order
// (the number is the action's; the dictation coordinator forwards each by it). Plain values.

namespace korvane {

enum class IslandShortcut {
    island,
    quickPanel,
    askBar,
    screenshot,
    screenshotText,
    screenRecording,
    colorPicker,
    microphoneMute,
    cameraMirror,
};

}  // namespace korvane
