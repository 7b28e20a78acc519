#pragma once

// IslandQuickList: the chooser list open on the Quick Controls page: which list, and the choices
// pinned when it opened (kept in their places while the user picks). Plain value, any thread.

#include <string>
#include <vector>

#include "dictation/quick_control.h"

namespace korvane {

struct IslandQuickList {
    QuickPicker picker = QuickPicker::spokenLanguage;
    std::vector<std::string> pinnedWhenOpened;

    bool operator==(const IslandQuickList&) const = default;
};

}  // namespace korvane
