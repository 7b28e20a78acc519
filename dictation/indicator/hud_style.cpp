#include "dictation/indicator/hud_style.h"

#include "core/localized.h"
#include "settings/dictation/translation_language.h"

namespace korvane {
namespace {

std::string languageName(const std::optional<std::string>& code) {
    if (!code)
        return localized("RecordingHUD", "Detect Automatically");
    return TranslationLanguage{*code}.displayName();
}

}  // namespace

HUDStyle HUDStyle::translation(const std::optional<std::string>& sourceCode,
                               const std::string& targetCode) {
    HUDStyle style;
    style.translating = true;
    style.label = TranslationLanguage{targetCode}.displayName();
    style.sourceLabel = languageName(sourceCode);
    return style;
}

HUDStyle HUDStyle::language(const std::optional<std::string>& code, bool cleanup) {
    HUDStyle style;
    style.label = languageName(code);
    style.cleanup = cleanup;
    return style;
}

HUDStyle HUDStyle::editingStyle() {
    HUDStyle style;
    style.editing = true;
    return style;
}

HUDStyle HUDStyle::remindingStyle() {
    HUDStyle style;
    style.reminding = true;
    return style;
}

HudColor HUDStyle::tint() const {
    if (editing)
        return {1.0, 0.78, 0.45};
    if (reminding)
        return {0.3, 0.6, 1.0};  // the reminders accent of the island views
    if (translating)
        return {0.8, 0.64, 1.0};
    if (cleanup)
        return {0.55, 0.93, 0.66};
    return {};
}

IslandNoticeTint HUDStyle::messageTint() const {
    if (editing)
        return IslandNoticeTint::edit;
    if (reminding)
        return IslandNoticeTint::reminder;
    if (translating)
        return IslandNoticeTint::translation;
    if (cleanup)
        return IslandNoticeTint::cleanup;
    return IslandNoticeTint::failure;
}

}  // namespace korvane
