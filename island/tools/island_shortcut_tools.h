#pragma once

// IslandShortcutTools: the tool presses the island's shortcuts make
// (island/actions/shortcuts/island_shortcut_actions.h): the screen-recording tool, the colour picker and the
// camera mirror, as their buttons in the tool row would. IslandToolActions implements it. Main
// thread only.

namespace korvane {

class IslandShortcutTools {
public:
    virtual ~IslandShortcutTools() = default;

    virtual void pressScreenRecording() = 0;
    virtual void pickColor() = 0;
    virtual void toggleCameraMirror() = 0;
};

}  // namespace korvane
