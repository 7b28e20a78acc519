#include "assistant/coordinator/answering/context_window_correction.h"

#include <algorithm>

#include "assistant/coordinator/answering/answer_budget.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

namespace {

// The window a correction never goes below, as the engines' own estimate does.
constexpr std::int64_t kSmallestCorrectedWindow = 1024;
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
    return *stored >= 2048 ? *stored / 2 : kSmallestCorrectedWindow;
}

}  // namespace

std::optional<std::int64_t> correctContextWindow(AppSettings& settings,
                                                 std::optional<std::int64_t> limit,
                                                 AssistantMode mode) {
    const auto choice = PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.isBuiltin())
        return std::nullopt;
    std::optional<RemoteModel> model = remoteModel(settings, *choice.remoteID);
    if (!model)
        return std::nullopt;
    const std::int64_t window = correctedWindow(limit, model->contextWindow);
    if (model->contextWindow == window)
        return std::nullopt;
    coordinatorLog().error("{} rejected the prompt; context window corrected to {}", model->name,
                           window);
    model->contextWindow = window;
    saveRemoteModel(settings, *model);
    return transcriptBudget(std::max(window, kSmallestCorrectedWindow), kCorrectedPromptTokens);
}

}  // namespace korvane
