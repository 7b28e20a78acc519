#include "app/previews/island/meetings/island_meeting_session_views.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "app/previews/assistant/assistant_preview_world.h"
#include "island/views/meetings/session/island_meeting_session_header_model.h"
#include "island/views/meetings/session/island_meeting_setup_tab_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"
#include "meetings/calendar/calendar_event.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/remote_model.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The panel's preview world with a meetings coordinator showing meeting notes, and the label
// target its header hands to the label picker; owned by the view model it serves.
class MeetingSessionPreviewWorld : public PanelPreviewWorld {
public:
    explicit MeetingSessionPreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings),
          coordinator(PanelPreviewWorld::coordinator()),
          mainQueue(ports.mainQueue) {
        coordinator.switchMode(AssistantMode::meetingNotes);
    }

    // Stores a meeting session of 45 minutes that ended an hour ago and opens it.
    void openStored(const char* title, std::vector<std::string> labels,
                    std::vector<std::string> guests) {
        const WallTime end = mainQueue.clock().now() - 1h;
        AssistantSessionRecord record{
            .id = Uuid::random(), .startedAt = end - 45min, .endedAt = end};
        record.mode = AssistantMode::meetingNotes;
        record.title = title;
        record.lines.push_back(
            {AssistantSessionLine::Kind::them, "Shall we start?", record.startedAt, std::nullopt});
        if (!labels.empty())
            record.labels = std::move(labels);
        AssistantMeetingSetup setup;
        setup.guests = std::move(guests);
        record.meetingSetup = setup;
        store().upsert(record);
        coordinator.openSession(record);
    }

    IslandMeetingSessionHeaderInputs headerInputs(std::optional<IslandMeetingRecordings> shown) {
        return {.coordinator = coordinator,
                .sessions = store(),
                .settings = settings,
                .mainQueue = mainQueue,
                .labelPickerTarget = labelPickerTarget,
                .recordings = std::move(shown)};
    }

    IslandMeetingSetupTabInputs setupInputs() {
        return {.coordinator = coordinator,
                .settings = settings,
                .openSettingsAt = links->link<SettingsDestination>(),
                .loadLanguages =
                    [this](const std::string& code, auto done) {
                        done(speechAssets().supportedSpeechLanguages(code));
                    }};
    }

    // Files the shown session under an invitation of five, three of them named.
    void attachInvitation() {
        using RSVP = CalendarPerson::RSVP;
        const auto person = [](std::optional<std::string> name, RSVP rsvp = RSVP::accepted) {
            return CalendarPerson{.rsvp = rsvp, .name = std::move(name)};
        };
        const WallTime start = mainQueue.clock().now() - 1h;
        coordinator.attachCalendarEvent(
            CalendarEvent{
                .seriesID = "preview-series",
                .occurrenceID = "preview-occurrence",
                .start = start,
                .end = start + 45min,
                .isAllDay = false,
                .status = CalendarEvent::Status::confirmed,
                .attendees = std::vector{person("Maya Chen"), person("Tom Okafor"),
                                         person("Priya Raman"), person(std::nullopt, RSVP::pending),
                                         person(std::nullopt, RSVP::tentative)},
                .title = "Payments roadmap review",
                .isRecurring = true,
                .organizer = person("Maya Chen"),
                .conferenceURL = std::nullopt,
                .calendarTitle = "Work"},
            CalendarBinding::manual);
    }

    AssistantCoordinator& coordinator;
    Scheduler& mainQueue;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
};

enum class HeaderPreview { renaming, labels, stepper };

std::unique_ptr<QObject> headerPreview(const platform::PlatformPorts& ports, HeaderPreview kind) {
    auto* world = new MeetingSessionPreviewWorld(ports);
    std::optional<IslandMeetingRecordings> recordings;
    switch (kind) {
        case HeaderPreview::renaming:
            world->openStored("Weekly design review", {"Design"}, {"Ann", "Bob"});
            break;
        case HeaderPreview::labels:
            world->openStored("Acme onboarding call",
                              {"Customer interviews", "Acme", "Q3 planning"},
                              {"Ann", "Bob", "Cleo"});
            break;
        case HeaderPreview::stepper:
            world->openStored("Daily standup", {"Standup"}, {});
            recordings = IslandMeetingRecordings{1, 3, [](int) {}};
            break;
    }
    auto model = std::make_unique<IslandMeetingSessionHeaderModel>(
        world->headerInputs(std::move(recordings)));
    world->setParent(model.get());
    if (kind == HeaderPreview::renaming) {
        model->beginRename();
        model->setName(QStringLiteral("Weekly design review, Q3"));
    }
    return model;
}

enum class SetupPreview { ownSetup, modelList };

// The Setup tab's picture: the tab's model and the notes shapes' picker under its Notes Shape
// heading, as the session panel hands them to the tab.
class MeetingSetupPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* setup READ setup CONSTANT)
    Q_PROPERTY(QObject* notesShape READ notesShape CONSTANT)

public:
    MeetingSetupPicture(MeetingSessionPreviewWorld* world,
                        std::unique_ptr<IslandMeetingSetupTabModel> setup)
        : setup_(setup.release()),
          notesShape_(new IslandMeetingNotesShapePickerModel(world->coordinator, world->settings,
                                                             this)) {
        setup_->setParent(this);
        world->setParent(this);
    }

    QObject* setup() const { return setup_; }
    QObject* notesShape() const { return notesShape_; }

private:
    IslandMeetingSetupTabModel* setup_;
    IslandMeetingNotesShapePickerModel* notesShape_;
};

std::unique_ptr<QObject> setupPreview(const platform::PlatformPorts& ports, SetupPreview kind) {
    auto* world = new MeetingSessionPreviewWorld(ports);
    RemoteModel team;
    team.id = Uuid::random();
    team.name = "Team GPU server";
    team.contextWindow = 32768;
    saveRemoteModel(world->settings, team);
    world->settings.assistantMeetingEngineID.set("remote:" + team.id.toString());
    world->settings.assistantMeetingSeriesLabel.set("Payments roadmap");
    world->openStored("Payments roadmap review", {}, {});
    world->attachInvitation();
    world->coordinator.updateMeetingSetup([](AssistantMeetingSetup& setup) {
        setup.output = AssistantMeetingOutput::minutes;
        setup.role = "Product manager on the Payments team";
        setup.background = "Kestrel checkout, the ledger migration, PCI scope.";
    });
    auto model = std::make_unique<IslandMeetingSetupTabModel>(world->setupInputs());
    if (kind == SetupPreview::modelList)
        model->toggleModelList();
    return std::make_unique<MeetingSetupPicture>(world, std::move(model));
}

}  // namespace

void registerIslandMeetingSessionViews(ViewRegistry& registry) {
    const QUrl header(
        QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingSessionHeaderPreview.qml"));
    const struct {
        const char* name;
        HeaderPreview kind;
    } previews[] = {
        {"IslandMeetingSessionHeader-renaming", HeaderPreview::renaming},
        {"IslandMeetingSessionHeader-labels", HeaderPreview::labels},
        {"IslandMeetingSessionHeader-stepper", HeaderPreview::stepper},
    };
    for (const auto& preview : previews) {
        auto added = registry.add({preview.name, header,
                                   [kind = preview.kind](const platform::PlatformPorts& ports) {
                                       return headerPreview(ports, kind);
                                   },
                                   QSize(520, 64)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    const QUrl setup(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingSetupTabPreview.qml"));
    const struct {
        const char* name;
        SetupPreview kind;
    } setups[] = {
        {"IslandMeetingSetupTab", SetupPreview::ownSetup},
        {"IslandMeetingSetupTab-modelList", SetupPreview::modelList},
    };
    for (const auto& preview : setups) {
        auto added = registry.add({preview.name, setup,
                                   [kind = preview.kind](const platform::PlatformPorts& ports) {
                                       return setupPreview(ports, kind);
                                   },
                                   QSize(460, 1180)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_meeting_session_views.moc"
