#pragma once

// AssistantCoordinator: the assistant's state machine for one surface (the panel, the chat or
// the meetings): it captures the microphone and the system audio, keeps the live transcript and
// the answers of the conversation on screen, holds the other conversations of its modes (stashed,
// parked while capturing, detached), runs answers and meeting write-ups through an engine, and
// saves every conversation with content as a session. Views read its observable fields; every
// asynchronous job finds its conversation again by workspace or token when it finishes.
//
// The program has three, made on first use and kept for the life of the process. Each Part of the
// work lives in its own source file beside this one; this header declares them all.
//
// Main thread, except `micMuted()`, which the audio thread reads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assistant/ask_outcome.h"
#include "assistant/assistant_coordinator_controls.h"
#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/assistant_coordinator_environment.h"
#include "assistant/coordinator/assistant_coordinator_kind.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "assistant/coordinator/generation_request.h"
#include "assistant/prompts/answer_prompts.h"
#include "core/cancellation.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/polish/streaming_engine.h"
#include "meetings/calendar_event_snapshot.h"
#include "settings/assistant_meeting_output.h"
#include "settings/assistant_notes_format.h"
#include "settings/settings_destination.h"

namespace korvane {

class AssistantSampleStream;
class AssistantTranscriber;
class AudioCaptureEngine;
class AudioSessionQueue;
struct AssistantTemplate;
struct ScreenshotTarget;
class EchoGate;
class SystemAudioTapEngine;

class AssistantCoordinator : public AssistantCoordinatorControls {
public:
    using Kind = AssistantCoordinatorKind;

    // A conversation held beside the one on screen, with the mode it belongs to.
    struct DetachedConversation {
        AssistantMode mode = AssistantMode::liveAnswers;
        AssistantConversation conversation;
    };

    // Made on first use over the installed environment (else the platform's) and kept for the
    // life of the process.
    static AssistantCoordinator& panel();
    static AssistantCoordinator& chat();
    static AssistantCoordinator& meetings();
    static void installSharedEnvironment(std::function<AssistantCoordinatorEnvironment()> make);

    // Sets every field to its start, takes the session setup of the selected template and
    // subscribes to the settings its kind follows. Starts no capture, timer or task.
    AssistantCoordinator(Kind kind, AssistantCoordinatorEnvironment environment);
    ~AssistantCoordinator() override;
    AssistantCoordinator(const AssistantCoordinator&) = delete;
    AssistantCoordinator& operator=(const AssistantCoordinator&) = delete;

    Kind kind() const { return kind_; }
    // Whether this instance owns sessions of the mode: the panel live answers, the chat chat,
    // the meetings meeting notes.
    bool handles(AssistantMode mode) const;

    // The running answer of the current mode belongs to the conversation on screen.
    bool isAnsweringCurrentConversation() const;
    // The current mode is busy with a conversation that is not on screen.
    bool isAnsweringElsewhere() const;
    std::optional<Uuid> currentAnsweringThread() const;
    // What the running answer of the conversation on screen shows: a retry note or an activity
    // with everything, else its text alone when there is any.
    std::optional<AssistantLiveProgress> currentLiveProgress() const;

    // Opens the settings window at a pane and page; filled by the status-bar menu at launch.
    std::function<void(SettingsDestination)> onOpenSettings;

    // Observable state read by the views. `captureModes`, `isMicMuted` and `meetingWrittenUp`
    // come from the controls.
    Observable<AssistantMode> mode;
    Observable<std::map<AssistantMode, WallTime>> captureStartedAt;
    Observable<std::vector<AssistantUtterance>> utterances;
    Observable<std::string> youVolatile;
    Observable<std::string> themVolatile;
    Observable<std::vector<AssistantAnswer>> answers;
    Observable<std::set<AssistantMode>> answering;
    Observable<std::map<AssistantMode, Uuid>> answeringThreads;
    Observable<std::map<AssistantMode, Uuid>> answeringTokens;
    Observable<std::map<AssistantMode, AssistantLiveProgress>> liveProgress;
    Observable<bool> isCapturingScreen{false};
    Observable<std::set<Uuid>> loadingScreenshotIDs;
    Observable<std::optional<std::string>> statusMessage;
    // Each answer run that failed, announced once as it ends (assigned, so that the same error
    // twice is told twice): the engine's error, whose message is fit to show. Stops and runs of
    // conversations that are gone are not announced.
    Observable<std::optional<Error>> answerFailed;
    Observable<AssistantSessionSetup> sessionSetup;
    Observable<std::set<AssistantMode>> parkedCaptureModes;
    Observable<std::set<Uuid>> capturingSessionIDs;
    Observable<std::optional<Uuid>> activeSessionID;
    Observable<std::vector<std::string>> sessionLabels;
    Observable<std::optional<CalendarEventSnapshot>> calendarEvent;
    Observable<std::optional<AssistantMeetingSetup>> meetingSetup;
    Observable<std::set<Uuid>> summarizingSessions;

    // ---- Workspaces: where each conversation lives and how it is found again.

    // A copy of the conversation of the workspace; the empty conversation when there is none.
    AssistantConversation conversation(const AssistantWorkspace& workspace) const;
    // Writes the conversation back into its workspace: the shown fields, the stash entry, or a
    // parked or detached entry that still exists (else nothing).
    void store(AssistantConversation conversation, const AssistantWorkspace& workspace);
    AssistantMode modeOf(const AssistantWorkspace& workspace) const;
    // The shown conversation, `parkedSetup` absent.
    AssistantConversation currentConversation() const;
    // Makes the conversation the shown one of the current mode and clears the volatile texts and
    // the status line.
    void showConversation(AssistantConversation conversation);
    // Where the conversation with this token lives now; none when it is gone.
    std::optional<AssistantWorkspace> workspace(Uuid token) const;
    // Where a capturing mode's lines go: its parked conversation, else its shown or stashed one.
    std::optional<AssistantWorkspace> liveWorkspace(AssistantMode mode) const;
    // The capturing modes, in raw-value order, with their workspaces.
    std::vector<std::pair<AssistantMode, AssistantWorkspace>> captureWorkspaces() const;
    // Recomputes `parkedCaptureModes` and `capturingSessionIDs`, announcing only changes.
    void refreshCaptureIndexes();
    bool hasTranscript(AssistantMode mode) const;
    bool hasConversationContent() const;
    bool isCapturing() const;
    // The session a running meeting write-up (not a follow-up) belongs to.
    std::optional<Uuid> activeMeetingSessionID() const;
    // Brings the panel back to live answers; other targets and other kinds change nothing.
    void switchMode(AssistantMode target) override;
    void setMicMuted(bool muted) override;
    // The mute as the audio thread reads it.
    bool micMuted() const;

    // ---- Saving conversations as sessions.

    // Hands the conversation of the workspace to the session store when it has content, giving
    // it a session id, start date, default labels and meeting setup at its first save.
    void saveConversation(const AssistantWorkspace& workspace);
    // The session setup a workspace's conversation is saved and prompted with.
    AssistantSessionSetup sessionSetupIn(const AssistantWorkspace& workspace) const;

    // ---- Capture.

    // Restarts the mode's capture in its new language; nothing unless audio runs and was started
    // by that mode.
    void restartCapture(AssistantMode mode);
    void startCapture() override;
    void stopCapture(AssistantMode mode) override;
    void startMeetingCapture() override;
    void startMeeting(const CalendarEvent& event) override;

    // ---- Saved sessions.

    void openSession(const AssistantSessionRecord& record) override;

    // ---- Notes format.

    // The format the workspace's notes use: the chosen one, else the detected one, else meeting.
    AssistantNotesFormat notesFormat(const AssistantWorkspace& workspace) const;
    // The concrete format of the notes about to be written: on automatic, detected once by the
    // engine and remembered in the conversation's meeting setup and saved session. `done` runs
    // on the main queue.
    void resolveNotesFormat(const AssistantWorkspace& workspace,
                            std::function<void(AssistantNotesFormat)> done);
    // The status line while the engine is asked what kind of session it is.
    static std::string classificationStatusText();

    // ---- Capture start.

    // The listen hot key: stops the current mode's capture when it runs; else starts it, the panel
    // first going from chat to live answers.
    void toggleCapture();
    // Removes the status line only while it still shows `text` (a later text stays).
    void clearStatus(const std::string& text);
    // A speech-model download's progress, 0 to 1, from any thread: shown while the download text
    // is still the status line.
    void reportModelDownload(double fraction);

    // ---- System-audio tap arming.

    // The status line while the system audio delivers nothing after three attempts.
    static std::string systemAudioRetryText();

    // ---- Capture restart and audio teardown.

    // Takes the whole audio pipeline down in a fixed order (tap arming, callbacks, tap and
    // microphone, streams, transcribers) and forgets the capture language and volatile texts;
    // `done` runs on the main queue when all of it has ended.
    void stopAudio(std::function<void()> done);

    // What of the audio pipeline exists now.
    struct AudioPipelineForTest {
        bool micTranscriber = false;
        bool systemTranscriber = false;
        bool micStream = false;
        bool systemStream = false;
        bool tapArmTask = false;
        std::optional<std::string> captureLanguage;
        std::optional<AssistantMode> captureLanguageOwner;
    };
    AudioPipelineForTest audioPipelineForTest() const;

    // ---- Live transcript lines.

    // A side's text still being spoken; shown only while the current mode captures in the
    // foreground, and for "You" only while the microphone is not muted.
    void setVolatileText(const std::string& text, AssistantUtterance::Speaker speaker);
    // A side's settled text: a new line in every capturing conversation, unless it echoes the
    // other side; each is saved, and a question of "Them" in live answers may start an answer.
    void addFinalLine(const std::string& text, AssistantUtterance::Speaker speaker);
    // The newest line of "Them" with a question mark, else the newest line of "Them"; none
    // without one. Pictures and empty lines do not count.
    static std::optional<std::string> latestQuestion(std::span<const AssistantUtterance> lines);

    // ---- Write-up document and transcript text.

    // What the document of one meeting write-up is made of.
    struct WriteUpDocumentSource {
        AssistantMeetingOutput output = AssistantMeetingOutput::notes;
        std::string body{};
        std::string writer{};        // the engine that wrote it
        std::string participants{};  // the meeting's guests as one text
        std::optional<WallTime> recordingStart{};
        std::optional<WallTime> recordingEnd{};
        std::optional<CalendarEventSnapshot> calendarEvent{};
        bool edited = false;
        WallTime now{};  // dates a document that has no recording dates
    };
    // The source of a write-up of the conversation on screen: its lines' first and last dates,
    // the guests of its meeting setup (else of the meeting settings) and its calendar event.
    WriteUpDocumentSource writeUpDocumentSource(const AssistantAnswer& writeUp) const;
    // The Markdown document saved or copied for a write-up: a title line with the output and
    // the day, header lines on the meeting and the recording, then the write-up's text.
    static std::string writeUpDocument(const WriteUpDocumentSource& source);
    // The plain-text transcript: one document line per utterance, in order.
    static std::string transcriptText(std::span<const AssistantUtterance> utterances);

    // ---- Generation run and publication.

    // Starts one answer or write-up run: refused (false) while the request's mode runs one.
    // Otherwise marks the mode running for the request's conversation and thread, clears the
    // status line and starts the producer. The run appends the text as a new answer to the
    // conversation that holds the token and saves it, or says why there is none; either way it
    // then clears the mode's running state and releases a detached conversation no run needs.
    bool startGeneration(GenerationRequest request);
    // Whether the current mode has a run.
    bool isGenerating() const;
    // The display name of the engine that serves the mode now, as its new answers carry it;
    // empty when the environment names no engines.
    std::string engineName(AssistantMode mode) const;
    // Stops the current mode's run; the run itself clears the running state.
    void stopGenerating();
    // Starts the titling job of a saved session that has no title yet and is worth one.
    void titleSessionIfNeeded(std::optional<Uuid> sessionID);
    // Saves and drops the detached conversation of this token when no run works for it.
    void releaseDetachedIfIdle(Uuid token);
    // Automatic answers that finished runs started for questions asked while they ran.
    std::size_t automaticAnswersStartedForTest() const { return automaticAnswersStarted_; }

    // ---- New conversation.

    // Saves the shown conversation, keeps it aside (detached) while a run still works for it, and
    // shows an empty one with a new token; capture goes on into the new one. The old session may
    // get its title now.
    void newConversation();
    // Sets the shown conversation aside as detached when a run works for it and it is not yet.
    void detachIfAnswering();
    // Replaces the shown conversation by an empty one with a new token; saves nothing.
    void resetConversation();
    // Goes back to the selected template's setup when the setup came from an opened session.
    void restoreDefaultSessionSetup();
    // The saved sessions the program's three coordinators hold; creates them on first use.
    static std::set<Uuid> sessionIDsInUse();
    // Tells the program's three coordinators, panel, chat and meetings, of a deleted session.
    static void sessionDeleted(Uuid sessionID);
    // The same over the given coordinators, in order.
    static std::set<Uuid> sessionIDsInUse(const std::vector<AssistantCoordinator*>& coordinators);
    static void sessionDeleted(Uuid sessionID,
                               const std::vector<AssistantCoordinator*>& coordinators);

    // ---- Saved sessions held and deleted.

    // The sessions of the shown, stashed, parked, detached and capturing conversations.
    std::set<Uuid> heldSessionIDs() const;
    // A saved session was deleted: the shown conversation of it is emptied without saving, and
    // detached ones are dropped, their runs stopped.
    void dropDeletedSession(Uuid sessionID);

    // ---- Editing answers and removing pictures.

    // Changes an answer's text in whichever conversation holds it, keeping the engine's text
    // beside it; a blank text changes nothing. Saved when the answer changed.
    void editAnswer(Uuid answerID, std::string text);
    // Puts the engine's text back into an edited answer.
    void revertAnswer(Uuid answerID);
    // The first conversation holding the answer: the modes' shown or stashed ones (live answers,
    // meeting notes, chat), their parked captures, then the detached ones.
    std::optional<AssistantWorkspace> workspaceHoldingAnswer(Uuid answerID) const;
    std::vector<AssistantWorkspace> detachedWorkspaces() const;
    // Takes a picture out of the shown conversation and deletes its stored file; a saved
    // conversation left with nothing is deleted as a session and emptied.
    void removeScreenshot(Uuid utteranceID);

    // ---- Answer prompt material.

    // The session setup of the workspace as a prompt for the engine `engineID` may carry it:
    // without calendar names when the engine is remote and the user keeps them on this computer.
    AssistantSessionSetup sessionSetupForPrompt(const AssistantWorkspace& workspace,
                                                std::string_view engineID) const;

    // ---- Engine run and context-window retry.

    // One answer run as it began: copies of the request and of the conversation, so that what
    // changes meanwhile does not change the run.
    struct AnswerRun {
        AssistantMode mode = AssistantMode::chat;
        std::string engineID;
        std::string replyLanguage;  // the prompt name of the mode's language
        AssistantSessionSetup setup;
        std::optional<AssistantAnswer::Origin> origin;
        std::optional<std::string> earlierAnswer;
        std::optional<std::string> instruction;
        LiveAnswerTarget picked;
        std::vector<EngineImage> images;
        std::int64_t budget = 0;  // the transcript's budget, in estimated tokens
        Uuid token;               // of the conversation that asked
        std::vector<AssistantUtterance> utterances;
        std::vector<AssistantAnswer> answers;
        // What the agent session has not received yet, and whether its mark is still valid.
        std::vector<AssistantUtterance> utterancesSinceMark;
        bool markValid = true;
        std::vector<AssistantAnswer> answersSinceMark;
        std::optional<std::string> resume;      // the agent session to continue
        std::optional<std::string> sessionKey;  // what a new agent session is kept under
        CancellationToken cancellation;         // the stop command

        // A plain answer: neither a rewrite or follow-up instruction nor a pick.
        bool isPlain() const;
    };
    using AnswerRunDone = std::function<void(Result<StreamedReply>)>;

    // Runs the engine of the run's slot and hands its reply (with the agent session id of a
    // streamed run) or its error to `done` on the main queue. A prompt the engine rejects as too
    // long is run once more with a smaller transcript budget, after correcting the stored window
    // of a remote model. Keeps the agent session of a streamed plain answer; shows streamed
    // progress in `liveProgress`.
    void runAnswer(AnswerRun run, AnswerRunDone done);
    // The stored window of the mode's remote model corrected after a rejection that reported
    // `limit` (or none), and the transcript budget that fits it; none when no correction applies
    // (not a remote model, the model is gone, or the window is already that).
    std::optional<std::int64_t> correctContextWindow(std::optional<std::int64_t> limit,
                                                     AssistantMode mode);
    // Shows a streamed event in the mode's `liveProgress` while the conversation with the token
    // exists.
    void updateLiveProgress(const EngineActivityEvent& event, AssistantMode mode, Uuid token);
    // Keeps the agent session a streamed run reported in the conversation with the token.
    void storeAgentSession(std::string sessionID, std::optional<std::string> key, Uuid token);

    // ---- Meeting setup and calendar event.

    // No setup yet: the conversation follows the meeting settings.
    bool isMeetingSetupEmpty() const { return !meetingSetup.get().has_value(); }
    // Field edits of the setup (the settings' defaults when there is none yet). An edit that
    // changes nothing on an existing setup does nothing; otherwise the setup is copied into the
    // shown conversation and, once it is saved, into its session.
    void setNotesFormat(AssistantNotesFormat format);
    void setMeetingOutput(AssistantMeetingOutput output);
    // Replaces the guest names; whether they came from the calendar stays as it was.
    void setGuests(std::vector<std::string> guests);
    void updateMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit);
    // Back to no setup (the settings' defaults), in the conversation and its session.
    void resetMeetingSetup();
    // Stores the setup as the meeting settings, without the detected format or calendar facts.
    void saveMeetingSetupAsDefault();
    // Files the shown conversation under the event (a snapshot taken now) and takes its guests
    // when it names any.
    void attachCalendarEvent(const CalendarEvent& event, CalendarBinding binding);
    // Unfiles it; the guest names stay, no longer marked as the calendar's.
    void detachCalendarEvent();
    // Takes the attached event's guests again, names the user removed included.
    void reloadCalendarAttendees();
    // Copies the calendar event, the setup and the removed guests into the shown conversation.
    void syncMeetingSetup();
    // Switches to meeting notes, starts over when the shown conversation has content, files it
    // under the event and starts capture.
    void startMeeting(const CalendarEvent& event, CalendarBinding binding);

    // ---- Answer and screenshot actions.

    // The answer hot key and command: answers what was said in the current mode, or writes the
    // meeting up in meeting notes; nothing while the mode answers or with nothing to answer.
    void answerAction();
    // Answers the latest question of "Them" in the shown conversation of the current mode.
    void answer();
    // Adds a picture of the target to the conversation shown when it arrives; refused with a
    // status text when the mode's engine is the on-device one, ignored while one is under way.
    void captureScreen(const ScreenshotTarget& target);
    // The write-up a mode's meeting gets: its setup's output, else the settings' default.
    AssistantMeetingOutput meetingOutput(AssistantMode mode) const;

    // ---- Meeting write-ups.

    // Writes notes of the mode's conversation (none: its shown one): its transcript as it is now,
    // cut into parts that fit the meeting engine's window (the most recent twelve when there are
    // more), read part by part and merged by the notes job. Nothing while the mode runs a write-up
    // or an answer; "Nothing has been said yet." when there is nothing to read.
    void writeNotes(AssistantMode mode, std::optional<AssistantWorkspace> workspace);
    // Writes minutes, a cleaned-up transcript or chapters of the meeting in the workspace, one
    // engine run per part, the replies joined. Nothing while meeting notes runs.
    void writeMeetingOutput(AssistantMeetingOutput output, const AssistantWorkspace& workspace);
    // How many engine passes a write-up of the shown meeting would take now: its parts, and one
    // merge for notes of two or more parts; 0 without utterances.
    std::int64_t passCount(AssistantMeetingOutput output) const;

    // ---- Session titling and labels.

    // Adds the label to the shown session, or removes the label it names (compared tidied, composed
    // and case-folded); at most three. Stored when the session is saved. A label that tidies to
    // nothing does nothing.
    void toggleSessionLabel(std::string_view label);
    // Takes the shown session's stored labels again when they differ from the shown ones.
    void reloadSessionLabels();

    // ---- Capture stop.

    // Brings the mode's parked capture back as the conversation of its mode, after saving the
    // conversation shown (or stashed) in its place; a run still writing for that one keeps it
    // aside, detached.
    void unparkCapture(AssistantMode mode);
    // Files a finished meeting recording of the workspace under the calendar meeting it matches,
    // or records the meeting as a suggestion on its saved session.
    void matchCalendarAfterCapture(const AssistantWorkspace& workspace);

    // ---- Opening a saved session.

    // The transcript and answers a saved session opens with: new line ids, pictures as
    // placeholders of their stored files, answers with their saved ids.
    struct ConversationContent {
        std::vector<AssistantUtterance> utterances;
        std::vector<AssistantAnswer> answers;
    };
    static ConversationContent conversationContent(const AssistantSessionRecord& record);
    // Shows the detached copy of the session in the current mode, keeping its token so that a
    // run still writing for it lands in view; false when there is none.
    bool adoptDetachedConversation(const AssistantSessionRecord& record);
    // Loads the stored pictures of the placeholders among `lines` and puts them into the
    // workspace's conversation as it is when they have loaded; returns at once.
    void restoreScreenshots(const AssistantWorkspace& workspace,
                            const std::vector<AssistantUtterance>& lines);
    // Brings the current mode's parked capture back on screen.
    void resumeParkedCapture();

    // ---- Asking and answering.

    // One answer run asked for; an absent field is not asked for.
    struct AnswerRequest {
        // The mode whose slot answers.
        AssistantMode mode = AssistantMode::chat;
        // Where the asking conversation lives; absent: the mode's shown (or stashed) one.
        std::optional<AssistantWorkspace> workspace{};
        std::optional<AssistantAnswer::Origin> origin{};
        // The answer being rewritten or followed up.
        std::optional<std::string> earlierAnswer{};
        // The request of a rewrite or follow-up.
        std::optional<std::string> instruction{};
        // A transcript line or picture the user picked; nothing for every other request.
        LiveAnswerTarget picked{};
        // The pictures to send; absent: the run picks them (none for the on-device engine, else
        // the conversation's newest).
        std::optional<std::vector<EngineImage>> images{};
        std::optional<std::string> question{};
        std::optional<Uuid> threadID{};
    };

    // The ask bar's text and pictures, asked in the chat: each picture joins the conversation,
    // then the text (or a question about the pictures) is answered. Ignored when there is nothing
    // to send or this is not the chat in chat mode; busy while the chat answers.
    AskOutcome ask(std::string_view text, const std::vector<AssistantScreenshot>& screenshots);
    // A typed question in the current mode: added as the user's line, saved and answered; dropped
    // while the mode answers or when blank.
    void answer(std::string_view text, std::vector<EngineImage> images);
    // A follow-up under an answer (or about the conversation without one), in its thread.
    void askFollowUp(std::string_view text, const std::optional<AssistantAnswer>& previous);
    // Rewrites an answer by one of the rewrite actions, in its thread.
    void refine(const AssistantAnswer& answer, AssistantRefinement action);
    // Answers a transcript line the user picked; nothing for a blank line.
    void askAboutLine(const AssistantUtterance& utterance);
    // Starts one answer run unless the request's mode runs one: works out the engine, the
    // pictures, the transcript budget and whether the agent session may go on, marks the mode
    // answering and runs the engine. The answer lands in the asking conversation wherever it
    // lives then. With nothing said and nothing to rewrite, says so and starts nothing.
    void generate(AnswerRequest request);

private:
    // The speech language of the running audio and the mode that started it.
    struct CaptureLanguage {
        std::string code;
        AssistantMode owner = AssistantMode::liveAnswers;
    };

    void followSelectedTemplate(const std::vector<AssistantTemplate>& templates,
                                const std::string& templateID);
    void fillSessionLabels(AssistantConversation& conversation, AssistantMode mode) const;

    // The conversation's meeting setup, else the one the meeting settings make.
    AssistantMeetingSetup meetingSetupIn(const AssistantConversation& conversation) const;
    void rememberDetectedFormat(const AssistantWorkspace& workspace, AssistantNotesFormat format);

    const Kind kind_;
    AssistantCoordinatorEnvironment environment_;
    Logger log_{"app.korvane", "AssistantCoordinator"};
    std::vector<Subscription> cancellables_;
    // Settings callbacks and posted work hold this weakly, so they do nothing once it is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);

    // The microphone mute for the audio thread, written together with `isMicMuted`.
    mutable std::mutex micMutedLock_;
    bool micMutedFlag_ = true;

    // Capture machinery, made once and reused for every capture.
    std::unique_ptr<AudioCaptureEngine> micEngine_;
    std::unique_ptr<SystemAudioTapEngine> systemTap_;
    std::unique_ptr<EchoGate> echoGate_;
    std::unique_ptr<AudioSessionQueue> audioSession_;
    std::set<AssistantMode> starting_;
    std::optional<CaptureLanguage> captureLanguage_;

    // The other conversations of this instance.
    std::map<AssistantMode, AssistantConversation> stash_;
    std::map<AssistantMode, AssistantConversation> parkedCaptures_;
    std::map<Uuid, DetachedConversation> detached_;

    // The shown conversation's fields that are not observable.
    Uuid conversationToken_ = Uuid::random();
    std::optional<WallTime> sessionStartedAt_;
    std::optional<std::string> sessionTemplateName_;
    std::set<std::string> calendarAttendeesRemoved_;
    bool setupCameFromOpenedSession_ = false;
    bool pendingAutoAnswer_ = false;
    std::int64_t notesUtteranceCount_ = 0;
    std::optional<std::string> agentSession_;
    std::optional<std::string> agentSessionKey_;
    AssistantDeliveryMark agentDelivery_;

    // ---- Capture start.

    // Marks the mode as starting and queues its start behind everything queued before it.
    void queueCaptureStart(AssistantMode mode);
    void beginCapture(AssistantMode mode, std::function<void()> done);
    // The mode captures from now on.
    void markCapturing(AssistantMode mode);
    void joinCapture(AssistantMode mode, const std::string& code, AssistantMode owner);
    // `done` tells whether the audio runs afterwards.
    void startAudio(AssistantMode mode, std::function<void(bool running)> done);
    void startAudioInLanguage(AssistantMode mode, const std::string& language,
                              std::function<void(bool running)> done);
    void wireTranscription(const std::string& language);
    std::shared_ptr<AssistantTranscriber> micTranscriber_;
    std::shared_ptr<AssistantTranscriber> systemTranscriber_;
    std::shared_ptr<AssistantSampleStream> micStream_;
    std::shared_ptr<AssistantSampleStream> systemStream_;

    // ---- System-audio tap arming.

    struct TapArmTask;
    void armSystemTap();
    void attemptSystemTap(const std::shared_ptr<TapArmTask>& task);
    void checkSystemTapDelivery(const std::shared_ptr<TapArmTask>& task);
    void retrySystemTap(const std::shared_ptr<TapArmTask>& task);
    bool tapArmingOver(const std::shared_ptr<TapArmTask>& task);
    // Ends the arming at once: no further attempt starts.
    void cancelSystemTapArming();
    std::shared_ptr<TapArmTask> tapArmTask_;

    // ---- Capture restart and audio teardown.

    void stopTranscribers(std::function<void()> done);

    // ---- Live transcript lines.

    // What the two sides' audio callbacks let through, on the audio threads.
    void routeMicrophoneSamples(std::span<const float> block, AssistantSampleStream& stream) const;
    void routeSystemSamples(std::span<const float> block, AssistantSampleStream& stream) const;
    // Starts a side's transcriber, whose texts come back on the main queue.
    void startFeed(AssistantUtterance::Speaker speaker);
    bool isEchoLine(const std::string& text, AssistantUtterance::Speaker speaker, WallTime date,
                    const AssistantWorkspace& workspace);
    void autoAnswerIfNeeded(const AssistantUtterance& utterance, AssistantMode mode,
                            const AssistantWorkspace& workspace);
    // Answers `question` in live answers for the conversation of `workspace` (not built yet).
    void startAutomaticAnswer(const AssistantWorkspace& workspace, std::string question);

    // ---- Generation run and publication.

    struct GenerationTask;
    // The run's end on the main queue: publishes the outcome and clears the running state.
    void finishGeneration(const std::shared_ptr<GenerationTask>& task, Result<std::string> outcome);
    void publishAnswer(const GenerationTask& task, const AssistantWorkspace& workspace,
                       std::string text);
    // Stops a run: its producer is told, and the run ends on the next turn of the main queue.
    void cancelGeneration(const std::shared_ptr<GenerationTask>& task);
    // Clears the status line when it still shows the text the run put there.
    void clearOwnStatus(const GenerationTask& task);

    // The running task of each mode, kept to stop it.
    std::map<AssistantMode, std::shared_ptr<GenerationTask>> generations_;
    std::size_t automaticAnswersStarted_ = 0;

    // ---- Editing answers and removing pictures.

    // Replaces the answers of the conversation holding the answer by `change` of them, saving
    // when they changed.
    void changeAnswers(
        Uuid answerID,
        const std::function<std::vector<AssistantAnswer>(std::vector<AssistantAnswer>)>& change);

    // ---- Meeting setup and calendar event.

    // The edit rule every change of the setup goes through.
    void editMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit);
    // Guests from an attached event: taken only when it names some; taken always (a reload); or
    // kept as plain names (the event is detached).
    void applyCalendarGuests(const CalendarEventSnapshot& event);
    void setCalendarGuests(const CalendarEventSnapshot& event);
    void releaseCalendarGuests();

    // ---- Answer and screenshot actions.

    // Starts an answer in the shown conversation of the current mode with this question and no
    // thread.
    void startAnswer(std::optional<std::string> question);

    // ---- Meeting write-ups.

    // What a write-up of `output` reads, copied when it starts, with the transcript cut to fit
    // the meeting engine's window: notes measured with the sizing template of `format` and, when
    // `withPicture`, the newest picture (never for the on-device engine).
    struct WriteUpMaterial;
    WriteUpMaterial writeUpMaterial(const AssistantWorkspace& workspace, AssistantMode mode,
                                    AssistantMeetingOutput output, AssistantNotesFormat format,
                                    bool withPicture) const;
    // Says "Nothing has been said yet." when the material has no part to read.
    bool nothingToWriteUp(const WriteUpMaterial& material);
    // Starts the run of a write-up: with the log line and notice of a truncated one, the caption
    // of its answer, and `utteranceCount` as the notes coverage once the answer is stored.
    void startWriteUp(AssistantMode mode, AssistantMeetingOutput output,
                      const AssistantWorkspace& workspace, bool truncated,
                      std::size_t utteranceCount, GenerationProducer producer);

    // ---- Capture stop.

    // After the audio of a stopped meeting capture is down: writes the recorded meeting up when
    // it is still the conversation of meeting notes and has lines no write-up covers yet.
    void writeUpAfterCapture(AssistantMode stopped, Uuid recordedToken);

    // ---- Opening a saved session.

    struct ScreenshotRestore;
    // Loads the restoration's next stored picture, or, when none is left, merges what loaded.
    void loadNextScreenshot(const std::shared_ptr<ScreenshotRestore>& restore);

    // ---- Asking and answering.

    // After a plain answer of an agent engine was stored: the agent session has now had
    // everything up to the line that was last when the run began and up to the new answer.
    void markDelivered(std::optional<Uuid> lastUtterance, const AssistantWorkspace& workspace);
    // The key an agent session of this engine and mode is kept under; none for an engine that
    // keeps no agent session.
    std::optional<std::string> agentSessionKey(const TextPolishEngine& engine,
                                               std::string_view engineID, AssistantMode mode,
                                               const std::string& replyLanguage,
                                               const AssistantSessionSetup& setup) const;
};

}  // namespace korvane
