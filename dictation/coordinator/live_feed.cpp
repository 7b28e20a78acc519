#include "dictation/coordinator/live_feed.h"

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/transcription/transcription_service.h"

namespace korvane {

struct LiveFeed::State {
    TranscriptionService* transcription = nullptr;
    std::mutex lock;  // guards `blocks`: the audio side appends, the main queue takes
    std::deque<std::vector<float>> blocks;
    // Main queue only below.
    std::optional<bool> sessionStarted;  // none until the service answered
    bool feeding = false;
    std::function<void()> onDrained;

    std::optional<std::vector<float>> takeBlock() {
        std::lock_guard guard(lock);
        if (blocks.empty())
            return std::nullopt;
        std::vector<float> block = std::move(blocks.front());
        blocks.pop_front();
        return block;
    }

    static void pump(const std::shared_ptr<State>& state) {
        if (!state->sessionStarted || state->feeding)
            return;
        if (*state->sessionStarted) {
            if (std::optional<std::vector<float>> block = state->takeBlock()) {
                state->feeding = true;
                state->transcription->feedLive(std::move(*block), [state] {
                    state->feeding = false;
                    pump(state);
                });
                return;
            }
        }
        if (auto done = std::exchange(state->onDrained, {}))
            done();
    }
};

LiveFeed::LiveFeed(Scheduler& mainQueue, TranscriptionService& transcription,
                   AudioCaptureEngine& engine)
    : mainQueue_(mainQueue), transcription_(transcription), engine_(engine) {}

LiveFeed::~LiveFeed() {
    if (state_)
        engine_.setOnSamples({});
}

void LiveFeed::start(ModelEngine engine) {
    auto state = std::make_shared<State>();
    state->transcription = &transcription_;
    state_ = state;
    Scheduler& mainQueue = mainQueue_;
    engine_.setOnSamples([weak = std::weak_ptr<State>(state), &mainQueue](std::span<const float> block) {
        auto state = weak.lock();
        if (!state)
            return;
        {
            std::lock_guard guard(state->lock);
            state->blocks.emplace_back(block.begin(), block.end());
        }
        mainQueue.post([weak] {
            if (auto state = weak.lock())
                State::pump(state);
        });
    });
    transcription_.startLiveSession(
        engine, [](const std::string&) {},
        [state](bool started) {
            state->sessionStarted = started;
            State::pump(state);
        });
}

void LiveFeed::end(std::function<void()> done) {
    engine_.setOnSamples({});
    std::shared_ptr<State> state = std::exchange(state_, nullptr);
    if (!state) {
        done();
        return;
    }
    state->onDrained = std::move(done);
    // The pump hands over what is left and then calls back; when the session has not answered
    // yet, its answer does.
    State::pump(state);
}

}  // namespace korvane
