// One answer or write-up run per mode: its producer's text becomes a new answer of the
// conversation that holds the run's token (or is dropped when that conversation is gone), then
// the running state is cleared and a detached conversation no run needs is released.

#include "assistant/coordinator/answering/generation_runs.h"

#include <algorithm>
#include <utility>

#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "assistant/coordinator/labelling/session_labeller.h"
#include "core/scheduling/scheduler.h"

namespace korvane {

namespace {

constexpr std::string_view kStaleConversationCode = "assistant.staleConversation";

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

// One run, shared by `tasks_` and the callbacks of its producer, which hold it weakly.
struct GenerationRuns::Task {
    GenerationRequest request;
    CancellationSource cancellation;
    // The last progress text the run showed, taken away at its end while still shown.
    std::optional<std::string> ownStatus;
    bool ended = false;
};

GenerationRuns::GenerationRuns(GenerationRunsEnvironment environment)
    : environment_(std::move(environment)) {}

bool GenerationRuns::start(GenerationRequest request) {
    const AssistantMode running = request.mode;
    if (environment_.answering.get().contains(running))
        return false;

    // The task is kept before the running state is published, so that views reading
    // `isRunning()` when `answering` changes see the run.
    const auto task = std::make_shared<Task>();
    task->request = std::move(request);
    tasks_[running] = task;

    auto modes = environment_.answering.get();
    modes.insert(running);
    environment_.answering.set(std::move(modes));
    if (task->request.threadID)
        setEntry(environment_.answeringThreads, running, *task->request.threadID);
    else
        eraseEntry(environment_.answeringThreads, running);
    setEntry(environment_.answeringTokens, running, task->request.token);
    environment_.statusMessage.set(std::nullopt);
    setEntry(environment_.liveProgress, running, AssistantLiveProgress{});

    const std::weak_ptr<int> alive = lifetime_;
    const std::weak_ptr<Task> weakTask = task;
    GenerationContext context{
        .cancellation = task->cancellation.token(),
        .showStatus =
            [this, alive, weakTask](std::string text) {
                const std::shared_ptr<Task> shown = weakTask.lock();
                if (alive.expired() || !shown || shown->ended)
                    return;
                shown->ownStatus = text;
                environment_.statusMessage.set(std::move(text));
            },
    };
    Scheduler& mainQueue = environment_.mainQueue;
    GenerationFinish finished = [this, alive, weakTask, &mainQueue](Result<std::string> outcome) {
        mainQueue.post([this, alive, weakTask, outcome = std::move(outcome)]() mutable {
            const std::shared_ptr<Task> ending = weakTask.lock();
            if (alive.expired() || !ending || ending->ended)
                return;
            finish(ending, std::move(outcome));
        });
    };
    if (!task->request.producer) {
        coordinatorLog().error("A {} run started without a producer", rawValue(running));
        cancel(task);
        return true;
    }
    // The producer may outlive the request it came in, so the run keeps its own copy.
    const GenerationProducer producer = task->request.producer;
    producer(std::move(context), std::move(finished));
    return true;
}

bool GenerationRuns::isRunning(AssistantMode running) const {
    return tasks_.contains(running);
}

std::string GenerationRuns::engineName(AssistantMode named) const {
    return environment_.engineName ? environment_.engineName(named) : std::string();
}

void GenerationRuns::stop(AssistantMode running) {
    const auto task = tasks_.find(running);
    if (task != tasks_.end())
        cancel(task->second);
}

void GenerationRuns::stopRunFor(AssistantMode running, Uuid token) {
    const auto& tokens = environment_.answeringTokens.get();
    const auto runningToken = tokens.find(running);
    const auto task = tasks_.find(running);
    if (runningToken != tokens.end() && runningToken->second == token && task != tasks_.end())
        cancel(task->second);
}

void GenerationRuns::cancel(const std::shared_ptr<Task>& task) {
    task->cancellation.cancel();
    // A producer that never looks at its token still must not keep the mode busy.
    environment_.mainQueue.post(
        [this, alive = std::weak_ptr<int>(lifetime_), weakTask = std::weak_ptr(task)] {
            const std::shared_ptr<Task> stopped = weakTask.lock();
            if (alive.expired() || !stopped || stopped->ended)
                return;
            finish(stopped, fail(Error{"cancelled", ""}));
        });
}

void GenerationRuns::clearOwnStatus(const Task& task) {
    if (task.ownStatus && environment_.statusMessage.get() == task.ownStatus)
        environment_.statusMessage.set(std::nullopt);
}

void GenerationRuns::finish(const std::shared_ptr<Task>& task, Result<std::string> outcome) {
    task->ended = true;
    const GenerationRequest& request = task->request;
    const AssistantMode running = request.mode;
    const Uuid token = request.token;

    // A stop wins over text that arrived meanwhile.
    const std::optional<AssistantWorkspace> place = environment_.workspaces.workspace(token);
    if (task->cancellation.cancelled()) {
        clearOwnStatus(*task);
    } else if (outcome.ok() && place) {
        publishAnswer(*task, *place, std::move(outcome.value()));
    } else if (!outcome.ok() && place && !isStaleConversation(outcome.error())) {
        // The engine's own text: engines fail with a message fit to show.
        environment_.statusMessage.set(outcome.error().message);
        environment_.answerFailed.assign(outcome.error());
    } else {
        // The conversation is gone: nothing is shown about it.
        clearOwnStatus(*task);
    }

    auto modes = environment_.answering.get();
    modes.erase(running);
    environment_.answering.set(std::move(modes));
    eraseEntry(environment_.answeringThreads, running);
    eraseEntry(environment_.answeringTokens, running);
    if (const auto entry = tasks_.find(running); entry != tasks_.end() && entry->second == task)
        tasks_.erase(entry);
    eraseEntry(environment_.liveProgress, running);
    releaseDetachedIfIdle(token);
    if (environment_.afterRun)
        environment_.afterRun(running, token);
}

void GenerationRuns::publishAnswer(const Task& task, const AssistantWorkspace& place,
                                   std::string text) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const GenerationRequest& request = task.request;
    if (request.notice)
        environment_.statusMessage.set(*request.notice);
    else
        clearOwnStatus(task);

    AssistantConversation target = workspaces.conversation(place);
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
    workspaces.store(std::move(target), place);
    environment_.saver.save(place);
    if (request.afterStore)
        request.afterStore(place);

    if (request.mode != AssistantMode::meetingNotes)
        return;
    const std::optional<AssistantWorkspace> now = workspaces.workspace(request.token);
    const std::optional<Uuid> sessionID =
        now ? workspaces.conversation(*now).sessionID : std::nullopt;
    environment_.labeller.titleSessionIfNeeded(sessionID);
    if (sessionID && request.meetingOutput && !request.threadID && !request.origin)
        environment_.meetingWrittenUp.assign(
            AssistantCoordinatorControls::MeetingWriteUp{*sessionID, *request.meetingOutput});
}

void GenerationRuns::releaseDetachedIfIdle(Uuid token) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    if (!workspaces.detached(token))
        return;
    for (const auto& [running, runningToken] : environment_.answeringTokens.get())
        if (runningToken == token)
            return;
    environment_.saver.save(AssistantWorkspace::detached(token));
    const std::optional<Uuid> sessionID = workspaces.takeDetached(token)->conversation.sessionID;
    environment_.labeller.titleSessionIfNeeded(sessionID);
}

bool GenerationRuns::isAnsweringCurrentConversation() const {
    const AssistantMode current = environment_.mode.get();
    if (!environment_.answering.get().contains(current))
        return false;
    const auto& tokens = environment_.answeringTokens.get();
    const auto token = tokens.find(current);
    return token != tokens.end() && token->second == environment_.workspaces.shownToken();
}

bool GenerationRuns::isAnsweringElsewhere() const {
    return environment_.answering.get().contains(environment_.mode.get()) &&
           !isAnsweringCurrentConversation();
}

std::optional<Uuid> GenerationRuns::currentAnsweringThread() const {
    if (!isAnsweringCurrentConversation())
        return std::nullopt;
    const auto& threads = environment_.answeringThreads.get();
    const auto thread = threads.find(environment_.mode.get());
    if (thread == threads.end())
        return std::nullopt;
    return thread->second;
}

std::optional<AssistantLiveProgress> GenerationRuns::currentLiveProgress() const {
    if (!isAnsweringCurrentConversation())
        return std::nullopt;
    const auto& all = environment_.liveProgress.get();
    const auto entry = all.find(environment_.mode.get());
    if (entry == all.end())
        return std::nullopt;
    const AssistantLiveProgress& progress = entry->second;
    if (progress.retry || progress.activity)
        return progress;
    if (!progress.text.empty())
        return AssistantLiveProgress{.text = progress.text};
    return std::nullopt;
}

std::optional<Uuid> GenerationRuns::activeMeetingSessionID() const {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    if (!environment_.answering.get().contains(meetingNotes) ||
        environment_.answeringThreads.get().contains(meetingNotes))
        return std::nullopt;
    const auto& tokens = environment_.answeringTokens.get();
    const auto token = tokens.find(meetingNotes);
    if (token == tokens.end())
        return std::nullopt;
    const std::optional<AssistantWorkspace> place =
        environment_.workspaces.workspace(token->second);
    if (!place)
        return std::nullopt;
    return environment_.workspaces.conversation(*place).sessionID;
}

}  // namespace korvane
