#include "settings/engines/remote_model_context_window.h"

#include "settings/engines/remote_model.h"

namespace korvane {

std::optional<std::string> contextWindowLabel(const RemoteModel& model) {
    if (!model.contextWindow)
        return std::nullopt;
    const std::int64_t window = *model.contextWindow;
    if (window < 1000)
        return std::to_string(window);
    if (window < 1'000'000)
        return std::to_string(window / 1000) + "k";
    return std::to_string(window / 1'000'000) + "M";
}

}  // namespace korvane
