#pragma once

// SettingsRouter: where the settings window stands: its pane and the path of pages opened inside
// that pane (empty: the pane's root). Pages that lead elsewhere set it ("Open Engine Models" sets
// the pane to engineModels and the path to empty); the window follows it. Main thread only.

#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

enum class SettingsPane {
    general,
    island,
    dictation,
    selectedText,
    assistant,
    calendar,
    history,
    engineModels,
    shortcut,
};

class SettingsRouter {
public:
    Observable<SettingsPane> pane{SettingsPane::general};
    // The pages opened inside the pane, outermost first, by name.
    Observable<std::vector<std::string>> path;

    // Shows `target` at its root.
    void open(SettingsPane target) {
        pane.set(target);
        path.set({});
    }
};

}  // namespace korvane
