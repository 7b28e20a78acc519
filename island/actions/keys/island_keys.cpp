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
          &model_.isRecordMenuOpen, &model_.isAssistantMenuOpen, &model_.isAppMenuOpen,
          &model_.isDownloadMenuOpen, &model_.isClipMenuOpen, &model_.isScreenshotCardOpen})
        watches_.push_back(open->subscribe(follow));
    watches_.push_back(model_.musicPanel.subscribe([follow](const auto&) { follow(true); }));
    watches_.push_back(model_.tab.subscribe([follow](IslandTab) { follow(true); }));
    // What the shortcut or a hold opened is closed: the next Escape is the desktop's again.
    watches_.push_back(model_.presentation.subscribe([this](IslandPresentation presentation) {
        if (presentation != IslandPresentation::expanded)
            model_.foldsOnEscape.set(false);
        takesMenuKeys.set(aMenuShows());
    }));
}

bool IslandKeys::musicCardShows() const {
    // The song peek shows the same side card, but the peek takes no keys from the desktop.
    return model_.musicPanel.get().has_value() && model_.tab.get() == IslandTab::music &&
           model_.presentation.get() == IslandPresentation::expanded;
}

bool IslandKeys::aMenuShows() const {
    return model_.anyMenuOpen() || model_.isAppMenuOpen.get() || model_.isDownloadMenuOpen.get() ||
           model_.isClipMenuOpen.get() || model_.isScreenshotCardOpen.get() || musicCardShows();
}

bool IslandKeys::escape() {
    if (!stage_.started() || pageTypes())
        return false;
    if (aMenuShows()) {
        model_.closeMenus();
        model_.isScreenshotCardOpen.set(false);
        if (musicCardShows())
            model_.musicPanel.set(std::nullopt);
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
