#include "app/onboarding/films/stage/onboarding_keys.h"

#include "core/localized.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

constexpr const char* kKeysContext = "OnboardingKeys";

std::string sideWord(ModifierSide side) {
    switch (side) {
        case ModifierSide::left:
            return localized(kKeysContext, "left");
        case ModifierSide::right:
            return localized(kKeysContext, "right");
        case ModifierSide::either:
            break;
    }
    return {};
}

}  // namespace

std::vector<OnboardingKeycapLabel> onboardingKeycaps(const Shortcut& shortcut) {
    if (shortcut.mode != ShortcutMode::keyCombo)
        return {
            {std::string(symbol(shortcut.doubleTapModifier)), sideWord(shortcut.doubleTapSide)}};
    // The combination's own key caps, already in the desktop's order of modifiers.
    std::vector<OnboardingKeycapLabel> keys;
    for (std::string& label : shortcut.keycaps())
        keys.push_back({std::move(label), {}});
    return keys;
}

std::string onboardingKeysModeLabel(const Shortcut& shortcut) {
    switch (shortcut.mode) {
        case ShortcutMode::doubleTap:
            return "\u00D72";
        case ShortcutMode::hold:
            return localized(kKeysContext, "Hold");
        case ShortcutMode::keyCombo:
            break;
    }
    return {};
}

OnboardingKeysData onboardingKeysData(const Shortcut& shortcut, OnboardingKeyPress press,
                                      int taps) {
    OnboardingKeysData data;
    for (const auto& key : onboardingKeycaps(shortcut)) {
        data.labels.append(ui::qtString(key.label));
        data.sides.append(ui::qtString(key.side));
    }
    data.mode = ui::qtString(onboardingKeysModeLabel(shortcut));
    data.doubleTap = shortcut.mode == ShortcutMode::doubleTap;
    data.held = press == OnboardingKeyPress::held;
    data.taps = press == OnboardingKeyPress::tapped ? taps : 0;
    QStringList spoken;
    for (const std::string& keycap : shortcut.keycaps())
        spoken.append(ui::qtString(keycap));
    data.spoken = spoken.join(QLatin1Char(' '));
    return data;
}

}  // namespace korvane::app
