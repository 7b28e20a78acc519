#pragma once

// QuickControl: the island's quick controls of dictation and text fixes, in their fixed order,
// with each control's display name. The dictation subsystem runs them; this header is the
// vocabulary the program's other windows (About, onboarding, island) share. Plain values.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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

// The control's display name. The program has no string tables yet, so this is the English text.
inline std::string quickControlTitle(QuickControl control) {
    static constexpr std::array<std::string_view, 6> titles = {
        "Dictate",           "Translate Dictation", "Cleanup",
        "Correct Selection", "Edit Selection",      "Translate Selection",
    };
    return std::string(titles[static_cast<std::size_t>(control)]);
}

}  // namespace korvane
