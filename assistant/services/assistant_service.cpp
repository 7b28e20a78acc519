#include "assistant/services/assistant_service.h"

#include <fmt/core.h>

#include "assistant/services/assistant_engine_name.h"
#include "assistant/services/assistant_service_log.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

AssistantService::AssistantService(const AppSettings& settings, Scheduler& mainQueue)
    : settings_(settings), mainQueue_(mainQueue) {}

std::string AssistantService::engineName(AssistantMode mode) const {
    return assistantEngineName(settings_, mode);
}

void AssistantService::run(std::string label, std::shared_ptr<TextPolishEngine> engine,
                           std::string systemPrompt, std::string input,
                           std::vector<EngineImage> images, ActivityDestination activity,
                           Reply done) const {
    EngineRun request{std::move(label),
                      engineName(AssistantMode::meetingNotes),
                      {std::move(systemPrompt), std::move(input)},
                      std::move(images),
                      std::nullopt,
                      std::move(activity)};
    runTimed(std::move(engine), std::move(request),
             [done = std::move(done)](Result<StreamedReply> reply) {
                 if (reply)
                     done(std::move(reply->text));
                 else
                     done(fail(reply.error()));
             });
}

void AssistantService::runTimed(std::shared_ptr<TextPolishEngine> engine, EngineRun run,
                                StreamedDone done) const {
    const Clock& clock = mainQueue_.clock();
    const MonotonicTime start = clock.monotonicNow();
    auto finish = [engine, &clock, start, label = run.label, name = run.engineName,
                   done = std::move(done)](Result<StreamedReply> reply) {
        if (reply) {
            assistantServiceLog().info("Assistant {} via {} in {} ({} chars)", label, name,
                                       elapsedSecondsText(clock.monotonicNow() - start),
                                       characterCount(reply->text));
        } else {
            // An engine's message may quote what a tool or a server wrote: private.
            assistantServiceLog().error("Assistant {} failed ({}, {}): {}", label, name,
                                        reply.error().code, privateValue(reply.error().message));
        }
        done(std::move(reply));
    };
    if (auto* streaming = dynamic_cast<StreamingEngine*>(engine.get())) {
        auto throttle = std::make_shared<ActivityThrottle>(clock, mainQueue_);
        streaming->stream(
            std::move(run.messages), std::move(run.images), std::move(run.resume),
            [throttle, activity = std::move(run.activity)](const EngineActivityEvent& event) {
                throttle->post(event, activity);
            },
            std::move(finish));
        return;
    }
    engine->complete(std::move(run.messages), std::move(run.images),
                     [finish = std::move(finish)](Result<std::string> reply) {
                         if (reply)
                             finish(StreamedReply{std::move(*reply), std::nullopt});
                         else
                             finish(fail(reply.error()));
                     });
}

std::string elapsedSecondsText(Duration elapsed) {
    using std::chrono::nanoseconds;
    constexpr std::int64_t kTenth = 100'000'000;
    const std::int64_t total = std::chrono::duration_cast<nanoseconds>(elapsed).count();
    const bool negative = total < 0;
    const std::int64_t magnitude = negative ? -total : total;
    std::int64_t tenths = magnitude / kTenth;
    const std::int64_t rest = magnitude % kTenth;
    if (rest > kTenth / 2 || (rest == kTenth / 2 && tenths % 2 == 1))
        ++tenths;
    return fmt::format("{}{}.{} s", negative && tenths > 0 ? "-" : "", tenths / 10, tenths % 10);
}

}  // namespace korvane
