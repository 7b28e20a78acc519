// Arming the system-audio tap: start it, check after a short wait that it delivers audio, and try
// again after a growing pause until it does or the capture ends.

#include "assistant/coordinator/capture/system_audio_tap_arming.h"

#include <algorithm>

#include "assistant/coordinator/internal/coordinator_log.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

constexpr Duration kDeliveryCheckDelay = seconds(1.5);
constexpr int kLongestPauseSeconds = 5;
constexpr int kAttemptThatTellsTheUser = 3;

// A timer callback that takes the next step of the arming while both the arming and this run of
// it are there. The run is held weakly: its wait holds the callback.
template <class Arming, class Task, class Step>
std::function<void()> nextArmingStep(Arming* arming, std::weak_ptr<int> alive,
                                     std::weak_ptr<Task> weakTask, Step step) {
    return [arming, alive = std::move(alive), weakTask = std::move(weakTask), step] {
        const std::shared_ptr<Task> task = weakTask.lock();
        if (task && !alive.expired())
            (arming->*step)(task);
    };
}

}  // namespace

// One run of the arming: its attempt count and the wait it is in. Cancelling drops the wait, so
// no later attempt starts.
struct SystemAudioTapArming::Task {
    int attempt = 0;
    bool cancelled = false;
    Subscription wait;

    void cancel() {
        cancelled = true;
        wait.reset();
    }
};

SystemAudioTapArming::SystemAudioTapArming(SystemAudioTapArmingEnvironment environment)
    : environment_(environment) {}

std::string SystemAudioTapArming::retryText() {
    return localized("AssistantCoordinator",
                     "No system audio yet — retrying. Your mic still works. Check the sound "
                     "settings of this computer.");
}

void SystemAudioTapArming::cancel() {
    if (task_)
        task_->cancel();
    task_.reset();
}

void SystemAudioTapArming::arm() {
    cancel();
    auto task = std::make_shared<Task>();
    task_ = task;
    // The first attempt runs once the start that armed it has let go of the main queue.
    environment_.mainQueue.post(
        nextArmingStep(this, lifetime_, std::weak_ptr(task), &SystemAudioTapArming::attempt));
}

bool SystemAudioTapArming::isOver(const std::shared_ptr<Task>& task) {
    if (!task->cancelled && !environment_.captureModes.get().empty())
        return false;
    if (task_ == task)
        task_.reset();
    return true;
}

void SystemAudioTapArming::attempt(const std::shared_ptr<Task>& task) {
    if (isOver(task))
        return;
    ++task->attempt;
    // Read anew for every attempt: the user may pick another output meanwhile.
    const Result<void, TapError> started =
        environment_.systemTap.start(environment_.settings.assistantOutputDeviceUID.get());
    if (!started) {
        coordinatorLog().error("System tap attempt {} failed: {}", task->attempt,
                               started.error().description());
        retry(task);
        return;
    }
    task->wait = environment_.mainQueue.after(
        kDeliveryCheckDelay,
        nextArmingStep(this, lifetime_, std::weak_ptr(task), &SystemAudioTapArming::checkDelivery));
}

void SystemAudioTapArming::checkDelivery(const std::shared_ptr<Task>& task) {
    // The tap stays as it is when the capture is over: the teardown stops it.
    if (isOver(task))
        return;
    if (environment_.systemTap.ioCallbackCount() < 1) {
        coordinatorLog().error("System tap attempt {} delivers no IO callbacks; re-arming",
                               task->attempt);
        environment_.systemTap.stop();
        retry(task);
        return;
    }
    if (environment_.statusMessage.get() == retryText())
        environment_.statusMessage.set(std::nullopt);
    if (task_ == task)
        task_.reset();
}

void SystemAudioTapArming::retry(const std::shared_ptr<Task>& task) {
    if (task->attempt == kAttemptThatTellsTheUser)
        environment_.statusMessage.set(retryText());
    task->wait = environment_.mainQueue.after(
        seconds(std::min(task->attempt, kLongestPauseSeconds)),
        nextArmingStep(this, lifetime_, std::weak_ptr(task), &SystemAudioTapArming::attempt));
}

}  // namespace korvane
