#pragma once

// AssistantService: what the assistant's engine jobs share: the display name of the engine that
// serves a mode, one timed engine run with its two log lines, the throttle that paces a streaming
// engine's activity, and the service's log (category "Assistant").
//
// A run asks a streaming engine (see StreamingEngine) to stream, every other engine for one whole
// reply; it logs "Assistant <label> via <engine> in <elapsed> (<n> chars)" when the engine answers
// and "Assistant <label> failed (<engine>): <error>" when it fails, and hands the reply or the
// engine's error on unchanged. It never retries. Log lines carry no prompt or reply text.
//
// Main thread: made, asked and answering there. Activity reaches its destination on the main
// queue, each event in a task of its own. Holds no state besides its references.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/result.h"
#include "dictation/polish/streaming_engine.h"
#include "dictation/polish/text_polish_engine.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class Executor;
class Scheduler;

class AssistantService {
public:
    // Where a run's activity events go; empty: nowhere.
    using ActivityDestination = std::function<void(const EngineActivityEvent&)>;
    using Reply = std::function<void(Result<std::string>)>;
    using StreamedDone = std::function<void(Result<StreamedReply>)>;

    // Paces the activity of one streamed run: an answer-text event passes only when none passed
    // in the last 0.1 s (on the monotonic clock); every other kind passes at once. A passed event
    // is handed to the destination in a task of its own on the main queue. post() may be called
    // from any thread, also concurrently.
    class ActivityThrottle {
    public:
        static constexpr Duration kTextGap = std::chrono::milliseconds(100);

        // `clock` and `mainQueue` outlive the throttle and every task it posted.
        ActivityThrottle(const Clock& clock, Executor& mainQueue);

        void post(const EngineActivityEvent& event, const ActivityDestination& destination);

    private:
        bool letTextThrough();

        const Clock& clock_;
        Executor& mainQueue_;
        std::mutex lock_;
        std::optional<MonotonicTime> lastText_;
    };

    // One run as the coordinator's answers make it: the engine name it is logged under, the agent
    // session to resume (streaming engines only) and where its activity goes.
    struct EngineRun {
        std::string label;
        std::string engineName;
        ChatMessages messages;
        std::vector<EngineImage> images;
        std::optional<std::string> resume;
        ActivityDestination activity;
    };

    // `settings` and `mainQueue` (whose clock times the runs) outlive the service and its runs.
    AssistantService(const AppSettings& settings, Scheduler& mainQueue);

    // The name of the engine chosen for the mode: the on-device model's catalogue name, the
    // remote model's name, or "Removed model" for a remote model that is gone.
    std::string engineName(AssistantMode mode) const;

    // A job's run: logged under the meeting-notes engine's name, nothing resumed; a streamed
    // run's session id is dropped. `done` gets the reply or the engine's error.
    void run(std::string label, std::shared_ptr<TextPolishEngine> engine, std::string systemPrompt,
             std::string input, std::vector<EngineImage> images, ActivityDestination activity,
             Reply done) const;

    // Any run: streams when the engine streams (with a throttle of its own), else asks for one
    // whole reply (no session id). Times and logs it as described above. The engine is kept
    // until `done` ran.
    void runTimed(std::shared_ptr<TextPolishEngine> engine, EngineRun run,
                  StreamedDone done) const;

private:
    const AppSettings& settings_;
    Scheduler& mainQueue_;
};

// The elapsed time of a log line: seconds with one fractional digit, rounded to nearest with ties
// to even, and the abbreviated unit: 1.25 s -> "1.2 s", 1.35 s -> "1.4 s".
std::string elapsedSecondsText(Duration elapsed);

}  // namespace korvane
