// The generation run: one answer or write-up per mode, whose producer's text becomes a new answer
// of the conversation that holds the run's token (or is dropped when that conversation is gone),
// then the running state is cleared, a detached conversation no run needs is released and an
// automatic answer asked for meanwhile is started. Also the titling trigger for saved sessions.

#include <algorithm>
#include <utility>

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/session_titling.h"
#include "core/scheduler.h"
#include "core/text_characters.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/translation_language.h"

namespace korvane {

namespace {

constexpr std::string_view kStaleConversationCode = "assistant.staleConversation";
// The excerpt a session is titled from, in characters.
constexpr std::size_t kTitlingExcerptLimit = 3000;
// Said text that makes a session without answers worth a title.
constexpr std::size_t kTitlingMinimumSaid = 120;
// Series labels offered to the titling job.
constexpr std::size_t kTitlingCandidateLabels = 12;

template <class Key, class Value>
void eraseEntry(Observable<std::map<Key, Value>>& observable, const Key& key) {
    if (!observable.get().contains(key))
        return;
    auto changed = observable.get();
    changed.erase(key);
    observable.set(std::move(changed));
}

template <class Key, class Value>
void setEntry(Observable<std::map<Key, Value>>& observable, const Key& key, Value value) {
    auto changed = observable.get();
    changed.insert_or_assign(key, std::move(value));
    observable.set(std::move(changed));
}

}  // namespace

Error staleConversationError() {
    return Error{std::string(kStaleConversationCode), ""};
}

bool isStaleConversation(const Error& error) {
    return error.code == kStaleConversationCode;
}

// One run, shared by the coordinator's `generations_` and the callbacks of its producer, which
// hold it weakly.
struct AssistantCoordinator::GenerationTask {
    GenerationRequest request;
    CancellationSource cancellation;
    // The last progress text the run showed, taken away at its end while still shown.
    std::optional<std::string> ownStatus;
    bool ended = false;
};

bool AssistantCoordinator::startGeneration(GenerationRequest request) {
    const AssistantMode running = request.mode;
    if (answering.get().contains(running))
        return false;

    // The task is kept before the running state is published, so that views reading
    // `isGenerating()` when `answering` changes see the run.
    const auto task = std::make_shared<GenerationTask>();
    task->request = std::move(request);
    generations_[running] = task;

    auto modes = answering.get();
    modes.insert(running);
    answering.set(std::move(modes));
    if (task->request.threadID)
        setEntry(answeringThreads, running, *task->request.threadID);
    else
        eraseEntry(answeringThreads, running);
    setEntry(answeringTokens, running, task->request.token);
    statusMessage.set(std::nullopt);
    setEntry(liveProgress, running, AssistantLiveProgress{});

    const std::weak_ptr<int> alive = lifetime_;
    const std::weak_ptr<GenerationTask> weakTask = task;
    GenerationContext context{
        .cancellation = task->cancellation.token(),
        .showStatus =
            [this, alive, weakTask](std::string text) {
                const std::shared_ptr<GenerationTask> shown = weakTask.lock();
                if (alive.expired() || !shown || shown->ended)
                    return;
                shown->ownStatus = text;
                statusMessage.set(std::move(text));
            },
    };
    Scheduler& mainQueue = environment_.mainQueue;
    GenerationFinish finish = [this, alive, weakTask, &mainQueue](Result<std::string> outcome) {
        mainQueue.post([this, alive, weakTask, outcome = std::move(outcome)]() mutable {
            const std::shared_ptr<GenerationTask> finished = weakTask.lock();
            if (alive.expired() || !finished || finished->ended)
                return;
            finishGeneration(finished, std::move(outcome));
        });
    };
    if (!task->request.producer) {
        log_.error("A {} run started without a producer", rawValue(running));
        cancelGeneration(task);
        return true;
    }
    // The producer may outlive the request it came in, so the run keeps its own copy.
    const GenerationProducer producer = task->request.producer;
    producer(std::move(context), std::move(finish));
    return true;
}

bool AssistantCoordinator::isGenerating() const {
    return generations_.contains(mode.get());
}

std::string AssistantCoordinator::engineName(AssistantMode mode) const {
    return environment_.engineName ? environment_.engineName(mode) : std::string();
}

void AssistantCoordinator::stopGenerating() {
    const auto running = generations_.find(mode.get());
    if (running != generations_.end())
        cancelGeneration(running->second);
}

void AssistantCoordinator::cancelGeneration(const std::shared_ptr<GenerationTask>& task) {
    task->cancellation.cancel();
    // A producer that never looks at its token still must not keep the mode busy.
    environment_.mainQueue.post(
        [this, alive = std::weak_ptr<int>(lifetime_), weakTask = std::weak_ptr(task)] {
            const std::shared_ptr<GenerationTask> stopped = weakTask.lock();
            if (alive.expired() || !stopped || stopped->ended)
                return;
            finishGeneration(stopped, fail(Error{"cancelled", ""}));
        });
}

void AssistantCoordinator::clearOwnStatus(const GenerationTask& task) {
    if (task.ownStatus && statusMessage.get() == task.ownStatus)
        statusMessage.set(std::nullopt);
}

void AssistantCoordinator::finishGeneration(const std::shared_ptr<GenerationTask>& task,
                                            Result<std::string> outcome) {
    task->ended = true;
    const GenerationRequest& request = task->request;
    const AssistantMode running = request.mode;
    const Uuid token = request.token;

    // A stop wins over text that arrived meanwhile.
    const std::optional<AssistantWorkspace> place = workspace(token);
    if (task->cancellation.cancelled()) {
        clearOwnStatus(*task);
    } else if (outcome.ok() && place) {
        publishAnswer(*task, *place, std::move(outcome.value()));
    } else if (!outcome.ok() && place && !isStaleConversation(outcome.error())) {
        // The engine's own text: engines fail with a message fit to show.
        statusMessage.set(outcome.error().message);
        answerFailed.assign(outcome.error());
    } else {
        // The conversation is gone: nothing is shown about it.
        clearOwnStatus(*task);
    }

    auto modes = answering.get();
    modes.erase(running);
    answering.set(std::move(modes));
    eraseEntry(answeringThreads, running);
    eraseEntry(answeringTokens, running);
    if (const auto entry = generations_.find(running);
        entry != generations_.end() && entry->second == task)
        generations_.erase(entry);
    eraseEntry(liveProgress, running);
    releaseDetachedIfIdle(token);

    const std::optional<AssistantWorkspace> after = workspace(token);
    if (!after)
        return;
    AssistantConversation pending = conversation(*after);
    if (!pending.pendingAutoAnswer)
        return;
    pending.pendingAutoAnswer = false;
    store(std::move(pending), *after);
    if (liveWorkspace(running) == after && running == AssistantMode::liveAnswers &&
        environment_.settings.assistantAutoAnswer.get()) {
        if (std::optional<std::string> question = latestQuestion(conversation(*after).utterances)) {
            ++automaticAnswersStarted_;
            startAutomaticAnswer(*after, std::move(*question));
        }
    }
}

void AssistantCoordinator::publishAnswer(const GenerationTask& task,
                                         const AssistantWorkspace& place, std::string text) {
    const GenerationRequest& request = task.request;
    if (request.notice)
        statusMessage.set(*request.notice);
    else
        clearOwnStatus(task);

    AssistantConversation target = conversation(place);
    std::optional<AssistantMeetingOutput> output = request.meetingOutput;
    if (request.threadID) {
        // A follow-up in a write-up's thread is a write-up of the same kind.
        const auto opener = std::find_if(
            target.answers.begin(), target.answers.end(),
            [&](const AssistantAnswer& answer) { return answer.thread() == *request.threadID; });
        if (opener != target.answers.end() && opener->meetingOutput)
            output = opener->meetingOutput;
    }
    target.answers.push_back(AssistantAnswer{
        .id = Uuid::random(),
        .text = std::move(text),
        .model = engineName(request.mode),
        .date = environment_.mainQueue.clock().now(),
        .question = request.question ? request.question() : std::nullopt,
        .origin = request.origin,
        .threadID = request.threadID,
        .meetingOutput = output,
        .originalText = std::nullopt,
        .editedAt = std::nullopt,
    });
    store(std::move(target), place);
    saveConversation(place);
    if (request.afterStore)
        request.afterStore(place);

    if (request.mode != AssistantMode::meetingNotes)
        return;
    const std::optional<AssistantWorkspace> now = workspace(request.token);
    const std::optional<Uuid> sessionID = now ? conversation(*now).sessionID : std::nullopt;
    titleSessionIfNeeded(sessionID);
    if (sessionID && request.meetingOutput && !request.threadID && !request.origin)
        meetingWrittenUp.assign(MeetingWriteUp{*sessionID, *request.meetingOutput});
}

void AssistantCoordinator::releaseDetachedIfIdle(Uuid token) {
    const auto entry = detached_.find(token);
    if (entry == detached_.end())
        return;
    for (const auto& [running, runningToken] : answeringTokens.get())
        if (runningToken == token)
            return;
    saveConversation(AssistantWorkspace::detached(token));
    const std::optional<Uuid> sessionID = detached_.at(token).conversation.sessionID;
    detached_.erase(token);
    titleSessionIfNeeded(sessionID);
}

void AssistantCoordinator::titleSessionIfNeeded(std::optional<Uuid> sessionID) {
    if (!sessionID || summarizingSessions.get().contains(*sessionID))
        return;
    const std::optional<AssistantSessionRecord> record = environment_.sessions.session(*sessionID);
    if (!record || record->title || record->generatedTitle)
        return;
    std::string excerpt = labellingExcerpt(*record, kTitlingExcerptLimit);
    if (!isWorthTitling(*record, excerpt) || !environment_.titleSession)
        return;

    auto titling = summarizingSessions.get();
    titling.insert(*sessionID);
    summarizingSessions.set(std::move(titling));

    const AssistantMode sessionMode = record->mode.value_or(AssistantMode::liveAnswers);
    SessionTitlingJob job{
        .sessionID = *sessionID,
        .excerpt = std::move(excerpt),
        .languageName =
            TranslationLanguage{assistantLanguageFor(environment_.settings, sessionMode)}
                .promptName(),
        .record = *record,
    };
    if (!record->labels || record->labels->empty()) {
        for (const AssistantLabelUsage& usage : environment_.sessions.labels(sessionMode)) {
            if (job.candidateLabels.size() == kTitlingCandidateLabels)
                break;
            job.candidateLabels.push_back(usage.name);
        }
    }
    environment_.titleSession(job, [this, alive = std::weak_ptr<int>(lifetime_), id = *sessionID] {
        if (alive.expired())
            return;
        auto remaining = summarizingSessions.get();
        remaining.erase(id);
        summarizingSessions.set(std::move(remaining));
    });
}

std::string labellingExcerpt(const AssistantSessionRecord& record, std::size_t limit) {
    std::string excerpt;
    std::size_t total = 0;
    for (const AssistantSessionLine& line : record.lines) {
        if (line.kind == AssistantSessionLine::Kind::screenshot || line.text.empty())
            continue;
        std::string rendered =
            (line.kind == AssistantSessionLine::Kind::you ? "You: " : "Them: ") + line.text;
        total += characterCount(rendered) + 1;
        if (!excerpt.empty())
            excerpt += '\n';
        excerpt += rendered;
        if (total >= limit)
            break;
    }
    return excerpt;
}

bool isWorthTitling(const AssistantSessionRecord& record, std::string_view excerpt) {
    if (excerpt.empty())
        return false;
    if (!record.answers.empty())
        return true;
    return record.mode != AssistantMode::chat && characterCount(excerpt) >= kTitlingMinimumSaid;
}

}  // namespace korvane
