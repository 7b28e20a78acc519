#include "app/onboarding/films/stage/onboarding_keys.h"

#include "core/localized.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

std::vector<std::string> onboardingKeycaps(const Shortcut& shortcut) {
    // The modifier with its side, as a key cap names it; a combination's own key caps, already in
    // the desktop's order of modifiers.
    if (shortcut.mode != ShortcutMode::keyCombo)
        return {shortcut.modifierKeycap()};
    return shortcut.keycaps();
}

std::string onboardingKeysModeLabel(const Shortcut& shortcut) {
    switch (shortcut.mode) {
        case ShortcutMode::doubleTap:
            return "\u00D72";
        case ShortcutMode::hold:
            return localized("OnboardingKeys", "Hold");
        case ShortcutMode::keyCombo:
            break;
    }
    return {};
}

OnboardingKeysData onboardingKeysData(const Shortcut& shortcut, OnboardingKeyPress press,
                                      int taps) {
    OnboardingKeysData data;
    for (const std::string& key : onboardingKeycaps(shortcut))
        data.labels.append(ui::qtString(key));
    data.mode = ui::qtString(onboardingKeysModeLabel(shortcut));
    data.doubleTap = shortcut.mode == ShortcutMode::doubleTap;
    data.held = press == OnboardingKeyPress::held;
    data.taps = press == OnboardingKeyPress::tapped ? taps : 0;
    for (const std::string& keycap : shortcut.keycaps())
        data.caps.append(ui::qtString(keycap));
    data.spoken = data.caps.join(QLatin1Char(' '));
    return data;
}

}  // namespace korvane::app
