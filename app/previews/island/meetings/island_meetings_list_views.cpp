#include "app/previews/island/meetings/island_meetings_list_views.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "app/previews/assistant/assistant_preview_world.h"
#include "assistant/meetings/island_meeting_agenda_sessions.h"
#include "core/logger.h"
#include "island/views/meetings/island_meetings_list_column_model.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// What a list column picture shows.
enum class MeetingsListPreview { day, notConnected, noMeetings, history };

// The Meetings page's navigation of a preview, owned by the view model it serves.
class MeetingsListNavigationPreview : public QObject {
public:
    explicit MeetingsListNavigationPreview(WallTime now) : navigation(MeetingDayCalendar(), now) {}
    IslandMeetingsNavigation navigation;
};

CalendarEvent meetingsListPreviewEvent(const char* series, const char* title, WallTime start,
                                       std::chrono::minutes length) {
    CalendarEvent event;
    event.seriesID = series;
    event.title = title;
    event.start = start;
    event.end = start + length;
    event.conferenceURL = "https://meet.example.org/" + std::string(series);
    return event;
}

AssistantSessionRecord meetingsListPreviewSession(WallTime start, std::chrono::minutes length,
                                                  const char* title, const CalendarEvent* under,
                                                  bool withNotes) {
    AssistantSessionRecord record{
        .id = Uuid::random(), .startedAt = start, .endedAt = start + length};
    record.mode = AssistantMode::meetingNotes;
    record.title = title;
    record.lines.push_back(
        {AssistantSessionLine::Kind::them, "Let's begin.", start + length, std::nullopt});
    if (withNotes)
        record.answers.push_back({.text = "- Ship on the twelfth",
                                  .model = "claude-sonnet",
                                  .date = start + length,
                                  .meetingOutput = AssistantMeetingOutput::notes});
    if (under)
        record.calendarEvent = CalendarEventSnapshot::of(*under, CalendarBinding::started, start);
    return record;
}

std::unique_ptr<QObject> meetingsListPreview(const platform::PlatformPorts& ports,
                                             MeetingsListPreview kind) {
    auto* world = new PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings);
    const WallTime clock = ports.mainQueue.clock().now();
    auto* navigation = new MeetingsListNavigationPreview(clock);
    IslandMeetingsNavigation& nav = navigation->navigation;
    // Ten past noon of the preview's day, so that the day holds meetings before and after.
    const WallTime now = nav.calendar.atTime(clock, 12, 10).value_or(clock);
    std::vector<CalendarEvent> events;
    std::optional<IslandMeetingAgenda::Capture> capture;
    if (kind == MeetingsListPreview::day || kind == MeetingsListPreview::history) {
        events = {
            meetingsListPreviewEvent("standup", "Stand-up", now - 5h, 15min),
            meetingsListPreviewEvent("review", "Design review", now - 4h, 45min),
            meetingsListPreviewEvent("sync", "Sales sync", now - 3h, 30min),
            meetingsListPreviewEvent("one-on-one", "One-on-one with Ana", now - 10min, 30min),
            meetingsListPreviewEvent("planning", "Sprint planning", now + 25min, 60min),
            meetingsListPreviewEvent("retro", "", now + 3h, 30min),
        };
        AssistantSessionStore& store = world->store();
        store.upsert(
            meetingsListPreviewSession(now - 5h, 14min, "Stand-up notes", &events[0], true));
        for (int i = 0; i < 3; ++i)
            store.upsert(meetingsListPreviewSession(now - 4h + i * 10min, 8min, "Review part",
                                                    &events[1], i == 0));
        store.upsert(meetingsListPreviewSession(now - 2h, 20min, "Call with Bo", nullptr, false));
        capture = IslandMeetingAgenda::Capture{.startedAt = now - 12min, .title = "Quick call"};
    }
    if (kind == MeetingsListPreview::history)
        nav.showsHistory.set(true);

    const bool connected = kind != MeetingsListPreview::notConnected;
    auto model =
        std::make_unique<IslandMeetingsListColumnModel>(IslandMeetingsListColumnModel::Inputs{
            .navigation = nav,
            .coordinator = world->coordinator(),
            .settings = world->settings,
            .sessions = world->store(),
            .actions = {world->links->link<const IslandMeetingAction&>(),
                        world->links->link<SettingsDestination>()},
            .now = [now] { return now; },
        });
    std::vector<IslandMeetingRow> rows =
        meetingAgendaRows(now, events, world->store().sessions.get(), capture, now, nav.calendar);
    // The running clock counts on the wall clock, whatever the preview's day.
    for (IslandMeetingRow& row : rows) {
        if (std::holds_alternative<IslandMeetingRow::Recording>(row.status))
            row.status = IslandMeetingRow::Recording{std::chrono::system_clock::now() - 754s};
    }
    const std::optional<std::string> selected = nav.selectedRowID(rows);
    model->setContent(std::move(rows), selected, now,
                      IslandMeetingsFacts{.isCalendarConnected = connected,
                                          .isRecording = capture.has_value(),
                                          .writingUp = std::nullopt,
                                          .startedByItself = false});
    world->setParent(model.get());
    navigation->setParent(model.get());
    return model;
}

}  // namespace

void registerIslandMeetingsListViews(ViewRegistry& registry) {
    const std::pair<const char*, MeetingsListPreview> pictures[] = {
        {"IslandMeetingsListColumn", MeetingsListPreview::day},
        {"IslandMeetingsListColumn-notConnected", MeetingsListPreview::notConnected},
        {"IslandMeetingsListColumn-noMeetings", MeetingsListPreview::noMeetings},
        {"IslandMeetingsListColumn-history", MeetingsListPreview::history},
    };
    for (const auto& [name, kind] : pictures)
        if (auto added = registry.add(
                {name,
                 QUrl(QStringLiteral(
                     "qrc:/qt/qml/Korvane/Island/IslandMeetingsListColumnPreview.qml")),
                 [kind = kind](const platform::PlatformPorts& ports) {
                     return meetingsListPreview(ports, kind);
                 },
                 {}});
            !added)
            Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
