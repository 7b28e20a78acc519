#include "dictation/indicator/dictation_indicator.h"

#include "core/program_instance.h"
#include "dictation/coordinator/recording_coordinator.h"

namespace korvane {
namespace {

// The selection actions whose end counts as a result.
constexpr std::string_view kSelectionNotifications[] = {
    RecordingCoordinator::kDidCorrectSelection,
    RecordingCoordinator::kDidEditSelection,
    RecordingCoordinator::kDidTranslateSelection,
};

}  // namespace

DictationIndicator& DictationIndicator::shared() {
    return ProgramInstance<DictationIndicator>::get("DictationIndicator::shared()");
}

DictationIndicator::DictationIndicator(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

void DictationIndicator::showRecording(HUDStyle newStyle) {
    ++generation_;
    succeeded_ = false;
    style.set(std::move(newStyle));
    phase.set(Phase::recording(mainQueue_.clock().now()));
}

void DictationIndicator::showProcessing(std::optional<HUDStyle> newStyle) {
    ++generation_;
    succeeded_ = false;
    if (newStyle)
        style.set(std::move(*newStyle));
    phase.set(Phase::processing());
}

void DictationIndicator::finish() {
    const bool wasProcessing = phase.get().kind == Phase::Kind::processing;
    const std::int64_t finishing = ++generation_;
    if (!wasProcessing) {
        phase.set(Phase::idle());
        return;
    }
    // One turn later, so that a result published in this turn still counts.
    std::weak_ptr<bool> alive = alive_;
    mainQueue_.post([this, alive, finishing] {
        if (alive.expired() || generation_ != finishing)
            return;
        if (!succeeded_) {
            phase.set(Phase::idle());
            return;
        }
        phase.set(Phase::succeeded());
        returnToIdle_ = mainQueue_.after(kSuccessDuration, [this, finishing] {
            if (generation_ == finishing)
                phase.set(Phase::idle());
        });
    });
}

bool DictationIndicator::post(const std::string& text, IslandNoticeTint tint) {
    if (!ridudCarries.get() || !postMessage)
        return false;
    const MonotonicTime now = mainQueue_.clock().monotonicNow();
    if (lastMessage_ && lastMessage_->text == text &&
        now - lastMessage_->at < kRepeatedMessageWindow)
        return true;
    lastMessage_ = SentMessage{text, now};
    return postMessage(text, tint);
}

void DictationIndicator::observe(Observable<std::optional<std::string>>& lastTranscription,
                                 Observable<std::optional<std::string>>& statusMessage,
                                 NotificationCenter& notifications) {
    if (observing_)
        return;
    observing_ = true;
    transcriptions_ = lastTranscription.subscribe(
        [this](const std::optional<std::string>&) { succeeded_ = true; });
    for (std::string_view name : kSelectionNotifications) {
        notifications_.push_back(notifications.observe(
            std::string(name), [this](const Notification&) { succeeded_ = true; }));
    }
    std::weak_ptr<bool> alive = alive_;
    statusMessages_ = statusMessage.subscribe(
        [this, alive](const std::optional<std::string>& message) {
            if (!message)
                return;
            mainQueue_.post([this, alive, text = *message] {
                if (!alive.expired())
                    post(text, IslandNoticeTint::plain);
            });
        },
        /*callNow=*/true);
}

}  // namespace korvane
