#pragma once

// IslandModelNoticeStage: the model half of the notice stage, over the island model: the notice
// on show, its replacement in spring A or without animation, the inline row and the meeting-prompt
// flag. The island controller derives its stage from it and adds the presentation engine's half
// (presentation, displays, pointer, fold, hover re-check, screen sharing, Escape watch). Main
// thread only; the model must outlive it.

#include "island/notices/island_notice_stage.h"

namespace korvane {

class IslandModel;

class IslandModelNoticeStage : public IslandNoticeStage {
public:
    explicit IslandModelNoticeStage(IslandModel& model) : model_(model) {}

    const std::optional<IslandNotice>& notice() const override;
    void setNotice(const IslandNotice& notice, bool animated) override;
    void showInlineNotice(const IslandNotice& notice) override;
    bool meetingPromptActive() const override;

protected:
    IslandModel& model_;
};

}  // namespace korvane
