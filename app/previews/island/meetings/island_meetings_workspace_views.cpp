#include "app/previews/island/meetings/island_meetings_workspace_views.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/previews/assistant/assistant_preview_world.h"
#include "assistant/coordinator/coordinator_island_assistant_glance.h"
#include "capture/screenshots/assistant/screenshot_target.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meeting_details_models.h"
#include "island/views/meetings/island_meetings_workspace_model.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/page/island_meetings_navigation.h"
#include "meetings/page/island_meetings_workspace.h"
#include "settings/engines/polish_engine_choice.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

using Placement = IslandMeetingsWindowController::Placement;
using namespace std::chrono_literals;

// The Meetings page's inputs: the meetings coordinator's preview world with a navigation of its
// own and the glance over that coordinator; owned by the view model it serves.
class MeetingsWorkspacePreviewWorld : public PanelPreviewWorld {
public:
    explicit MeetingsWorkspacePreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings),
          glance(coordinator(), coordinator(), ports.mainQueue) {}

    IslandMeetingsWorkspace workspace(Placement placement) {
        return {placement,
                navigation,
                calendar(),
                store(),
                glance,
                settings,
                coordinator(),
                {links->link<const IslandMeetingAction&>(), links->link<SettingsDestination>()},
                links->link()};
    }

    // Shows the day of now, with a meeting recorded from 9:00 to 9:45 that morning and a few
    // lines heard; answers its id.
    Uuid saveMeeting(Scheduler& mainQueue) {
        navigation.showToday(mainQueue.clock().now());
        AssistantSessionRecord record{.id = Uuid::random(),
                                      .startedAt = navigation.day.get() + 9h,
                                      .endedAt = navigation.day.get() + 9h + 45min};
        record.mode = AssistantMode::meetingNotes;
        record.title = "Checkout redesign sync";
        const char* heard[] = {"Shall we start with the payment step?",
                               "The new form cuts one page from checkout.",
                               "Let's ship it behind a flag next week."};
        for (int i = 0; i < 3; ++i)
            record.lines.push_back(
                {i == 1 ? AssistantSessionLine::Kind::you : AssistantSessionLine::Kind::them,
                 heard[i], record.startedAt + std::chrono::minutes(5 * i), std::nullopt});
        record.labels = std::vector<std::string>{"Checkout"};
        store().upsert(record);
        return record.id;
    }

    IslandMeetingSessionPanelSource sessionPanel(const platform::PlatformPorts& ports) {
        return {.inputs = {.coordinator = coordinator(),
                           .settings = settings,
                           .screens = &ports.screens,
                           .pasteboard = &ports.pasteboard},
                .fileChooser = ports.fileChooser};
    }

    IslandMeetingsNavigation navigation;
    CoordinatorIslandAssistantGlance glance;
};

// What a picture of the page shows beyond the empty day.
enum class WorkspacePicture {
    emptyDay,
    // A meeting saved today, shown in the detail's session panel.
    recorded,
    // The same, with the label picker open over the recording.
    labelPicker,
    // The same, written up on the on-device model, which refused a screenshot: the refusal in
    // the panel's warning line.
    refusal,
};

std::unique_ptr<QObject> workspacePreview(const platform::PlatformPorts& ports, Placement placement,
                                          WorkspacePicture picture) {
    auto* world = new MeetingsWorkspacePreviewWorld(ports);
    std::optional<Uuid> recorded;
    if (picture != WorkspacePicture::emptyDay)
        recorded = world->saveMeeting(ports.mainQueue);
    auto model = std::make_unique<IslandMeetingsWorkspaceModel>(
        world->workspace(placement), nullptr, ports.mainQueue, world->sessionPanel(ports));
    world->setParent(model.get());
    // The session panel has the meetings coordinator open its recording, and then picks its tab,
    // on the next turns of the main queue. The pictures and the smoke test run over virtual time,
    // whose queue moves only when asked: run it, so the picture shows the session.
    if (auto* virtualQueue = dynamic_cast<ManualScheduler*>(&ports.mainQueue))
        virtualQueue->runPending();
    // Opened after the panel has shown its session: a session switch closes the picker.
    if (picture == WorkspacePicture::labelPicker)
        world->navigation.labelPickerTarget.set(AssistantLabelTarget::session(*recorded));
    if (picture == WorkspacePicture::refusal) {
        world->settings.assistantEngineSettingFor(AssistantMode::meetingNotes)
            .set(PolishEngineChoice::builtin().id());
        world->coordinator().captureScreen(ScreenshotTarget::frontWindow());
    }
    return model;
}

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
        WorkspacePicture picture;
    } previews[] = {
        {"IslandMeetingsWorkspace-island", Placement::island, QSize(800, 380),
         WorkspacePicture::emptyDay},
        {"IslandMeetingsWorkspace-standalone", Placement::standalone, QSize(812, 446),
         WorkspacePicture::emptyDay},
        {"IslandMeetingDetail-session", Placement::standalone, QSize(812, 446),
         WorkspacePicture::recorded},
        {"IslandMeetingsWorkspace-labelPicker", Placement::standalone, QSize(812, 446),
         WorkspacePicture::labelPicker},
        {"IslandMeetingDetail-session-refusal", Placement::standalone, QSize(812, 446),
         WorkspacePicture::refusal},
    };
    for (const auto& preview : previews) {
        auto added = registry.add(
            {preview.name, page,
             [placement = preview.placement,
              picture = preview.picture](const platform::PlatformPorts& ports) {
                 return workspacePreview(ports, placement, picture);
             },
             preview.size,
             // The picker's backdrop fades in.
             preview.picture == WorkspacePicture::labelPicker ? std::chrono::milliseconds(300)
                                                              : std::chrono::milliseconds(0)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
