#pragma once

// ScriptedStreamingEngine: a streaming engine on virtual time. Each call records what it was
// asked, then reports the script's events and finally its reply at the script's offsets from the
// call, through the test's scheduler, so a test moves time to see them arrive. The one-shot
// operations answer the reply's text at the same offset, without events. Test code only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "dictation/polish/streaming_engine.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane::testing {

class ScriptedStreamingEngine final : public TextPolishEngine, public StreamingEngine {
public:
    struct Step {
        Duration at{};  // after the call
        EngineActivityEvent event;
    };
    struct Script {
        std::vector<Step> events;
        Duration replyAt{};
        Result<StreamedReply> reply = StreamedReply{};
    };
    struct Call {
        ChatMessages messages;
        std::size_t imageCount = 0;
        std::optional<std::string> resume;
        bool streamed = false;
    };

    ScriptedStreamingEngine(Scheduler& scheduler, Script script)
        : scheduler_(scheduler), script_(std::move(script)) {}

    void stream(ChatMessages messages, std::vector<EngineImage> images,
                std::optional<std::string> resume, OnEvent onEvent, StreamDone done) override {
        calls.push_back({std::move(messages), images.size(), std::move(resume), true});
        for (const auto& step : script_.events) {
            timers_.push_back(scheduler_.after(
                step.at, [onEvent, event = step.event] { onEvent(event); }));
        }
        timers_.push_back(scheduler_.after(
            script_.replyAt, [done = std::move(done), reply = script_.reply] { done(reply); }));
    }

    void polish(std::string text, TextPolishEngine::Done done) override {
        answer({{}, std::move(text)}, 0, std::move(done));
    }
    void translate(std::string text, std::string, TextPolishEngine::Done done) override {
        answer({{}, std::move(text)}, 0, std::move(done));
    }
    void correct(std::string text, TextPolishEngine::Done done) override {
        answer({{}, std::move(text)}, 0, std::move(done));
    }
    void complete(ChatMessages messages, TextPolishEngine::Done done) override {
        answer(std::move(messages), 0, std::move(done));
    }
    void complete(ChatMessages messages, std::vector<EngineImage> images,
                  TextPolishEngine::Done done) override {
        answer(std::move(messages), images.size(), std::move(done));
    }

    std::vector<Call> calls;

private:
    void answer(ChatMessages messages, std::size_t images, TextPolishEngine::Done done) {
        calls.push_back({std::move(messages), images, std::nullopt, false});
        timers_.push_back(
            scheduler_.after(script_.replyAt, [done = std::move(done), reply = script_.reply] {
                if (reply)
                    done(reply->text);
                else
                    done(fail(reply.error()));
            }));
    }

    Scheduler& scheduler_;
    Script script_;
    std::vector<Subscription> timers_;
};

}  // namespace korvane::testing
