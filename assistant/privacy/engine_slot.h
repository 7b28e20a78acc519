#pragma once

// EngineSlot: the five features that run on a language engine, in their fixed order (the order of
// every list built from them), with the setting that picks each one's engine, its title and the
// sentence that says what it sends. Pure; any thread.

#include <array>
#include <string>
#include <string_view>

namespace korvane {

enum class EngineSlot { cleanup, translation, assist, meetingNotes, chat };

inline constexpr std::array<EngineSlot, 5> kAllEngineSlots = {
    EngineSlot::cleanup,      EngineSlot::translation, EngineSlot::assist,
    EngineSlot::meetingNotes, EngineSlot::chat,
};

// "Cleanup", "Translation", "Assist", "Meeting Notes", "Chat": the English title, as the support
// details write it and as the interface language's catalogue knows it.
std::string_view engineSlotName(EngineSlot slot);
// engineSlotName() in the interface language.
std::string engineSlotTitle(EngineSlot slot);

// The slot's opening words, `recipient` as it is, and a full stop, in the interface language:
// "Your dictated text, and the text you correct or edit, goes to OpenAI."
std::string engineSlotSentence(EngineSlot slot, std::string_view recipient);

// Whether the slot is one whose saved sessions are titled by its engine: assist, meeting notes and
// chat.
constexpr bool isSessionTitleSlot(EngineSlot slot) {
    return slot == EngineSlot::assist || slot == EngineSlot::meetingNotes ||
           slot == EngineSlot::chat;
}

}  // namespace korvane
