#pragma once

// IslandNoticeStageFake: an island stage in memory for the notice machinery's tests: it holds the
// presentation, the model's notice and the displays, applies the notice presentation and folds as
// the controller does (reporting each presentation to the queue), and records what it was asked.
// Test code only; main thread.

#include <functional>
#include <optional>
#include <vector>

#include "island/notices/island_notice_queue.h"
#include "island/notices/island_notice_stage.h"

namespace korvane::testing {

class IslandNoticeStageFake final : public IslandNoticeStage {
public:
    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return shownPresentation; }
    const std::optional<IslandNotice>& notice() const override { return shownNotice; }
    void setNotice(const IslandNotice& notice, bool animated) override {
        shownNotice = notice;
        noticeChanges.push_back({notice, animated});
    }
    void showInlineNotice(const IslandNotice& notice) override { inlineNotices.push_back(notice); }
    bool meetingPromptActive() const override { return meetingPrompt; }
    std::optional<IslandDisplay> activeDisplay() const override { return islandDisplay; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return screenDisplay; }
    bool isFullScreen(const IslandDisplay&) const override { return fullScreen; }
    void showNoticePresentation(const IslandDisplay& display) override {
        islandDisplay = display;
        apply(IslandPresentation::notice);
    }
    void fold() override {
        ++folds;
        apply(IslandPresentation::compact);
    }
    void evaluateCompactHoverAfter(double seconds) override { hoverRechecks.push_back(seconds); }
    void hideFromCapture() override { ++capturesHidden; }
    Point pointerLocation() const override { return pointer; }
    Subscription watchEscapeKey(std::function<bool()> onEscape) override {
        escape = std::move(onEscape);
        return Subscription([this] { escape = nullptr; });
    }

    // Applies a presentation as the controller does, telling the queue.
    void apply(IslandPresentation presentation) {
        shownPresentation = presentation;
        if (queue)
            queue->presentationApplied(presentation);
    }
    // An Escape key-down while the watch is on; whether it ended a notice (and is swallowed).
    bool pressEscape() { return escape && escape(); }

    struct NoticeChange {
        IslandNotice notice;
        bool animated = false;
    };

    IslandNoticeQueue* queue = nullptr;
    bool isStarted = true;
    IslandPresentation shownPresentation = IslandPresentation::compact;
    std::optional<IslandNotice> shownNotice;
    bool meetingPrompt = false;
    std::optional<IslandDisplay> islandDisplay;
    std::optional<IslandDisplay> screenDisplay =
        IslandDisplay{Rect{0, 0, 1512, 982}, std::nullopt, 24, 0, std::nullopt};
    bool fullScreen = false;
    Point pointer{700, 960};
    std::function<bool()> escape;

    std::vector<NoticeChange> noticeChanges;
    std::vector<IslandNotice> inlineNotices;
    std::vector<double> hoverRechecks;
    int folds = 0;
    int capturesHidden = 0;
};

}  // namespace korvane::testing
