#pragma once

// The notice view's model over an island model of a display with the ridud at `metrics`' edge,
// whose requests to the island are heard in order; show() drops a notice of `content`. Its time
// is `scheduler`'s. Test code only; main thread.

#include <memory>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/notices/island_notice_requests.h"
#include "island/presentation/island_display.h"
#include "island/views/island_actions_object.h"
#include "island/views/notices/island_notice_view_model.h"
#include "ui/testing/test_application.h"

namespace korvane::testing {

inline IslandMetrics noticeMetrics(IslandShapeStyle style, IslandEdge edge) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.dockHeight = 60;
    display.edge = edge;
    display.standInRidud = Rect{620, 868, 200, 32};
    return IslandMetrics::make(display, style, 0, 0, true);
}

// What the notice views ask of the island, in order.
class NoticeActionsHeard final : public IslandNoticeRequests {
public:
    void handle(const IslandNoticeAction& action) override { heard.push_back(action); }
    std::vector<IslandNoticeAction> heard;
};

struct NoticeRig {
    explicit NoticeRig(IslandMetrics metrics = noticeMetrics(IslandShapeStyle::ridud,
                                                             IslandEdge::top))
        : model(metrics, scheduler) {
        ui::testing::testApplication();
        IslandActions record;
        record.handlers.notices = &heard;
        record.alive = lifeline;
        actions.setRecord(record);
        view = std::make_unique<IslandNoticeViewModel>(model, actions);
    }
    void show(IslandNotice::Content content) {
        model.notice.set(IslandNotice{Uuid::random(), std::move(content)});
    }

    ManualScheduler scheduler;
    IslandModel model;
    NoticeActionsHeard heard;
    std::shared_ptr<int> lifeline = std::make_shared<int>(0);
    IslandActionsObject actions;
    std::unique_ptr<IslandNoticeViewModel> view;
};

}  // namespace korvane::testing
