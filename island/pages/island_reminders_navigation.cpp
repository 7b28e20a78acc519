#include "island/pages/island_reminders_navigation.h"

namespace korvane {

bool IslandRemindersNavigation::cancel() {
    if (renaming.get()) {
        renaming.set(std::nullopt);
        return true;
    }
    if (expanded.get()) {
        expanded.set(std::nullopt);
        return true;
    }
    if (!draft.get().empty()) {
        draft.set({});
        problem.set(std::nullopt);
        return true;
    }
    return false;
}

}  // namespace korvane
