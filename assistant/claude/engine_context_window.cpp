#include "assistant/claude/engine_context_window.h"

#include <algorithm>

#include "settings/engines/engine_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {
namespace {

constexpr std::int64_t kAssumedWindow = 8192;
constexpr std::int64_t kClaudeCodeWindow = 1'000'000;
constexpr std::int64_t kSmallestWindow = 1024;

}  // namespace

EngineContextWindow engineContextWindow(const EngineSettings& settings, std::string_view engineID) {
    const auto choice = PolishEngineChoice::fromID(engineID);
    if (choice.isBuiltin())
        return {kAssumedWindow, true};
    const auto& models = settings.remoteModels.get();
    const auto model = std::find_if(models.begin(), models.end(), [&](const RemoteModel& entry) {
        return entry.id == *choice.remoteID;
    });
    if (model == models.end())
        return {kAssumedWindow, false};
    if (model->kind == RemoteModelKind::claudeCode && model->claude)
        return {kClaudeCodeWindow, true};
    if (model->contextWindow)
        return {std::max(*model->contextWindow, kSmallestWindow), true};
    return {kAssumedWindow, false};
}

}  // namespace korvane
