#include "island/island_model.h"

#include <cmath>

namespace korvane {

IslandModel::IslandModel(IslandMetrics initialMetrics, Scheduler& scheduler)
    : metrics(std::move(initialMetrics)), scheduler_(scheduler), floating_(scheduler) {}

IslandModel::~IslandModel() = default;

void IslandModel::show(IslandTab page) {
    tab.set(page);
    closeMenus();
    if (page != IslandTab::home) isEditingHome.set(false);
    musicPanel.set(std::nullopt);
    quickList.set(std::nullopt);
}

void IslandModel::closeMenus() {
    isKeepAwakeMenuOpen.set(false);
    isKeyboardLockMenuOpen.set(false);
    isFocusMenuOpen.set(false);
    isRecordMenuOpen.set(false);
    isAssistantMenuOpen.set(false);
    isAppMenuOpen.set(false);
    isDownloadMenuOpen.set(false);
    isClipMenuOpen.set(false);
}

bool IslandModel::anyMenuOpen() const {
    return isKeepAwakeMenuOpen.get() || isKeyboardLockMenuOpen.get() || isFocusMenuOpen.get() ||
           isRecordMenuOpen.get() || isAssistantMenuOpen.get();
}

void IslandModel::toggleMusicPanel(IslandMusicPanel panel) {
    if (musicPanel.get() == panel)
        musicPanel.set(std::nullopt);
    else
        musicPanel.set(panel);
}

void IslandModel::showToast(std::string text) {
    const int generation = ++toastGeneration_;
    animate(kIslandAppearSpring, [&] { toast.set(std::move(text)); });
    // The token dies with the model, so a clearing step never outlives it; a newer toast takes
    // the token over, and the generation check keeps an older step from clearing it regardless.
    toastClearing_ = scheduler_.after(kToastDuration, [this, generation] {
        if (toastGeneration_ != generation) return;
        animate(kIslandDisappearSpring, [&] { toast.set(std::nullopt); });
    });
}

void IslandModel::showInlineNotice(IslandNotice newNotice) {
    const int generation = ++inlineNoticeGeneration_;
    const double onShow = newNotice.duration(scheduler_.clock().now());
    const auto& showing = inlineNotice.get();
    const IslandAnimation animation =
        showing && showing->isSameKind(newNotice) ? IslandAnimation{} : kIslandAppearSpring;
    animate(animation, [&] { inlineNotice.set(std::move(newNotice)); });
    inlineNoticeClearing_.reset();
    // A notice that stays until dismissed has no clearing step.
    if (!std::isfinite(onShow)) return;
    inlineNoticeClearing_ = scheduler_.after(seconds(onShow), [this, generation] {
        if (inlineNoticeGeneration_ != generation) return;
        animate(kIslandDisappearSpring, [&] { inlineNotice.set(std::nullopt); });
    });
}

}  // namespace korvane
