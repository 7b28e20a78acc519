#include "assistant/services/notes_format_classification.h"

#include "assistant/prompts/write_up_prompts.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/services/assistant_service_log.h"
#include "core/logger.h"
#include "settings/app_settings.h"

namespace korvane {

void classifyNotesFormat(const SessionJobsEnvironment& environment, std::string excerpt,
                         std::function<void(AssistantNotesFormat)> done) {
    if (excerpt.empty())
        return done(AssistantNotesFormat::meeting);
    auto engine = environment.makeEngine(environment.settings.assistantMeetingEngineID.get(),
                                         SessionJobsEnvironment::kEngineTimeout);
    environment.service.run(
        "format", std::move(engine), notesFormatPrompt(), std::move(excerpt), {}, {},
        [done = std::move(done)](Result<std::string> reply) {
            if (!reply) {
                assistantServiceLog().error(
                    "Format classification failed ({}), defaulting to Meeting: {}",
                    reply.error().code, privateValue(reply.error().message));
                return done(AssistantNotesFormat::meeting);
            }
            const AssistantNotesFormat format = parseAssistantNotesFormatReply(*reply).format.value_or(
                AssistantNotesFormat::meeting);
            assistantServiceLog().info("Session classified as {}", promptName(format));
            done(format);
        });
}

}  // namespace korvane
