// The coordinator as a face: it has its collaborators made
// (internal/coordinator_collaborators.cpp), follows the settings its kind follows, and hands every
// operation to the collaborator whose concept it is. The few commands that span two concepts (the
// listen and answer hot keys, starting a meeting) are composed here.

#include "assistant/coordinator/assistant_coordinator.h"

#include "assistant/coordinator/answering/context_window_correction.h"
#include "assistant/coordinator/answering/latest_question.h"
#include "assistant/coordinator/capture/system_audio_tap_arming.h"
#include "assistant/coordinator/internal/coordinator_collaborators.h"
#include "assistant/coordinator/meetings/conversation_documents.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/scheduling/scheduler.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_template.h"

namespace korvane {

AssistantCoordinator::AssistantCoordinator(Kind kind, AssistantCoordinatorEnvironment environment)
    : kind_(kind), environment_(std::move(environment)) {
    mode.set(ownedMode(kind));
    AppSettings& settings = environment_.settings;

    collaborators_ = std::make_unique<Collaborators>(*this);

    const std::optional<AssistantTemplate> selected = selectedTemplate(settings);
    sessionSetup.set(AssistantSessionSetup::from(selected));
    collaborators_->workspaces->setShownSetupSource(
        selected ? std::optional(selected->name) : std::nullopt, false);

    const std::weak_ptr<int> alive = lifetime_;
    switch (kind_) {
        case Kind::panel:
            cancellables_.push_back(settings.assistantTemplateID.subscribe(
                [this, alive, &settings,
                 last = std::optional<std::string>()](const std::string& id) mutable {
                    if (alive.expired() || last == id)
                        return;
                    last = id;
                    collaborators_->lifecycle->followSelectedTemplate(
                        settings.assistantTemplates.get(), id);
                }));
            cancellables_.push_back(settings.assistantTemplates.subscribe(
                [this, alive, &settings](const std::vector<AssistantTemplate>& templates) {
                    if (alive.expired() || settings.assistantTemplateID.get().empty())
                        return;
                    collaborators_->lifecycle->followSelectedTemplate(
                        templates, settings.assistantTemplateID.get());
                }));
            break;
        case Kind::meetings:
            cancellables_.push_back(settings.assistantMeetingLanguage.subscribe(
                [this, alive,
                 last = std::optional<std::string>()](const std::string& code) mutable {
                    if (last == code)
                        return;
                    last = code;
                    environment_.mainQueue.post([this, alive] {
                        if (!alive.expired())
                            restartCapture(AssistantMode::meetingNotes);
                    });
                }));
            break;
        case Kind::chat:
            break;
    }
}

AssistantCoordinator::~AssistantCoordinator() {
    cancellables_.clear();
    collaborators_.reset();
}

bool AssistantCoordinator::handles(AssistantMode target) const {
    return target == ownedMode(kind_);
}

// ---- Workspaces.

AssistantConversation AssistantCoordinator::conversation(
    const AssistantWorkspace& workspace) const {
    return collaborators_->workspaces->conversation(workspace);
}

void AssistantCoordinator::store(AssistantConversation changed,
                                 const AssistantWorkspace& workspace) {
    collaborators_->workspaces->store(std::move(changed), workspace);
}

AssistantMode AssistantCoordinator::modeOf(const AssistantWorkspace& workspace) const {
    return collaborators_->workspaces->modeOf(workspace);
}

AssistantConversation AssistantCoordinator::currentConversation() const {
    return collaborators_->workspaces->currentConversation();
}

void AssistantCoordinator::showConversation(AssistantConversation shown) {
    collaborators_->workspaces->showConversation(std::move(shown));
}

std::optional<AssistantWorkspace> AssistantCoordinator::workspace(Uuid token) const {
    return collaborators_->workspaces->workspace(token);
}

std::optional<AssistantWorkspace> AssistantCoordinator::liveWorkspace(
    AssistantMode capturing) const {
    return collaborators_->workspaces->liveWorkspace(capturing);
}

std::vector<std::pair<AssistantMode, AssistantWorkspace>> AssistantCoordinator::captureWorkspaces()
    const {
    return collaborators_->workspaces->captureWorkspaces();
}

void AssistantCoordinator::refreshCaptureIndexes() {
    collaborators_->workspaces->refreshCaptureIndexes();
}

bool AssistantCoordinator::hasTranscript(AssistantMode target) const {
    return collaborators_->workspaces->hasTranscript(target);
}

bool AssistantCoordinator::hasConversationContent() const {
    return collaborators_->workspaces->hasConversationContent();
}

bool AssistantCoordinator::isCapturing() const {
    return collaborators_->workspaces->isCapturing();
}

std::optional<AssistantWorkspace> AssistantCoordinator::workspaceHoldingAnswer(
    Uuid answerID) const {
    return collaborators_->workspaces->workspaceHoldingAnswer(answerID);
}

std::vector<AssistantWorkspace> AssistantCoordinator::detachedWorkspaces() const {
    return collaborators_->workspaces->detachedWorkspaces();
}

std::set<Uuid> AssistantCoordinator::heldSessionIDs() const {
    return collaborators_->workspaces->heldSessionIDs();
}

void AssistantCoordinator::detachIfAnswering() {
    collaborators_->workspaces->detachIfAnswering();
}

// ---- Saving.

void AssistantCoordinator::saveConversation(const AssistantWorkspace& workspace) {
    collaborators_->saver->save(workspace);
}

AssistantSessionSetup AssistantCoordinator::sessionSetupIn(
    const AssistantWorkspace& workspace) const {
    return collaborators_->saver->sessionSetupIn(workspace);
}

AssistantSessionSetup AssistantCoordinator::sessionSetupForPrompt(
    const AssistantWorkspace& workspace, std::string_view engineID) const {
    return collaborators_->saver->sessionSetupForPrompt(workspace, engineID);
}

// ---- Conversations changing hands and saved sessions opened.

void AssistantCoordinator::switchMode(AssistantMode target) {
    collaborators_->lifecycle->switchMode(target);
}

void AssistantCoordinator::newConversation() {
    collaborators_->lifecycle->newConversation();
}

void AssistantCoordinator::resetConversation() {
    collaborators_->lifecycle->resetConversation();
}

void AssistantCoordinator::restoreDefaultSessionSetup() {
    collaborators_->lifecycle->restoreDefaultSessionSetup();
}

void AssistantCoordinator::unparkCapture(AssistantMode parkedMode) {
    collaborators_->lifecycle->unparkCapture(parkedMode);
}

void AssistantCoordinator::resumeParkedCapture() {
    collaborators_->lifecycle->unparkCapture(mode.get());
}

void AssistantCoordinator::dropDeletedSession(Uuid sessionID) {
    collaborators_->lifecycle->dropDeletedSession(sessionID);
}

void AssistantCoordinator::openSession(const AssistantSessionRecord& record) {
    collaborators_->opener->open(record);
}

bool AssistantCoordinator::adoptDetachedConversation(const AssistantSessionRecord& record) {
    return collaborators_->opener->adoptDetachedConversation(record);
}

AssistantCoordinator::ConversationContent AssistantCoordinator::conversationContent(
    const AssistantSessionRecord& record) {
    return savedConversationContent(record);
}

std::set<Uuid> AssistantCoordinator::sessionIDsInUse() {
    return sessionIDsInUse({&panel(), &chat(), &meetings()});
}

void AssistantCoordinator::sessionDeleted(Uuid sessionID) {
    sessionDeleted(sessionID, {&panel(), &chat(), &meetings()});
}

std::set<Uuid> AssistantCoordinator::sessionIDsInUse(
    const std::vector<AssistantCoordinator*>& coordinators) {
    std::set<Uuid> inUse;
    for (const AssistantCoordinator* coordinator : coordinators)
        inUse.merge(coordinator->heldSessionIDs());
    return inUse;
}

void AssistantCoordinator::sessionDeleted(Uuid sessionID,
                                          const std::vector<AssistantCoordinator*>& coordinators) {
    for (AssistantCoordinator* coordinator : coordinators)
        coordinator->dropDeletedSession(sessionID);
}

// ---- Pictures.

void AssistantCoordinator::captureScreen(const ScreenshotTarget& target) {
    collaborators_->pictures->captureScreen(target);
}

void AssistantCoordinator::removeScreenshot(Uuid utteranceID) {
    collaborators_->pictures->removeScreenshot(utteranceID);
}

void AssistantCoordinator::restoreScreenshots(const AssistantWorkspace& workspace,
                                              const std::vector<AssistantUtterance>& lines) {
    collaborators_->pictures->restoreScreenshots(workspace, lines);
}

// ---- Runs.

bool AssistantCoordinator::startGeneration(GenerationRequest request) {
    return collaborators_->runs->start(std::move(request));
}

bool AssistantCoordinator::isGenerating() const {
    return collaborators_->runs->isRunning(mode.get());
}

void AssistantCoordinator::stopGenerating() {
    collaborators_->runs->stop(mode.get());
}

std::string AssistantCoordinator::engineName(AssistantMode target) const {
    return collaborators_->runs->engineName(target);
}

void AssistantCoordinator::releaseDetachedIfIdle(Uuid token) {
    collaborators_->runs->releaseDetachedIfIdle(token);
}

bool AssistantCoordinator::isAnsweringCurrentConversation() const {
    return collaborators_->runs->isAnsweringCurrentConversation();
}

bool AssistantCoordinator::isAnsweringElsewhere() const {
    return collaborators_->runs->isAnsweringElsewhere();
}

std::optional<Uuid> AssistantCoordinator::currentAnsweringThread() const {
    return collaborators_->runs->currentAnsweringThread();
}

std::optional<AssistantLiveProgress> AssistantCoordinator::currentLiveProgress() const {
    return collaborators_->runs->currentLiveProgress();
}

std::optional<Uuid> AssistantCoordinator::activeMeetingSessionID() const {
    return collaborators_->runs->activeMeetingSessionID();
}

// ---- Questions and answers.

void AssistantCoordinator::answerAction() {
    const AssistantMode current = mode.get();
    if (answering.get().contains(current))
        return;
    // Nothing to answer and nothing coming.
    if (utterances.get().empty() && !captureModes.get().contains(current))
        return;
    if (current == AssistantMode::meetingNotes)
        collaborators_->writeUps->writeUpShownMeeting();
    else
        collaborators_->answering->answerLatestQuestion();
}

void AssistantCoordinator::answer() {
    collaborators_->answering->answerLatestQuestion();
}

AskOutcome AssistantCoordinator::ask(std::string_view text,
                                     const std::vector<AssistantScreenshot>& screenshots) {
    return collaborators_->answering->ask(text, screenshots);
}

void AssistantCoordinator::answer(std::string_view text, std::vector<EngineImage> images) {
    collaborators_->answering->answer(text, std::move(images));
}

void AssistantCoordinator::askFollowUp(std::string_view text,
                                       const std::optional<AssistantAnswer>& previous) {
    collaborators_->answering->askFollowUp(text, previous);
}

void AssistantCoordinator::refine(const AssistantAnswer& refined, AssistantRefinement action) {
    collaborators_->answering->refine(refined, action);
}

void AssistantCoordinator::askAboutLine(const AssistantUtterance& utterance) {
    collaborators_->answering->askAboutLine(utterance);
}

void AssistantCoordinator::generate(AnswerRequest request) {
    collaborators_->answering->generate(std::move(request));
}

void AssistantCoordinator::runAnswer(AnswerRun run, AnswerRunDone done) {
    collaborators_->runner->run(std::move(run), std::move(done));
}

std::optional<std::int64_t> AssistantCoordinator::correctContextWindow(
    std::optional<std::int64_t> limit, AssistantMode target) {
    return korvane::correctContextWindow(environment_.settings, limit, target);
}

void AssistantCoordinator::updateLiveProgress(const EngineActivityEvent& event,
                                              AssistantMode target, Uuid token) {
    collaborators_->runner->updateLiveProgress(event, target, token);
}

void AssistantCoordinator::storeAgentSession(std::string sessionID, std::optional<std::string> key,
                                             Uuid token) {
    collaborators_->runner->storeAgentSession(std::move(sessionID), std::move(key), token);
}

void AssistantCoordinator::editAnswer(Uuid answerID, std::string text) {
    collaborators_->editor->edit(answerID, std::move(text));
}

void AssistantCoordinator::revertAnswer(Uuid answerID) {
    collaborators_->editor->revert(answerID);
}

std::optional<std::string> AssistantCoordinator::latestQuestion(
    std::span<const AssistantUtterance> lines) {
    return korvane::latestQuestion(lines);
}

// ---- Capture.

void AssistantCoordinator::toggleCapture() {
    if (captureModes.get().contains(mode.get())) {
        stopCapture(mode.get());
        return;
    }
    if (mode.get() == AssistantMode::chat)
        switchMode(AssistantMode::liveAnswers);
    startCapture();
}

void AssistantCoordinator::startCapture() {
    collaborators_->capture->startCapture();
}

void AssistantCoordinator::stopCapture(AssistantMode stopped) {
    collaborators_->capture->stopCapture(stopped);
}

void AssistantCoordinator::restartCapture(AssistantMode restarted) {
    collaborators_->capture->restartCapture(restarted);
}

void AssistantCoordinator::stopAudio(std::function<void()> done) {
    collaborators_->capture->stopAudio(std::move(done));
}

void AssistantCoordinator::clearStatus(const std::string& text) {
    collaborators_->capture->clearStatus(text);
}

void AssistantCoordinator::reportModelDownload(double fraction) {
    collaborators_->capture->reportModelDownload(fraction);
}

void AssistantCoordinator::setVolatileText(const std::string& text,
                                           AssistantUtterance::Speaker speaker) {
    collaborators_->transcript->setVolatileText(text, speaker);
}

void AssistantCoordinator::addFinalLine(const std::string& text,
                                        AssistantUtterance::Speaker speaker) {
    collaborators_->transcript->addFinalLine(text, speaker);
}

void AssistantCoordinator::setMicMuted(bool muted) {
    collaborators_->microphoneMute->set(muted);
}

bool AssistantCoordinator::micMuted() const {
    return collaborators_->microphoneMute->muted();
}

AssistantCoordinator::AudioPipelineForTest AssistantCoordinator::audioPipelineForTest() const {
    return collaborators_->pipeline->forTest();
}

std::size_t AssistantCoordinator::automaticAnswersStartedForTest() const {
    return collaborators_->transcript->automaticAnswersStartedForTest();
}

std::string AssistantCoordinator::systemAudioRetryText() {
    return SystemAudioTapArming::retryText();
}

// ---- Meetings.

void AssistantCoordinator::setNotesFormat(AssistantNotesFormat format) {
    collaborators_->meetingSetupEditor->setNotesFormat(format);
}

void AssistantCoordinator::setMeetingOutput(AssistantMeetingOutput output) {
    collaborators_->meetingSetupEditor->setMeetingOutput(output);
}

void AssistantCoordinator::setGuests(std::vector<std::string> guests) {
    collaborators_->meetingSetupEditor->setGuests(std::move(guests));
}

void AssistantCoordinator::updateMeetingSetup(
    const std::function<void(AssistantMeetingSetup&)>& edit) {
    collaborators_->meetingSetupEditor->updateMeetingSetup(edit);
}

void AssistantCoordinator::resetMeetingSetup() {
    collaborators_->meetingSetupEditor->resetMeetingSetup();
}

void AssistantCoordinator::saveMeetingSetupAsDefault() {
    collaborators_->meetingSetupEditor->saveMeetingSetupAsDefault();
}

void AssistantCoordinator::attachCalendarEvent(const CalendarEvent& event,
                                               CalendarBinding binding) {
    collaborators_->meetingSetupEditor->attachCalendarEvent(event, binding);
}

void AssistantCoordinator::detachCalendarEvent() {
    collaborators_->meetingSetupEditor->detachCalendarEvent();
}

void AssistantCoordinator::reloadCalendarAttendees() {
    collaborators_->meetingSetupEditor->reloadCalendarAttendees();
}

void AssistantCoordinator::rememberRemovedCalendarAttendees(const std::set<std::string>& keys) {
    collaborators_->workspaces->addRemovedCalendarAttendees(keys);
}

void AssistantCoordinator::syncMeetingSetup() {
    collaborators_->meetingSetupEditor->syncMeetingSetup();
}

void AssistantCoordinator::matchCalendarAfterCapture(const AssistantWorkspace& workspace) {
    collaborators_->meetingSetupEditor->matchCalendarAfterCapture(workspace);
}

void AssistantCoordinator::startMeetingCapture() {
    if (captureModes.get().contains(AssistantMode::meetingNotes))
        return;
    switchMode(AssistantMode::meetingNotes);
    // A conversation left from an earlier meeting is never reused for an unscheduled one.
    if (hasConversationContent() || calendarEvent.get())
        newConversation();
    startCapture();
}

void AssistantCoordinator::startMeeting(const CalendarEvent& event) {
    startMeeting(event, CalendarBinding::started);
}

void AssistantCoordinator::startMeeting(const CalendarEvent& event, CalendarBinding binding) {
    switchMode(AssistantMode::meetingNotes);
    if (hasConversationContent())
        newConversation();
    attachCalendarEvent(event, binding);
    startCapture();
}

AssistantNotesFormat AssistantCoordinator::notesFormat(const AssistantWorkspace& workspace) const {
    return collaborators_->notesFormat->notesFormat(workspace);
}

void AssistantCoordinator::resolveNotesFormat(const AssistantWorkspace& workspace,
                                              std::function<void(AssistantNotesFormat)> done) {
    collaborators_->notesFormat->resolveNotesFormat(workspace, std::move(done));
}

std::string AssistantCoordinator::classificationStatusText() {
    return NotesFormatChoice::classificationStatusText();
}

void AssistantCoordinator::writeNotes(AssistantMode target,
                                      std::optional<AssistantWorkspace> workspace) {
    collaborators_->writeUps->writeNotes(target, std::move(workspace));
}

void AssistantCoordinator::writeMeetingOutput(AssistantMeetingOutput output,
                                              const AssistantWorkspace& workspace) {
    collaborators_->writeUps->writeMeetingOutput(output, workspace);
}

AssistantMeetingOutput AssistantCoordinator::meetingOutput(AssistantMode target) const {
    return collaborators_->writeUps->meetingOutput(target);
}

std::int64_t AssistantCoordinator::passCount(AssistantMeetingOutput output) const {
    return collaborators_->writeUps->passCount(output);
}

WriteUpDocumentSource AssistantCoordinator::writeUpDocumentSource(
    const AssistantAnswer& writeUp) const {
    const AssistantConversation shown = currentConversation();
    return korvane::writeUpDocumentSource(writeUp, shown,
                                          meetingSetupOf(shown, environment_.settings),
                                          environment_.mainQueue.clock().now());
}

std::string AssistantCoordinator::writeUpDocument(const WriteUpDocumentSource& source) {
    return korvane::writeUpDocument(source);
}

std::string AssistantCoordinator::markdownDocument(const AssistantAnswer& writeUp) const {
    return korvane::writeUpDocument(writeUpDocumentSource(writeUp));
}

std::string AssistantCoordinator::transcriptText(std::span<const AssistantUtterance> lines) {
    return korvane::transcriptText(lines);
}

// ---- Titles and labels.

void AssistantCoordinator::titleSessionIfNeeded(std::optional<Uuid> sessionID) {
    collaborators_->labeller->titleSessionIfNeeded(sessionID);
}

void AssistantCoordinator::toggleSessionLabel(std::string_view label) {
    collaborators_->labeller->toggleSessionLabel(label);
}

void AssistantCoordinator::reloadSessionLabels() {
    collaborators_->labeller->reloadSessionLabels();
}

}  // namespace korvane
