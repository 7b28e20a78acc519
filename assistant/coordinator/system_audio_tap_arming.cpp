// Arming the system-audio tap after the microphone has started: start the tap, check after a
// short wait that it really delivers audio, and try again after a growing pause until it does or
// the capture ends. The microphone works all the while; the user is told at the third attempt.

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

constexpr Duration kDeliveryCheckDelay = seconds(1.5);
constexpr int kLongestPauseSeconds = 5;
constexpr int kAttemptThatTellsTheUser = 3;

// A timer callback that takes the next step of the arming while both the coordinator and this run
// of the arming are there. The run is held weakly: its wait holds the callback.
template <class Coordinator, class Task, class Step>
std::function<void()> nextStep(Coordinator* coordinator, std::weak_ptr<int> alive,
                               std::weak_ptr<Task> weakTask, Step step) {
    return [coordinator, alive = std::move(alive), weakTask = std::move(weakTask), step] {
        const std::shared_ptr<Task> task = weakTask.lock();
        if (task && !alive.expired())
            (coordinator->*step)(task);
    };
}

}  // namespace

// One run of the arming: its attempt count and the wait it is in. Cancelling drops the wait, so
// no later attempt starts.
struct AssistantCoordinator::TapArmTask {
    int attempt = 0;
    bool cancelled = false;
    Subscription wait;

    void cancel() {
        cancelled = true;
        wait.reset();
    }
};

std::string AssistantCoordinator::systemAudioRetryText() {
    return localized("AssistantCoordinator",
                     "No system audio yet — retrying. Your mic still works. Check the sound "
                     "settings of this computer.");
}

void AssistantCoordinator::cancelSystemTapArming() {
    if (tapArmTask_)
        tapArmTask_->cancel();
    tapArmTask_.reset();
}

void AssistantCoordinator::armSystemTap() {
    cancelSystemTapArming();
    auto task = std::make_shared<TapArmTask>();
    tapArmTask_ = task;
    // The first attempt runs once the start that armed it has let go of the main queue.
    environment_.mainQueue.post(
        nextStep(this, lifetime_, std::weak_ptr(task), &AssistantCoordinator::attemptSystemTap));
}

bool AssistantCoordinator::tapArmingOver(const std::shared_ptr<TapArmTask>& task) {
    if (!task->cancelled && !captureModes.get().empty())
        return false;
    if (tapArmTask_ == task)
        tapArmTask_.reset();
    return true;
}

void AssistantCoordinator::attemptSystemTap(const std::shared_ptr<TapArmTask>& task) {
    if (tapArmingOver(task))
        return;
    ++task->attempt;
    // Read anew for every attempt: the user may pick another output meanwhile.
    const Result<void, TapError> started =
        systemTap_->start(environment_.settings.assistantOutputDeviceUID.get());
    if (!started) {
        log_.error("System tap attempt {} failed: {}", task->attempt,
                   started.error().description());
        retrySystemTap(task);
        return;
    }
    task->wait = environment_.mainQueue.after(
        kDeliveryCheckDelay, nextStep(this, lifetime_, std::weak_ptr(task),
                                      &AssistantCoordinator::checkSystemTapDelivery));
}

void AssistantCoordinator::checkSystemTapDelivery(const std::shared_ptr<TapArmTask>& task) {
    // The tap stays as it is when the capture is over: the teardown stops it.
    if (tapArmingOver(task))
        return;
    if (systemTap_->ioCallbackCount() < 1) {
        log_.error("System tap attempt {} delivers no IO callbacks; re-arming", task->attempt);
        systemTap_->stop();
        retrySystemTap(task);
        return;
    }
    clearStatus(systemAudioRetryText());
    if (tapArmTask_ == task)
        tapArmTask_.reset();
}

void AssistantCoordinator::retrySystemTap(const std::shared_ptr<TapArmTask>& task) {
    if (task->attempt == kAttemptThatTellsTheUser)
        statusMessage.set(systemAudioRetryText());
    task->wait = environment_.mainQueue.after(
        seconds(std::min(task->attempt, kLongestPauseSeconds)),
        nextStep(this, lifetime_, std::weak_ptr(task), &AssistantCoordinator::attemptSystemTap));
}

}  // namespace korvane
