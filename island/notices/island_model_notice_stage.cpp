#include "island/notices/island_model_notice_stage.h"

#include "island/island_model.h"

namespace korvane {

const std::optional<IslandNotice>& IslandModelNoticeStage::notice() const {
    return model_.notice.get();
}

void IslandModelNoticeStage::setNotice(const IslandNotice& notice, bool animated) {
    // Explicitly none when not animated, even inside a caller's animation.
    model_.animate(animated ? IslandAnimation{kIslandSpringA} : IslandAnimation{},
                   [&] { model_.notice.set(notice); });
}

void IslandModelNoticeStage::showInlineNotice(const IslandNotice& notice) {
    model_.showInlineNotice(notice);
}

bool IslandModelNoticeStage::meetingPromptActive() const {
    return model_.meetingPromptActive.get();
}

}  // namespace korvane
