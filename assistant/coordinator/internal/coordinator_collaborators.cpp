// The making of an assistant coordinator's collaborators: each gets the environment record of
// its own concept, over the face's fields, the coordinator's environment and the collaborators
// made before it.

#include "assistant/coordinator/internal/coordinator_collaborators.h"

#include "core/scheduling/scheduler.h"
#include "settings/app_settings.h"

namespace korvane {

AssistantCoordinator::Collaborators::Collaborators(AssistantCoordinator& face) {
    AppSettings& settings = face.environment_.settings;
    Scheduler& mainQueue = face.environment_.mainQueue;

    workspaces = std::make_unique<ConversationWorkspaces>(ConversationWorkspacesEnvironment{
        .mode = face.mode,
        .utterances = face.utterances,
        .answers = face.answers,
        .activeSessionID = face.activeSessionID,
        .sessionLabels = face.sessionLabels,
        .calendarEvent = face.calendarEvent,
        .meetingSetup = face.meetingSetup,
        .youVolatile = face.youVolatile,
        .themVolatile = face.themVolatile,
        .statusMessage = face.statusMessage,
        .sessionSetup = face.sessionSetup,
        .captureModes = face.captureModes,
        .parkedCaptureModes = face.parkedCaptureModes,
        .capturingSessionIDs = face.capturingSessionIDs,
        .answeringTokens = face.answeringTokens,
    });
    saver = std::make_unique<ConversationSaver>(ConversationSaverEnvironment{
        .settings = settings,
        .sessions = face.environment_.sessions,
        .screenshots = face.environment_.screenshots,
        .workspaces = *workspaces,
        .sessionSetup = face.sessionSetup,
    });
    labeller = std::make_unique<SessionLabeller>(SessionLabellerEnvironment{
        .settings = settings,
        .sessions = face.environment_.sessions,
        .titleSession = face.environment_.titleSession,
        .summarizingSessions = face.summarizingSessions,
        .sessionLabels = face.sessionLabels,
        .activeSessionID = face.activeSessionID,
    });
    runs = std::make_unique<GenerationRuns>(GenerationRunsEnvironment{
        .mainQueue = mainQueue,
        .workspaces = *workspaces,
        .saver = *saver,
        .labeller = *labeller,
        .engineName = face.environment_.engineName,
        .mode = face.mode,
        .answering = face.answering,
        .answeringThreads = face.answeringThreads,
        .answeringTokens = face.answeringTokens,
        .liveProgress = face.liveProgress,
        .statusMessage = face.statusMessage,
        .answerFailed = face.answerFailed,
        .meetingWrittenUp = face.meetingWrittenUp,
        // A question asked while the run went on is answered once it has ended.
        .afterRun = [this](AssistantMode ended,
                           Uuid token) { transcript->answerPendingQuestion(ended, token); },
    });
    runner = std::make_unique<AnswerEngineRunner>(AnswerEngineRunnerEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .makeEngine = face.environment_.makeEngine,
        .workspaces = *workspaces,
        .liveProgress = face.liveProgress,
    });
    answering = std::make_unique<QuestionAnswering>(QuestionAnsweringEnvironment{
        .kind = face.kind_,
        .mainQueue = mainQueue,
        .settings = settings,
        .makeEngine = face.environment_.makeEngine,
        .workspaces = *workspaces,
        .saver = *saver,
        .runs = *runs,
        .runner = *runner,
        .mode = face.mode,
        .utterances = face.utterances,
        .answering = face.answering,
        .statusMessage = face.statusMessage,
    });
    editor = std::make_unique<AnswerEditor>(AnswerEditorEnvironment{
        .mainQueue = mainQueue,
        .workspaces = *workspaces,
        .saver = *saver,
    });
    meetingSetupEditor = std::make_unique<MeetingSetupEditor>(MeetingSetupEditorEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .sessions = face.environment_.sessions,
        .calendar = face.environment_.calendar,
        .workspaces = *workspaces,
        .mode = face.mode,
        .meetingSetup = face.meetingSetup,
        .calendarEvent = face.calendarEvent,
        .activeSessionID = face.activeSessionID,
    });
    notesFormat = std::make_unique<NotesFormatChoice>(NotesFormatChoiceEnvironment{
        .settings = settings,
        .sessions = face.environment_.sessions,
        .workspaces = *workspaces,
        .classifyNotesFormat = face.environment_.classifyNotesFormat,
        .statusMessage = face.statusMessage,
    });
    writeUps = std::make_unique<MeetingWriteUps>(MeetingWriteUpsEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .makeEngine = face.environment_.makeEngine,
        .workspaces = *workspaces,
        .saver = *saver,
        .notesFormat = *notesFormat,
        .runs = *runs,
        .answering = face.answering,
        .statusMessage = face.statusMessage,
    });
    // The chat starts muted; the live surfaces listen to the microphone.
    microphoneMute = std::make_unique<MicrophoneMute>(
        MicrophoneMuteEnvironment{.isMicMuted = face.isMicMuted, .youVolatile = face.youVolatile},
        face.mode.get() == AssistantMode::chat);
    transcript = std::make_unique<LiveTranscript>(LiveTranscriptEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .workspaces = *workspaces,
        .saver = *saver,
        .answering = *answering,
        .isMicMuted = face.isMicMuted,
        .answeringModes = face.answering,
        .youVolatile = face.youVolatile,
        .themVolatile = face.themVolatile,
    });
    pipeline = std::make_unique<LiveAudioPipeline>(LiveAudioPipelineEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .audioDevices = face.environment_.audioDevices,
        .makeMicrophone = face.environment_.makeMicrophone,
        .makeSystemTap = face.environment_.makeSystemTap,
        .makeTranscriber = face.environment_.makeTranscriber,
        .mediaClock = face.environment_.mediaClock,
        .microphoneMute = *microphoneMute,
        .transcript = *transcript,
        .captureModes = face.captureModes,
        .statusMessage = face.statusMessage,
        .youVolatile = face.youVolatile,
        .themVolatile = face.themVolatile,
    });
    lifecycle = std::make_unique<ConversationLifecycle>(ConversationLifecycleEnvironment{
        .kind = face.kind_,
        .settings = settings,
        .workspaces = *workspaces,
        .saver = *saver,
        .labeller = *labeller,
        .runs = *runs,
        .microphoneMute = *microphoneMute,
        .mode = face.mode,
        .sessionSetup = face.sessionSetup,
        .captureModes = face.captureModes,
        .activeSessionID = face.activeSessionID,
        .youVolatile = face.youVolatile,
        .themVolatile = face.themVolatile,
        .statusMessage = face.statusMessage,
    });
    capture = std::make_unique<LiveCapture>(LiveCaptureEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .speechAssets = face.environment_.speechAssets,
        .requestMicrophoneAccess = face.environment_.requestMicrophoneAccess,
        .pipeline = *pipeline,
        .workspaces = *workspaces,
        .saver = *saver,
        .labeller = *labeller,
        .lifecycle = *lifecycle,
        .meetingSetup = *meetingSetupEditor,
        .writeUps = *writeUps,
        .mode = face.mode,
        .captureModes = face.captureModes,
        .captureStartedAt = face.captureStartedAt,
        .statusMessage = face.statusMessage,
        .youVolatile = face.youVolatile,
        .themVolatile = face.themVolatile,
    });
    pictures = std::make_unique<ConversationPictures>(ConversationPicturesEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .screenshots = face.environment_.screenshots,
        .sessions = face.environment_.sessions,
        .screenCapture = face.environment_.screenCapture,
        .workspaces = *workspaces,
        .saver = *saver,
        .lifecycle = *lifecycle,
        .mode = face.mode,
        .utterances = face.utterances,
        .activeSessionID = face.activeSessionID,
        .isCapturingScreen = face.isCapturingScreen,
        .loadingScreenshotIDs = face.loadingScreenshotIDs,
        .statusMessage = face.statusMessage,
    });
    opener = std::make_unique<SavedSessionOpener>(SavedSessionOpenerEnvironment{
        .kind = face.kind_,
        .workspaces = *workspaces,
        .saver = *saver,
        .labeller = *labeller,
        .lifecycle = *lifecycle,
        .pictures = *pictures,
        .mode = face.mode,
        .sessionSetup = face.sessionSetup,
        .captureModes = face.captureModes,
        .activeSessionID = face.activeSessionID,
    });
}

}  // namespace korvane
