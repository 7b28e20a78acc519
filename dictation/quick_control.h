#pragma once

// QuickControl: the island's quick controls of dictation and text fixes, in their fixed order,
// with each control's display name. The dictation subsystem runs them; this header is the
// vocabulary the program's other windows (About, onboarding, island) share. Plain values.

#include <array>
#include <cstddef>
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

}  // namespace korvane
