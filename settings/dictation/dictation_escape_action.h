#pragma once

// DictationEscapeAction: what the Escape key does while a dictation records. Not stored itself:
// it is derived from the flags escToStop and processAudioAfterEsc (dictationEscapeAction below),
// and setting it writes those flags back (escapeFlagsFor).

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class DictationEscapeAction {
    cancel,   // the recording is thrown away; nothing is transcribed or typed
    finish,   // the recording stops and its text is inserted
    nothing,  // Escape goes on to the front application; the recording continues
};

inline constexpr RawValueTable<DictationEscapeAction, 3> kDictationEscapeActionRawValues{{
    {DictationEscapeAction::cancel, "cancel"},
    {DictationEscapeAction::finish, "finish"},
    {DictationEscapeAction::nothing, "nothing"},
}};

inline constexpr auto allDictationEscapeActions = allCasesIn(kDictationEscapeActionRawValues);

constexpr std::string_view rawValue(DictationEscapeAction action) {
    return rawValueIn(kDictationEscapeActionRawValues, action);
}

constexpr std::optional<DictationEscapeAction> dictationEscapeActionFromRawValue(
    std::string_view text) {
    return caseForRawValue(kDictationEscapeActionRawValues, text);
}

// The action the two stored flags describe: nothing when Escape handling is off, else finish or
// cancel by processAudioAfterEsc.
constexpr DictationEscapeAction dictationEscapeAction(bool escToStop, bool processAudioAfterEsc) {
    if (!escToStop)
        return DictationEscapeAction::nothing;
    return processAudioAfterEsc ? DictationEscapeAction::finish : DictationEscapeAction::cancel;
}

// The flags to store for an action. processAudioAfterEsc is none for `nothing`: that flag keeps
// its value, so turning Escape back on restores the earlier cancel-or-finish choice.
struct EscapeFlags {
    bool escToStop;
    std::optional<bool> processAudioAfterEsc;
};

constexpr EscapeFlags escapeFlagsFor(DictationEscapeAction action) {
    if (action == DictationEscapeAction::nothing)
        return {false, std::nullopt};
    return {true, action == DictationEscapeAction::finish};
}

}  // namespace korvane
