#pragma once

// QuickControl: the island's quick controls of dictation and text fixes, in their fixed order,
// with each control's display name, the two groups they are shown in and the six pickers their
// chips open. The dictation subsystem runs them; this header is the vocabulary the program's
// other windows (About, onboarding, island) share. Plain values.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/localized.h"

namespace korvane {

enum class QuickControl {
    dictate,
    translateDictation,
    cleanup,
    correctSelection,
    editSelection,
    translateSelection,
};

inline constexpr std::array<QuickControl, 6> kAllQuickControls = {
    QuickControl::dictate,       QuickControl::translateDictation,
    QuickControl::cleanup,       QuickControl::correctSelection,
    QuickControl::editSelection, QuickControl::translateSelection,
};

// The control's display name, in the interface language.
inline std::string quickControlTitle(QuickControl control) {
    static constexpr std::array<const char*, 6> titles = {
        localizable("QuickControl", "Dictate"),
        localizable("QuickControl", "Translate Dictation"),
        localizable("QuickControl", "Cleanup"),
        localizable("QuickControl", "Correct Selection"),
        localizable("QuickControl", "Edit Selection"),
        localizable("QuickControl", "Translate Selection"),
    };
    return localized("QuickControl", titles[static_cast<std::size_t>(control)]);
}

// The two groups of controls: dictate, translate and clean up a dictation; correct, edit and
// translate selected text.
enum class QuickControlGroup { dictation, selectedText };

inline QuickControlGroup quickControlGroup(QuickControl control) {
    return control <= QuickControl::cleanup ? QuickControlGroup::dictation
                                            : QuickControlGroup::selectedText;
}

inline std::string quickControlGroupTitle(QuickControlGroup group) {
    return group == QuickControlGroup::dictation ? localized("QuickControlGroup", "Dictation")
                                                 : localized("QuickControlGroup", "Selected Text");
}

// The lists a chip opens.
enum class QuickPicker {
    spokenLanguage,
    translationTarget,
    selectionTranslationTarget,
    speechModel,
    cleanupEngine,
    translationEngine,
};

// The picker's title, in the interface language.
std::string quickPickerTitle(QuickPicker picker);
// The help line shown under the picker; none for the two translation targets.
std::optional<std::string> quickPickerHelp(QuickPicker picker);

}  // namespace korvane
