#include "assistant/services/session_labelling.h"

#include "assistant/prompts/write_up_prompts.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/services/assistant_service_log.h"
#include "core/logger.h"
#include "core/text/text_characters.h"
#include "dictation/polish/text_polish_engine.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"

namespace korvane {

void summarizeSession(const SessionJobsEnvironment& environment, std::string excerpt,
                      std::string language, std::vector<std::string> series, AssistantMode mode,
                      std::function<void(Result<SessionSummary>)> done) {
    auto engine = environment.makeEngine(environment.settings.assistantEngineIDFor(mode),
                                         SessionJobsEnvironment::kEngineTimeout);
    // A model removed since it was chosen leaves no engine to ask.
    if (!engine)
        return done(fail(polishEngineError(PolishEngineError::notConfigured)));
    // Labels are asked directly, not through the timed run: one short reply, no pictures.
    ChatMessages messages{sessionLabelPrompt(language, series), std::move(excerpt)};
    engine->complete(std::move(messages), [engine, series = std::move(series),
                                           done = std::move(done)](Result<std::string> reply) {
        if (!reply)
            return done(fail(reply.error()));
        std::optional<SessionSummary> summary = parseSessionSummary(*reply);
        if (!summary) {
            assistantServiceLog().error("Session summary unparseable ({} chars)",
                                        characterCount(*reply));
            return done(fail(polishEngineError(PolishEngineError::emptyResponse)));
        }
        summary->series = matchSeries(summary->series, series);
        done(std::move(*summary));
    });
}

}  // namespace korvane
