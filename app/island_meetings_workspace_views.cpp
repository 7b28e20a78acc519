#include "app/island_meetings_workspace_views.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever
#include "app/assistant_preview_world.h"
#include "assistant/coordinator/coordinator_island_assistant_glance.h"
#include "core/logger.h"
#include "island/views/island_meeting_details_models.h"
#include "island/views/island_meetings_workspace_model.h"
#include "meetings/calendar_event.h"
#include "meetings/island_meetings_navigation.h"
#include "meetings/island_meetings_workspace.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

using Placement = IslandMeetingsWindowController::Placement;

// The Meetings page's inputs: the meetings coordinator's preview world with a navigation of its
// own and the glance over that coordinator; owned by the view model it serves.
class MeetingsWorkspacePreviewWorld : public PanelPreviewWorld {
public:
    explicit MeetingsWorkspacePreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings),
          glance(coordinator(), coordinator(), ports.mainQueue) {}

    IslandMeetingsWorkspace workspace(Placement placement) {
        return {placement, navigation,    calendar(), store(), glance,
                settings,  coordinator(), {},         [] {}};
    }

    IslandMeetingsNavigation navigation;
    CoordinatorIslandAssistantGlance glance;
};

std::unique_ptr<QObject> workspacePreview(const platform::PlatformPorts& ports,
                                          Placement placement) {
    auto* world = new MeetingsWorkspacePreviewWorld(ports);
    auto model = std::make_unique<IslandMeetingsWorkspaceModel>(world->workspace(placement),
                                                                nullptr, ports.mainQueue);
    world->setParent(model.get());
    return model;
}

using namespace std::chrono_literals;

// A weekly review of six invited, starting `start`, with a meeting link.
CalendarEvent previewMeeting(WallTime start) {
    using RSVP = CalendarPerson::RSVP;
    const auto person = [](std::string name, RSVP rsvp = RSVP::accepted, bool organizer = false) {
        return CalendarPerson{.rsvp = rsvp, .name = std::move(name), .isOrganizer = organizer};
    };
    return CalendarEvent{
        .seriesID = "preview-series",
        .occurrenceID = "preview-occurrence",
        .start = start,
        .end = start + 45min,
        .isAllDay = false,
        .status = CalendarEvent::Status::confirmed,
        .attendees = std::vector{person("Tom Okafor"), person("Priya Raman", RSVP::tentative),
                                 person("Sam Lee", RSVP::declined),
                                 person("Maya Chen", RSVP::accepted, true),
                                 person("Jonas Berg", RSVP::pending)},
        .title = "Payments roadmap review",
        .isRecurring = true,
        .organizer = person("Maya Chen", RSVP::accepted, true),
        .conferenceURL = "https://meet.example.com/payments",
        .calendarTitle = "Work"};
}

std::unique_ptr<QObject> comingPreview(const platform::PlatformPorts& ports) {
    const WallTime now = ports.mainQueue.clock().now();
    const CalendarEvent meeting = previewMeeting(now + 10min);
    return std::make_unique<IslandMeetingComingDetailModel>(
        IslandMeetingRow{"event:preview", meeting, meeting.title, meeting.start, meeting.end,
                         IslandMeetingRow::Upcoming{}},
        now, IslandMeetingAgenda::Plan::ask, true, IslandMeetingsActions{});
}

// Three recordings from around a meeting that ended an hour ago.
std::unique_ptr<QObject> missedPreview(const platform::PlatformPorts& ports) {
    const WallTime now = ports.mainQueue.clock().now();
    const CalendarEvent meeting = previewMeeting(now - 2h);
    std::vector<AssistantSessionRecord> saved;
    const char* titles[] = {"Roadmap call", "Checkout notes", "Ledger migration sync"};
    for (int i = 0; i < 3; ++i) {
        AssistantSessionRecord record{.id = Uuid::random(),
                                      .startedAt = meeting.start + std::chrono::minutes(2 + 15 * i),
                                      .endedAt = meeting.start + std::chrono::minutes(14 + 15 * i)};
        record.mode = AssistantMode::meetingNotes;
        record.title = titles[i];
        saved.push_back(record);
    }
    std::vector<Uuid> attachable;
    for (const AssistantSessionRecord& record : saved)
        attachable.push_back(record.id);
    return std::make_unique<IslandMeetingMissedDetailModel>(
        IslandMeetingRow{"event:preview", meeting, meeting.title, meeting.start, meeting.end,
                         IslandMeetingRow::Missed{attachable}},
        attachable,
        [saved = std::make_shared<std::vector<AssistantSessionRecord>>(std::move(saved))](
            const Uuid& id) -> const AssistantSessionRecord* {
            for (const AssistantSessionRecord& record : *saved)
                if (record.id == id)
                    return &record;
            return nullptr;
        },
        IslandMeetingsActions{});
}

}  // namespace

void registerIslandMeetingsWorkspaceViews(ViewRegistry& registry) {
    const QUrl detail(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingDetailPreview.qml"));
    const struct {
        const char* name;
        std::function<std::unique_ptr<QObject>(const platform::PlatformPorts&)> make;
    } details[] = {
        {"IslandMeetingComingDetail", comingPreview},
        {"IslandMeetingMissedDetail-attachables", missedPreview},
        {"IslandMeetingsEmptyDetail",
         [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMeetingsEmptyDetailModel>(true, IslandMeetingsActions{});
         }},
    };
    for (const auto& preview : details) {
        if (auto added = registry.add({preview.name, detail, preview.make, QSize(540, 400)});
            !added)
            Logger("app", "views").error("{}", added.error().message);
    }
    if (auto added =
            registry.add({"IslandMeetingsPlaceholder",
                          QUrl(QStringLiteral(
                              "qrc:/qt/qml/Korvane/Island/IslandMeetingsPlaceholderPreview.qml")),
                          {},
                          {820, 400}});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    const QUrl page(
        QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingsWorkspacePreview.qml"));
    const struct {
        const char* name;
        Placement placement;
        QSize size;
    } previews[] = {
        {"IslandMeetingsWorkspace-island", Placement::island, QSize(800, 380)},
        {"IslandMeetingsWorkspace-standalone", Placement::standalone, QSize(812, 446)},
    };
    for (const auto& preview : previews) {
        auto added =
            registry.add({preview.name, page,
                          [placement = preview.placement](const platform::PlatformPorts& ports) {
                              return workspacePreview(ports, placement);
                          },
                          preview.size});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
