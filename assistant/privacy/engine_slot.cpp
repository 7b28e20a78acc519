#include "assistant/privacy/engine_slot.h"

#include <fmt/core.h>

#include <cstddef>

#include "core/localized.h"

namespace korvane {

std::string_view engineSlotName(EngineSlot slot) {
    static constexpr std::array<const char*, 5> titles = {
        localizable("EngineSlot", "Cleanup"), localizable("EngineSlot", "Translation"),
        localizable("EngineSlot", "Assist"),  localizable("EngineSlot", "Meeting Notes"),
        localizable("EngineSlot", "Chat"),
    };
    return titles[static_cast<std::size_t>(slot)];
}

std::string engineSlotTitle(EngineSlot slot) {
    return localized("EngineSlot", std::string(engineSlotName(slot)).c_str());
}

std::string engineSlotSentence(EngineSlot slot, std::string_view recipient) {
    static constexpr std::array<const char*, 5> sentences = {
        localizable("EngineSlot",
                    "Your dictated text, and the text you correct or edit, goes to {}."),
        localizable("EngineSlot", "The text you translate — dictated or selected — goes to {}."),
        localizable("EngineSlot",
                    "The call's transcript, what you ask and any screenshots go to {}."),
        localizable("EngineSlot", "The meeting's transcript and what you ask about it go to {}."),
        localizable("EngineSlot", "What you write in Chat, and any pictures you add, go to {}."),
    };
    return fmt::format(
        fmt::runtime(localized("EngineSlot", sentences[static_cast<std::size_t>(slot)])),
        recipient);
}

}  // namespace korvane
