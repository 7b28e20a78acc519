#include "app/previews/island/assistant/island_assistant_views.h"

#include <chrono>
#include <set>
#include <string>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_battery_service.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/strip/island_activity.h"
#include "island/views/shell/island_view_model.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The glance of a picture: what it shows is set once.
class PictureAssistantGlance final : public IslandAssistantGlance {
public:
    void startObserving() override {}
};

// The clock and the glance of one picture, living as long as its view model (their child), so
// that the recording dot and the elapsed time stand still.
class AssistantPicture : public QObject {
public:
    explicit AssistantPicture(WallTime at) : clock(at) {}

    ManualScheduler clock;
    PictureAssistantGlance glance;
};

struct AssistantShown {
    const char* name;
    IslandPresentation presentation;
    IslandEdge edge;
    std::set<AssistantMode> modes;
    const char* title;
    bool muted;
    // Seconds into a whole even second since 2001: 0 shows the dot bright, 1 dim.
    int tick;
    // The open island on the Meetings page with the assistant's menu open.
    bool menuOpen = false;
};

// The island at the drawn ridud of a plain 1440 x 900 display (or in the pill at its bottom
// edge), showing the assistant listening for 2 minutes 5 seconds.
std::unique_ptr<QObject> assistantIsland(const AssistantShown& shown) {
    // An even number of seconds since 2001-01-01 00:00:00 UTC.
    const WallTime evenSecond = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture =
        std::make_unique<AssistantPicture>(evenSecond + std::chrono::seconds(shown.tick));
    picture->glance.modes.set(shown.modes);
    picture->glance.startedAt.set(picture->clock.now() - 125s);
    picture->glance.title.set(shown.title);
    picture->glance.isMicMuted.set(shown.muted);

    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(shown.edge), picture->clock);
    // The open island under the menu shows a page it draws itself: the Battery page.
    static PictureBatteryService battery(true);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.battery = &battery, .assistant = &picture->glance});
    IslandActivity activity;
    activity.assistantEnabled = true;
    activity.assistantListening = true;
    viewModel->setActivity(activity);
    if (shown.menuOpen) {
        model->show(IslandTab::battery);
        model->isAssistantMenuOpen.set(true);
    }
    model->presentation.set(shown.presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandAssistantViews(ViewRegistry& registry) {
    using enum AssistantMode;
    const AssistantShown shown[] = {
        {"IslandAssistantStrip-bright",
         IslandPresentation::compact,
         IslandEdge::top,
         {liveAnswers},
         "Assist",
         false,
         0},
        {"IslandAssistantStrip-dim",
         IslandPresentation::compact,
         IslandEdge::top,
         {meetingNotes},
         "Weekly sync",
         false,
         1},
        {"IslandAssistantPeek-top",
         IslandPresentation::peek,
         IslandEdge::top,
         {meetingNotes, liveAnswers},
         "Weekly sync",
         true,
         0},
        {"IslandAssistantPeek-bottom",
         IslandPresentation::peek,
         IslandEdge::bottom,
         {liveAnswers},
         "Assist",
         false,
         0},
        {"IslandAssistantButton-menu",
         IslandPresentation::expanded,
         IslandEdge::top,
         {},
         "AI Assistant",
         false,
         0,
         true},
        {"IslandAssistantButton-listening-menu",
         IslandPresentation::expanded,
         IslandEdge::top,
         {meetingNotes},
         "Weekly sync",
         false,
         0,
         true},
        {"IslandAssistantButton-menu-bottom",
         IslandPresentation::expanded,
         IslandEdge::bottom,
         {liveAnswers},
         "Assist",
         false,
         0,
         true},
    };
    for (const AssistantShown& item : shown)
        addIslandRootPicture(
            registry, item.name, [item] { return assistantIsland(item); },
            std::chrono::milliseconds(300));
}

}  // namespace korvane::app
