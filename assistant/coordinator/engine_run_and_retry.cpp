// The engine run of an answer: the user message and system prompt of one attempt, the engine of
// the mode's slot (streamed for the `claude` tool, one whole reply for the others), its progress in
// `liveProgress`, the agent session it leaves, and the one retry with a smaller budget after the
// engine rejected the prompt as too long, with the remote model's stored window corrected first.

#include <algorithm>

#include "assistant/coordinator/answer_budget.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "settings/app_settings_assistant.h"
#include "settings/polish_engine_choice.h"

namespace korvane {
namespace {

// The window a correction never goes below, as the engines' own estimate does.
constexpr std::int64_t kSmallestWindow = 1024;
// What stands in for the system prompt when the corrected budget is worked out.
constexpr std::int64_t kCorrectedPromptTokens = 512;

// The window to store after a rejection: the one the engine reported, else a guess below the
// stored one.
std::int64_t correctedWindow(std::optional<std::int64_t> limit,
                             std::optional<std::int64_t> stored) {
    if (limit)
        return *limit;
    if (!stored)
        return 4096;
    return *stored >= 2048 ? *stored / 2 : kSmallestWindow;
}

}  // namespace

std::optional<std::int64_t> AssistantCoordinator::correctContextWindow(
    std::optional<std::int64_t> limit, AssistantMode mode) {
    AppSettings& settings = environment_.settings;
    const auto choice = PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.isBuiltin())
        return std::nullopt;
    std::optional<RemoteModel> model = remoteModel(settings, *choice.remoteID);
    if (!model)
        return std::nullopt;
    const std::int64_t window = correctedWindow(limit, model->contextWindow);
    if (model->contextWindow == window)
        return std::nullopt;
    log_.error("{} rejected the prompt; context window corrected to {}", model->name, window);
    model->contextWindow = window;
    saveRemoteModel(settings, *model);
    return transcriptBudget(std::max(window, kSmallestWindow), kCorrectedPromptTokens);
}

void AssistantCoordinator::updateLiveProgress(const EngineActivityEvent& event,
                                              AssistantMode mode, Uuid token) {
    if (!workspace(token))
        return;
    auto progress = liveProgress.get();
    AssistantLiveProgress& entry = progress[mode];
    switch (event.kind) {
        case EngineActivityEvent::Kind::activity:
            entry.activity = event.text;
            entry.retry.reset();
            break;
        case EngineActivityEvent::Kind::text:
            entry.text = event.text;
            entry.retry.reset();
            break;
        case EngineActivityEvent::Kind::retry:
            entry.retry = event.text;
            break;
        case EngineActivityEvent::Kind::other:
            return;
    }
    liveProgress.set(std::move(progress));
}

void AssistantCoordinator::storeAgentSession(std::string sessionID,
                                             std::optional<std::string> key, Uuid token) {
    const std::optional<AssistantWorkspace> place = workspace(token);
    if (!place)
        return;
    AssistantConversation changed = conversation(*place);
    changed.agentSession = std::move(sessionID);
    changed.agentSessionKey = std::move(key);
    // Saved with the answer the run appends, not here.
    store(std::move(changed), *place);
}

}  // namespace korvane
