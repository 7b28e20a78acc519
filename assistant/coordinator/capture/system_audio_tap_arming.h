#pragma once

// SystemAudioTapArming: arming the system-audio tap after the microphone has started. It starts
// the tap, checks after a short wait that it really delivers audio, and tries again after a
// growing pause until it does or the capture ends. The microphone works all the while; the user
// is told at the third attempt.
//
// Main thread.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/observable.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class Scheduler;
class SystemAudioTapEngine;

// What the arming works with; every reference outlives it.
struct SystemAudioTapArmingEnvironment {
    // Its timers wait between the attempts.
    Scheduler& mainQueue;
    // The output device whose audio the tap takes, read anew for every attempt.
    const AppSettings& settings;
    SystemAudioTapEngine& systemTap;
    // Arming ends once no mode captures.
    const Observable<std::set<AssistantMode>>& captureModes;
    Observable<std::optional<std::string>>& statusMessage;
};

class SystemAudioTapArming {
public:
    explicit SystemAudioTapArming(SystemAudioTapArmingEnvironment environment);

    // Starts arming anew; an arming under way ends first. The first attempt runs once the caller
    // has let go of the main queue.
    void arm();
    // Ends the arming at once: no further attempt starts.
    void cancel();
    // Whether an arming is under way.
    bool isArming() const { return task_ != nullptr; }
    // The status line while the system audio delivers nothing after three attempts.
    static std::string retryText();

private:
    struct Task;
    void attempt(const std::shared_ptr<Task>& task);
    void checkDelivery(const std::shared_ptr<Task>& task);
    void retry(const std::shared_ptr<Task>& task);
    bool isOver(const std::shared_ptr<Task>& task);

    SystemAudioTapArmingEnvironment environment_;
    std::shared_ptr<Task> task_;
    // Timers hold this weakly, so they do nothing once the arming is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
