#pragma once

// AssistantCoordinator: the assistant of one surface (the panel, the chat or the meetings), as a
// thin face. It owns the observable state the views read (AssistantCoordinatorState) and the
// collaborators that do the work, each in the folder of its concept with its own header and
// environment record: conversations/ (workspaces, saving, new and opened sessions, pictures),
// answering/ (runs, questions, the engine run, edits), capture/ (audio, live transcript, mute),
// meetings/ (setup, notes format, write-ups, documents) and labelling/. Each operation below hands
// over to the collaborator named beside it.
//
// The program has three, made on first use and kept for the life of the process. Main thread,
// except `micMuted()`, which the audio thread reads.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assistant/coordinator/ask_outcome.h"
#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/coordinator/assistant_coordinator_environment.h"
#include "assistant/coordinator/assistant_coordinator_kind.h"
#include "assistant/coordinator/assistant_coordinator_state.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "core/result.h"
#include "settings/settings_destination.h"

namespace korvane {

struct AssistantAnswerRequest;
struct AssistantAnswerRun;
struct AssistantAudioPipelineForTest;
struct DetachedAssistantConversation;
struct EngineActivityEvent;
struct EngineImage;
struct GenerationRequest;
struct SavedConversationContent;
struct ScreenshotTarget;
struct StreamedReply;
struct WriteUpDocumentSource;

class AssistantCoordinator : public AssistantCoordinatorControls, public AssistantCoordinatorState {
public:
    using Kind = AssistantCoordinatorKind;
    using DetachedConversation = DetachedAssistantConversation;
    using AnswerRequest = AssistantAnswerRequest;
    using AnswerRun = AssistantAnswerRun;
    using AnswerRunDone = std::function<void(Result<StreamedReply>)>;
    using AudioPipelineForTest = AssistantAudioPipelineForTest;
    using WriteUpDocumentSource = korvane::WriteUpDocumentSource;
    using ConversationContent = SavedConversationContent;

    // The program's three coordinators, as its composition root built them; read before that,
    // the program stops with a line naming the accessor.
    static AssistantCoordinator& panel();
    static AssistantCoordinator& chat();
    static AssistantCoordinator& meetings();

    // Sets every field to its start, takes the session setup of the selected template and
    // subscribes to the settings its kind follows. Starts no capture, timer or task.
    AssistantCoordinator(Kind kind, AssistantCoordinatorEnvironment environment);
    ~AssistantCoordinator() override;
    AssistantCoordinator(const AssistantCoordinator&) = delete;
    AssistantCoordinator& operator=(const AssistantCoordinator&) = delete;

    Kind kind() const { return kind_; }
    // Whether this instance owns sessions of the mode (ownedMode of its kind).
    bool handles(AssistantMode mode) const;

    // Opens the settings window at a pane and page; filled by the status-bar menu at launch.
    std::function<void(SettingsDestination)> onOpenSettings;

    // ---- Workspaces (ConversationWorkspaces).
    AssistantConversation conversation(const AssistantWorkspace& workspace) const;
    void store(AssistantConversation conversation, const AssistantWorkspace& workspace);
    AssistantMode modeOf(const AssistantWorkspace& workspace) const;
    AssistantConversation currentConversation() const;
    void showConversation(AssistantConversation conversation);
    std::optional<AssistantWorkspace> workspace(Uuid token) const;
    std::optional<AssistantWorkspace> liveWorkspace(AssistantMode mode) const;
    std::vector<std::pair<AssistantMode, AssistantWorkspace>> captureWorkspaces() const;
    void refreshCaptureIndexes();
    bool hasTranscript(AssistantMode mode) const;
    bool hasConversationContent() const;
    bool isCapturing() const;
    std::optional<AssistantWorkspace> workspaceHoldingAnswer(Uuid answerID) const;
    std::vector<AssistantWorkspace> detachedWorkspaces() const;
    std::set<Uuid> heldSessionIDs() const;
    void detachIfAnswering();

    // ---- Saving (ConversationSaver).
    void saveConversation(const AssistantWorkspace& workspace);
    AssistantSessionSetup sessionSetupIn(const AssistantWorkspace& workspace) const;
    AssistantSessionSetup sessionSetupForPrompt(const AssistantWorkspace& workspace,
                                                std::string_view engineID) const;

    // ---- Conversations changing hands (ConversationLifecycle, SavedSessionOpener).
    void switchMode(AssistantMode target) override;
    void newConversation();
    void resetConversation();
    void restoreDefaultSessionSetup();
    void unparkCapture(AssistantMode mode);
    // Brings the current mode's parked capture back on screen.
    void resumeParkedCapture();
    void dropDeletedSession(Uuid sessionID);
    void openSession(const AssistantSessionRecord& record) override;
    bool adoptDetachedConversation(const AssistantSessionRecord& record);
    static ConversationContent conversationContent(const AssistantSessionRecord& record);
    // The saved sessions the program's three coordinators hold (made on first use), or the given
    // ones in order; and a deleted session told to each of them.
    static std::set<Uuid> sessionIDsInUse();
    static void sessionDeleted(Uuid sessionID);
    static std::set<Uuid> sessionIDsInUse(const std::vector<AssistantCoordinator*>& coordinators);
    static void sessionDeleted(Uuid sessionID,
                               const std::vector<AssistantCoordinator*>& coordinators);

    // ---- Pictures (ConversationPictures).
    void captureScreen(const ScreenshotTarget& target);
    void removeScreenshot(Uuid utteranceID);
    void restoreScreenshots(const AssistantWorkspace& workspace,
                            const std::vector<AssistantUtterance>& lines);

    // ---- Runs (GenerationRuns).
    bool startGeneration(GenerationRequest request);
    // Whether the current mode has a run; stops it.
    bool isGenerating() const;
    void stopGenerating();
    std::string engineName(AssistantMode mode) const;
    void releaseDetachedIfIdle(Uuid token);
    bool isAnsweringCurrentConversation() const;
    bool isAnsweringElsewhere() const;
    std::optional<Uuid> currentAnsweringThread() const;
    std::optional<AssistantLiveProgress> currentLiveProgress() const;
    std::optional<Uuid> activeMeetingSessionID() const;

    // ---- Questions and answers (QuestionAnswering, AnswerEngineRunner, AnswerEditor).
    // The answer hot key and command: answers what was said in the current mode, or writes the
    // meeting up in meeting notes; nothing while the mode answers or with nothing to answer.
    void answerAction();
    // Answers the latest question of "Them" in the shown conversation of the current mode.
    void answer();
    AskOutcome ask(std::string_view text, const std::vector<AssistantScreenshot>& screenshots);
    void answer(std::string_view text, std::vector<EngineImage> images);
    void askFollowUp(std::string_view text, const std::optional<AssistantAnswer>& previous);
    void refine(const AssistantAnswer& answer, AssistantRefinement action);
    void askAboutLine(const AssistantUtterance& utterance);
    void generate(AnswerRequest request);
    void runAnswer(AnswerRun run, AnswerRunDone done);
    std::optional<std::int64_t> correctContextWindow(std::optional<std::int64_t> limit,
                                                     AssistantMode mode);
    void updateLiveProgress(const EngineActivityEvent& event, AssistantMode mode, Uuid token);
    void storeAgentSession(std::string sessionID, std::optional<std::string> key, Uuid token);
    void editAnswer(Uuid answerID, std::string text);
    void revertAnswer(Uuid answerID);
    static std::optional<std::string> latestQuestion(std::span<const AssistantUtterance> lines);

    // ---- Capture (LiveCapture, LiveAudioPipeline, LiveTranscript, MicrophoneMute).
    // The listen hot key: stops the current mode's capture when it runs; else starts it, the panel
    // first going from chat to live answers.
    void toggleCapture();
    void startCapture() override;
    void stopCapture(AssistantMode mode) override;
    void restartCapture(AssistantMode mode);
    void stopAudio(std::function<void()> done);
    void clearStatus(const std::string& text);
    void reportModelDownload(double fraction);
    void setVolatileText(const std::string& text, AssistantUtterance::Speaker speaker);
    void addFinalLine(const std::string& text, AssistantUtterance::Speaker speaker);
    void setMicMuted(bool muted) override;
    bool micMuted() const;
    AudioPipelineForTest audioPipelineForTest() const;
    std::size_t automaticAnswersStartedForTest() const;
    static std::string systemAudioRetryText();

    // ---- Meetings (MeetingSetupEditor, NotesFormatChoice, MeetingWriteUps, the documents).
    // No setup yet: the conversation follows the meeting settings.
    bool isMeetingSetupEmpty() const { return !meetingSetup.get().has_value(); }
    void setNotesFormat(AssistantNotesFormat format);
    void setMeetingOutput(AssistantMeetingOutput output);
    void setGuests(std::vector<std::string> guests);
    void updateMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit);
    void resetMeetingSetup();
    void saveMeetingSetupAsDefault();
    void attachCalendarEvent(const CalendarEvent& event, CalendarBinding binding);
    void detachCalendarEvent();
    void reloadCalendarAttendees();
    // Remembers calendar guests the user removed from the shown conversation, by attendee key
    // (attendeeNameKey), until the event changes or its guests are reloaded.
    void rememberRemovedCalendarAttendees(const std::set<std::string>& keys);
    void syncMeetingSetup();
    void matchCalendarAfterCapture(const AssistantWorkspace& workspace);
    // Switches to meeting notes, starts over when the shown conversation has content (or, for an
    // unscheduled meeting, a calendar event), files it under the event and starts capture.
    void startMeetingCapture() override;
    void startMeeting(const CalendarEvent& event) override;
    void startMeeting(const CalendarEvent& event, CalendarBinding binding);
    AssistantNotesFormat notesFormat(const AssistantWorkspace& workspace) const;
    void resolveNotesFormat(const AssistantWorkspace& workspace,
                            std::function<void(AssistantNotesFormat)> done);
    static std::string classificationStatusText();
    void writeNotes(AssistantMode mode, std::optional<AssistantWorkspace> workspace);
    void writeMeetingOutput(AssistantMeetingOutput output, const AssistantWorkspace& workspace);
    AssistantMeetingOutput meetingOutput(AssistantMode mode) const;
    std::int64_t passCount(AssistantMeetingOutput output) const;
    // The write-up document of the conversation on screen (conversation_documents.h).
    WriteUpDocumentSource writeUpDocumentSource(const AssistantAnswer& writeUp) const;
    static std::string writeUpDocument(const WriteUpDocumentSource& source);
    // The whole Markdown document saved for a write-up of the conversation on screen: its
    // source as above, made into the document.
    std::string markdownDocument(const AssistantAnswer& writeUp) const;
    static std::string transcriptText(std::span<const AssistantUtterance> utterances);

    // ---- Titles and labels (SessionLabeller).
    void titleSessionIfNeeded(std::optional<Uuid> sessionID);
    void toggleSessionLabel(std::string_view label);
    void reloadSessionLabels();

private:
    const Kind kind_;
    AssistantCoordinatorEnvironment environment_;
    std::vector<Subscription> cancellables_;
    // Settings callbacks and posted work hold this weakly, so they do nothing once it is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);

    // The collaborators that do the work, made in the constructor.
    struct Collaborators;
    std::unique_ptr<Collaborators> collaborators_;
};

}  // namespace korvane
