#pragma once

// ProgramRoot: the program's object graph, built in one place from the platform's ports. Each
// family of services is made here in the order its dependencies need and handed its collaborators
// through its constructor; what the rest of the program reaches by an accessor (Type::shared())
// is registered here for as long as the root lives (core/program_instance.h), so a service read
// before the root built it stops the program with a line naming it, never a stand-in.
//
// The families are built in order, each over the ones before it; a family that needs one built
// after it (the settings unload the on-device engine, the dictation coordinator shows on the
// island) reaches it through the root when it is used, and a reach before that family is built
// stops the program with a line naming it.
//
// Each family's structure sits in a private header of app/ named after what it holds
// (program_root_settings.h, program_root_text_engines.h, program_root_dictation.h,
// program_root_tools.h, program_root_meetings.h, program_root_assistant.h, program_root_island.h),
// which only the root's files include, and its constructor and the environments it is built over
// in the source beside it; program_root.cpp builds the families in order and holds the accessors.
//
// Built once in main, after the QApplication (the island's services make windows) and the ports,
// before the first launch step; kept until the process ends, since the island's ask bar and
// screenshot windows, which are never destroyed, hold on to its services. Main thread.

#include <memory>

#include "island/meetings/session/island_meeting_speech_languages.h"

namespace korvane {
class AppNotificationService;
class AppSettings;
class AssistantPanelController;
class AssistantCoordinator;
class AssistantScreenshotStore;
class AssistantSessionStore;
class AudioRecorder;
class CalendarStore;
struct ClaudeCodeServices;
class DictationIndicator;
class DesktopCameraMirrorController;
class DownloadsService;
class HistoryStore;
class IslandController;
class LlamaPolishEngine;
class MeetingNotesCapture;
class MeetingNudgeService;
class MeetingStopService;
class MermaidRenderer;
class NotificationCenter;
class ModelManager;
class PolishEngineFactory;
class PolishModelManager;
class RecordingCoordinator;
class RemindersService;
class ScreenshotCaptureService;
class SpeechAssets;
class StatsStore;
class TranscriptionService;
class UpdaterManager;
class VocabularyStore;
class WeatherStore;
class WeeklyReportService;
struct IslandRemindersDesktop;
struct IslandSettingsServices;
namespace dictation {
class InjectedTextInsertion;
class SelectionService;
class TextInjector;
}  // namespace dictation
namespace platform {
struct PlatformPorts;
class Workspace;
}  // namespace platform
namespace speech {
class SpeechServices;
}
}  // namespace korvane

namespace korvane::app {

class OnboardingWindowController;
class ProgramQmlEngines;
class ProgramWindows;

class ProgramRoot {
public:
    // Every port in `ports` and `engines` (which draw the recording HUD and the island) outlive
    // the root; `windows` show a translated selection, and the settings window a shortcut opens,
    // while they exist (they go with the application delegate, before the root).
    ProgramRoot(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                std::weak_ptr<ProgramWindows> windows);
    ~ProgramRoot();
    ProgramRoot(const ProgramRoot&) = delete;
    ProgramRoot& operator=(const ProgramRoot&) = delete;

    // For the end of the program, once its event loop has returned and its web requests have
    // been cancelled (prepareProcessExit), before the main queue and the ports go: stops the
    // speech models' downloads and waits (a few seconds at most) for the work already queued by
    // the speech-model manager, the weather, the remote text engine, the music lookups and the
    // island's screenshots and recordings, so none of it posts to a main queue that is gone or
    // uses a port after it.
    void finishBackgroundWork();

    // The program's one center of in-app notifications ("korvane.didEditSelection", ...).
    NotificationCenter& notifications();

    // The settings over the standard defaults, with the speech models' catalogue and what they
    // need of the polish models and the on-device engine.
    AppSettings& settings();

    // The on-device polish models: their downloads, the files on disk and the selected one.
    PolishModelManager& polishModels();

    // The text engines: what the `claude` tool's runs need (child processes, the home, a private
    // folder for run pictures, the main queue), the on-device engine over a queue of its own, the
    // factory of engines over it, the settings and the OpenAI-compatible and Claude Code remote
    // engines, and the polish and translation passes dictation runs through the factory.
    const ClaudeCodeServices& claudeCode();
    LlamaPolishEngine& localTextEngine();
    PolishEngineFactory& textEngines();

    // Dictation's stores and services: the transcription service and the speech-model manager
    // whose models it loads, the vocabulary, the history, the microphone recorder, the indicator
    // the island follows, the text injector with the insertion the coordinator types through, and
    // the reading of the selected text.
    TranscriptionService& transcription();
    ModelManager& speechModels();
    VocabularyStore& vocabulary();
    HistoryStore& history();
    AudioRecorder& recorder();
    DictationIndicator& dictationIndicator();
    dictation::TextInjector& textInjector();
    dictation::InjectedTextInsertion& textInsertion();
    dictation::SelectionService& selection();

    // The usage statistics, the weekly report of them and the mirror of other applications'
    // notifications.
    StatsStore& stats();
    WeeklyReportService& weeklyReport();
    AppNotificationService& appNotifications();

    // The weather store over the settings, the software-update manager (which only says that
    // updates come from the system's package manager) and the welcome window's controller.
    WeatherStore& weather();
    UpdaterManager& updater();
    OnboardingWindowController& onboarding();
    // The user's reminders (program_reminders.h), which dictation adds to and the island shows.
    RemindersService& reminders();
    // The reminders application and folder, for the island's links.
    IslandRemindersDesktop remindersDesktop(platform::Workspace& workspace);

    // The meetings: the calendar store, the meetings assistant's notes capture (one for the
    // nudge that starts it and the stop service that watches it), the nudge and the stop service.
    CalendarStore& calendar();
    MeetingNotesCapture& meetingNotesCapture();
    MeetingNudgeService& meetingNudge();
    MeetingStopService& meetingStop();

    // What the assistant and the island draw and hear with: the screen capture of conversations'
    // pictures, the diagram renderer, the speech assets and the loader of the speech languages.
    const ScreenshotCaptureService& screenCapture();
    MermaidRenderer& diagrams();
    SpeechAssets& speechAssets();
    const LoadSpeechLanguages& speechLanguages();

    // The assistant: the session pictures, the saved sessions (whose retention spares the
    // sessions the three coordinators hold open) and the coordinators of the panel, the chat and
    // the meetings, over the meeting services' calendar store.
    AssistantScreenshotStore& assistantScreenshots();
    AssistantSessionStore& assistantSessions();
    AssistantCoordinator& panelAssistant();
    AssistantCoordinator& chatAssistant();
    AssistantCoordinator& meetingsAssistant();

    // The dictation coordinator over dictation's services, the usage statistics and the text
    // engines, typing through the insertion; its translated selections show in the windows' card,
    // its reminders' receipts on the island.
    RecordingCoordinator& dictation();

    // The island over its services (the desktop ones and the product forms of the rest) and the
    // families above, its windows drawn with the island's engine, and the assistant panel that
    // the island and the shortcuts show and hide.
    IslandController& island();
    AssistantPanelController& assistantPanel();
    // The downloads service the island shows, for the settings window's Downloads page.
    DownloadsService& downloads();
    // The camera mirror on the desktop, whose refused camera leads to the settings window.
    DesktopCameraMirrorController& cameraMirror();
    // What the settings window's island pane shows and acts on: the settings, the island's
    // features, the tools' services and the desktop's acts; made on first use. The settings
    // window adds where its own rows lead.
    const IslandSettingsServices& islandSettings();

    // Last, the global shortcuts of the other features, routed through the dictation
    // coordinator's hot-key manager (app/shortcuts/program_shortcut_routes.h); they fire once
    // dictation starts and installs the key tap.

private:
    struct Settings;
    struct PolishModels;
    struct TextEngines;
    struct Dictation;
    struct Usage;
    struct Tools;
    struct Meetings;
    struct Media;
    struct Assistant;
    struct Recording;
    struct Island;
    struct Shortcuts;
    // The speech package's services (the model registry, the hub session, the model array pool
    // and the host-line reporter) over the program's folders and host facts, installed as the
    // package's environment for the root's life. First: the engines of the families below use
    // them.
    std::unique_ptr<speech::SpeechServices> speech_;
    // The program's in-app notifications, which every family below may post and observe.
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<PolishModels> polishModels_;
    std::unique_ptr<TextEngines> textEngines_;
    std::unique_ptr<Dictation> dictation_;
    std::unique_ptr<Usage> usage_;
    std::unique_ptr<Tools> tools_;
    std::unique_ptr<Meetings> meetings_;
    std::unique_ptr<Media> media_;
    std::unique_ptr<Assistant> assistant_;
    std::unique_ptr<Recording> recording_;
    std::unique_ptr<Island> island_;
    std::unique_ptr<Shortcuts> shortcuts_;
    std::unique_ptr<IslandSettingsServices> islandSettings_;
    const platform::PlatformPorts& ports_;
};

}  // namespace korvane::app
