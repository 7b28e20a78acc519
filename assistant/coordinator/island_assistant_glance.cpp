#include "assistant/coordinator/island_assistant_glance.h"

#include "core/localized.h"

namespace korvane {

std::string IslandAssistantGlance::subtitle() const {
    const std::string microphone = isMicMuted.get() ? localized("IslandAssistantGlance", "Mic Off")
                                                    : localized("IslandAssistantGlance", "Mic On");
    const std::optional<AssistantMode> leading = leadingMode();
    if (!leading)
        return microphone;
    const std::string modeTitle = korvane::title(*leading);
    if (title.get() == modeTitle)
        return microphone;
    return modeTitle + " · " + microphone;
}

}  // namespace korvane
