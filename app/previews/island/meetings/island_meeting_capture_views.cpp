#include "app/previews/island/meetings/island_meeting_capture_views.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "app/previews/assistant/assistant_preview_world.h"
#include "app/view_registry/preview_picture.h"
#include "core/logger.h"
#include "island/views/meetings/session/island_meeting_session_panel_factory.h"
#include "island/views/meetings/session/island_meeting_session_panel_model.h"
#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/assistant/assistant_label_target.h"
#include "settings/settings_destination.h"

namespace korvane::app {
namespace {

QUrl islandMeetingView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/") + QLatin1String(file));
}

// What a Transcript tab picture shows.
enum class MeetingTranscriptPreview { spoken, screenshots, empty };

std::unique_ptr<QObject> meetingTranscriptPreview(const platform::PlatformPorts& ports,
                                                  MeetingTranscriptPreview kind) {
    auto* world = new PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings);
    AssistantCoordinator& coordinator = world->coordinator();
    const WallTime now = ports.mainQueue.clock().now();
    using Speaker = AssistantUtterance::Speaker;
    std::vector<AssistantUtterance> lines;
    if (kind != MeetingTranscriptPreview::empty) {
        lines.push_back(AssistantUtterance::spoken(
            Speaker::them, "Let's start with the launch date. Marketing needs two weeks' notice.",
            now - std::chrono::minutes(4)));
        lines.push_back(AssistantUtterance::spoken(
            Speaker::you, "Then the twelfth works, if QA signs off on Friday.",
            now - std::chrono::minutes(3)));
        lines.push_back(
            AssistantUtterance::spoken(Speaker::them, "Agreed.", now - std::chrono::minutes(3)));
    }
    if (kind == MeetingTranscriptPreview::screenshots) {
        lines.push_back(AssistantUtterance::picture(
            {.id = Uuid::random(),
             .thumbnail = previewPicture(QColor(0x1e, 0x3c, 0x72), QColor(0x38, 0xef, 0x7d)),
             .source = AssistantScreenshot::Source::screen},
            now - std::chrono::minutes(2)));
        AssistantUtterance unsaved = AssistantUtterance::spoken(Speaker::you, "", now);
        unsaved.isScreenshotPlaceholder = true;
        lines.push_back(unsaved);
        AssistantUtterance loading = unsaved;
        loading.id = Uuid::random();
        loading.restoredScreenshotID = Uuid::random();
        lines.push_back(loading);
        coordinator.loadingScreenshotIDs.set({*loading.restoredScreenshotID});
    }
    coordinator.utterances.set(std::move(lines));
    if (kind == MeetingTranscriptPreview::spoken) {
        coordinator.captureModes.set({AssistantMode::meetingNotes});
        coordinator.refreshCaptureIndexes();
        coordinator.themVolatile.set("And the release notes could go out the");
        coordinator.youVolatile.set("Monday before");
    }
    auto model = std::make_unique<IslandMeetingTranscriptTabModel>(IslandMeetingSessionInputs{
        .coordinator = coordinator,
        .settings = world->settings,
        .screens = &ports.screens,
        .pasteboard = &ports.pasteboard,
    });
    world->setParent(model.get());
    return model;
}

// The Meetings page's navigation of a preview, owned by the view model it serves.
class MeetingNavigationPreview : public QObject {
public:
    IslandMeetingsNavigation navigation;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
};

// The four forms of the capture control, each over the tab bar of a fitting tab.
enum class CaptureControlPreview { recordingHere, recordingElsewhere, underAnotherMode, idle };

std::unique_ptr<QObject> captureControlPreview(const platform::PlatformPorts& ports,
                                               CaptureControlPreview kind,
                                               bool startedByItself = false) {
    auto* world = new PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings);
    auto* navigation = new MeetingNavigationPreview();
    AssistantCoordinator& coordinator = world->coordinator();
    const WallTime now = ports.mainQueue.clock().now();
    if (kind != CaptureControlPreview::idle)
        coordinator.utterances.set({AssistantUtterance::spoken(
            AssistantUtterance::Speaker::them, "Let's go through the launch plan.", now)});
    switch (kind) {
        case CaptureControlPreview::recordingHere:
            coordinator.captureModes.set({AssistantMode::meetingNotes});
            // The elapsed time counts on the wall clock, whatever the preview's queue says.
            coordinator.captureStartedAt.set(
                {{AssistantMode::meetingNotes,
                  std::chrono::system_clock::now() - std::chrono::seconds(754)}});
            coordinator.refreshCaptureIndexes();
            coordinator.setMicMuted(true);
            coordinator.youVolatile.set("Then we move the launch to the");
            navigation->navigation.tab.set(IslandMeetingTab::transcript);
            break;
        case CaptureControlPreview::recordingElsewhere:
            coordinator.captureModes.set({AssistantMode::meetingNotes});
            coordinator.parkedCaptureModes.set({AssistantMode::meetingNotes});
            break;
        case CaptureControlPreview::underAnotherMode:
            coordinator.captureModes.set({AssistantMode::meetingNotes});
            coordinator.mode.set(AssistantMode::liveAnswers);
            navigation->navigation.tab.set(IslandMeetingTab::setup);
            break;
        case CaptureControlPreview::idle:
            break;
    }
    auto model = std::make_unique<IslandMeetingSessionPanelModel>(
        IslandMeetingSessionInputs{
            .coordinator = coordinator,
            .settings = world->settings,
            .screens = &ports.screens,
            .pasteboard = &ports.pasteboard,
        },
        navigation->navigation,
        IslandMeetingSessionHost{.sessions = world->store(),
                                 .mainQueue = ports.mainQueue,
                                 .startedByItself = startedByItself});
    if (startedByItself)
        model->setParts(makeIslandMeetingSessionParts(
            IslandMeetingSessionInputs{.coordinator = coordinator,
                                       .settings = world->settings,
                                       .screens = &ports.screens,
                                       .pasteboard = &ports.pasteboard},
            navigation->navigation, world->store(), world->links->link<SettingsDestination>(),
            {.mainQueue = ports.mainQueue,
             .fileChooser = ports.fileChooser,
             .labelPickerTarget = navigation->labelPickerTarget}));
    world->setParent(model.get());
    navigation->setParent(model.get());
    return model;
}

}  // namespace

void registerIslandMeetingCaptureViews(ViewRegistry& registry) {
    const std::pair<const char*, MeetingTranscriptPreview> transcripts[] = {
        {"IslandMeetingTranscriptTab", MeetingTranscriptPreview::spoken},
        {"IslandMeetingTranscriptScreenshots", MeetingTranscriptPreview::screenshots},
        {"IslandMeetingTranscriptEmpty", MeetingTranscriptPreview::empty},
    };
    for (const auto& [name, kind] : transcripts)
        if (auto added = registry.add({name,
                                       islandMeetingView("IslandMeetingTranscriptTabPreview.qml"),
                                       [kind = kind](const platform::PlatformPorts& ports) {
                                           return meetingTranscriptPreview(ports, kind);
                                       },
                                       {}});
            !added)
            Logger("app", "views").error("{}", added.error().message);
    const std::pair<const char*, CaptureControlPreview> controls[] = {
        {"IslandMeetingCaptureControl-recordingHere", CaptureControlPreview::recordingHere},
        {"IslandMeetingCaptureControl-recordingElsewhere",
         CaptureControlPreview::recordingElsewhere},
        {"IslandMeetingCaptureControl-underAnotherMode", CaptureControlPreview::underAnotherMode},
        {"IslandMeetingCaptureControl-idle", CaptureControlPreview::idle},
    };
    if (auto added = registry.add(
            {"IslandMeetingSessionView",
             QUrl(QStringLiteral(
                 "qrc:/qt/qml/Korvane/Assistant/IslandMeetingSessionPanelPreview.qml")),
             [](const platform::PlatformPorts& ports) {
                 return captureControlPreview(ports, CaptureControlPreview::recordingHere, true);
             },
             QSize(460, 520)});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    for (const auto& [name, kind] : controls)
        if (auto added = registry.add({name,
                                       islandMeetingView("IslandMeetingSessionBarPreview.qml"),
                                       [kind = kind](const platform::PlatformPorts& ports) {
                                           return captureControlPreview(ports, kind);
                                       },
                                       {}});
            !added)
            Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
