#pragma once

// DictationIndicator: the one source of truth for what the dictation surfaces (the island, the
// recording HUD) show: recording since a moment, processing, a short success state, or nothing.
// The coordinator drives it (showRecording, showProcessing, finish); results it learns by
// observing the coordinator and the selection notifications (observe()). It also carries
// dictation messages to the island when the island takes them (ridudCarries), without showing
// one message twice within 1.5 seconds.
//
// finish() while processing waits one turn of the main queue, so a result published in the same
// turn still counts: with a result the phase becomes succeeded and, 0.9 seconds later, idle;
// without one it becomes idle. Every request bumps a generation counter, and a deferred step acts
// only while the counter is unchanged, so a newer request voids it.
//
// Main thread only; deferred steps run on the main queue given at construction.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/notification_center.h"
#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "dictation/indicator/hud_style.h"
#include "dictation/indicator/island_notice_tint.h"
#include "dictation/translation/translation_result.h"

namespace korvane {

class DictationIndicator {
public:
    struct Phase {
        enum class Kind { recording, idle, processing, succeeded };

        Kind kind = Kind::idle;
        WallTime recordingStart{};  // recording only

        static Phase recording(WallTime start) { return {Kind::recording, start}; }
        static Phase idle() { return {}; }
        static Phase processing() { return {Kind::processing, {}}; }
        static Phase succeeded() { return {Kind::succeeded, {}}; }

        bool operator==(const Phase&) const = default;
    };

    static constexpr Duration kSuccessDuration = std::chrono::milliseconds(900);
    static constexpr Duration kRepeatedMessageWindow = std::chrono::milliseconds(1500);

    // The program's indicator over the main queue, as its composition root built it; read before
    // that, the program stops with a line naming this accessor.
    static DictationIndicator& shared();

    // `mainQueue` outlives the indicator.
    explicit DictationIndicator(Scheduler& mainQueue);
    DictationIndicator(const DictationIndicator&) = delete;
    DictationIndicator& operator=(const DictationIndicator&) = delete;

    Observable<Phase> phase{Phase::idle()};
    Observable<HUDStyle> style;
    // Whether the island takes dictation messages. Starts false; while false every message stays
    // with the HUD and every translation result opens the translation panel.
    Observable<bool> ridudCarries{false};
    // Installed by the island: shows a message, answers whether it took it.
    std::function<bool(const std::string& text, IslandNoticeTint tint)> postMessage;
    // Installed by the island: shows a translation result, answers whether it took it.
    std::function<bool(const TranslationResult& result)> postTranslation;

    void showRecording(HUDStyle style);
    void showProcessing(std::optional<HUDStyle> style = std::nullopt);
    void finish();

    // Offers a message to the island: false when the island does not take messages or has no
    // handler; true without asking the island again when the same text went there less than
    // 1.5 seconds ago; otherwise what the island answers.
    bool post(const std::string& text, IslandNoticeTint tint);

    // Starts following the coordinator's results and messages, once: every later change of
    // `lastTranscription` and every selection notification counts as a result; every present
    // value of `statusMessage`, the current one included, is offered to the island (plain tint)
    // on the main queue. The observables and the center outlive the indicator.
    void observe(Observable<std::optional<std::string>>& lastTranscription,
                 Observable<std::optional<std::string>>& statusMessage,
                 NotificationCenter& notifications);

    std::int64_t generation() const { return generation_; }
    bool succeeded() const { return succeeded_; }

private:
    struct SentMessage {
        std::string text;
        MonotonicTime at;
    };

    Scheduler& mainQueue_;
    std::int64_t generation_ = 0;
    bool succeeded_ = false;
    std::optional<SentMessage> lastMessage_;
    bool observing_ = false;
    Subscription transcriptions_;
    Subscription statusMessages_;
    std::vector<Subscription> notifications_;
    Subscription returnToIdle_;
    // Lets deferred steps still queued when the indicator is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
