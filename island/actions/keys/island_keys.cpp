#include "island/actions/keys/island_keys.h"

#include <utility>

#include "island/actions/island_action_stage.h"
#include "island/island_model.h"

namespace korvane {

IslandKeys::IslandKeys(IslandModel& model, IslandActionStage& stage,
                       std::function<bool()> pageTypes)
    : model_(model), stage_(stage), pageTypes_(std::move(pageTypes)) {
    const auto follow = [this](bool) { takesMenuKeys.set(aMenuShows()); };
    for (Observable<bool>* open :
         {&model_.isKeepAwakeMenuOpen, &model_.isKeyboardLockMenuOpen, &model_.isFocusMenuOpen,
          &model_.isRecordMenuOpen, &model_.isAssistantMenuOpen, &model_.isAppMenuOpen})
        watches_.push_back(open->subscribe(follow));
    // What the shortcut or a hold opened is closed: the next Escape is the desktop's again.
    watches_.push_back(model_.presentation.subscribe([this](IslandPresentation presentation) {
        if (presentation != IslandPresentation::expanded)
            model_.foldsOnEscape.set(false);
    }));
}

bool IslandKeys::aMenuShows() const {
    return model_.anyMenuOpen() || model_.isAppMenuOpen.get();
}

bool IslandKeys::escape() {
    if (!stage_.started() || pageTypes())
        return false;
    if (aMenuShows()) {
        model_.closeMenus();
        return true;
    }
    if (stage_.presentation() == IslandPresentation::expanded && model_.foldsOnEscape.get() &&
        !model_.isPinned.get()) {
        stage_.fold();
        return true;
    }
    return false;
}

bool IslandKeys::menuKey(IslandMenuKeyKind kind, bool shift) {
    if (!stage_.started() || pageTypes() || !aMenuShows())
        return false;
    model_.menuKey.assign({kind, shift, ++serial_});
    return true;
}

}  // namespace korvane
