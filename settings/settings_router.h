#pragma once

// SettingsRouter: where the settings window stands: its pane and the pages pushed on it, the last
// one on top (empty: the pane's root). There is one, made with the settings window and kept for
// the life of the process, so the window reopens where the user left it. Pages that lead
// elsewhere write it ("Open Engine Models" sets the pane to engineModels and the path to empty);
// the window follows it, also while it is shown. The router does not check that the pages belong
// to the pane: the window keeps them in step. Main thread only.

#include <string>
#include <vector>

#include "core/observable.h"
#include "settings/settings_destination.h"

namespace korvane {

class SettingsRouter {
public:
    Observable<SettingsPane> pane{SettingsPane::general};
    Observable<std::vector<SettingsPage>> path;
    // The field the last destination was opened to fill (empty: none), told once the pane and
    // the path stand there.
    Observable<std::string> field;

    // Shows `target` at its root.
    void open(SettingsPane target) { open(SettingsDestination{target, std::nullopt}); }
    // Sets the pane, then the path to the destination's one page or to none, then the field;
    // all are set every time, so observers hear of each even when nothing changes.
    void open(const SettingsDestination& destination) {
        pane.assign(destination.pane);
        if (destination.page)
            path.assign({*destination.page});
        else
            path.assign({});
        field.assign(destination.field);
    }
};

}  // namespace korvane
