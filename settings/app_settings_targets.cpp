#include "settings/app_settings_targets.h"

#include "settings/dictation/translation_language.h"

namespace korvane {

std::string resolvedTranslationTarget(std::string_view stored, std::string_view fallback) {
    if (TranslationLanguage::supported(stored))
        return std::string(stored);
    if (TranslationLanguage::supported(fallback))
        return std::string(fallback);
    return TranslationLanguage::all().front().code;
}

std::string resolvedTranslationTarget(const AppSettings& settings) {
    return resolvedTranslationTarget(settings.translationTargetLanguage.get(), "es");
}

std::string resolvedSelectionTranslationTarget(const AppSettings& settings) {
    return resolvedTranslationTarget(settings.selectionTranslationTargetLanguage.get(), "en");
}

std::optional<CalendarSeriesPreference> seriesPreference(const AppSettings& settings,
                                                         std::string_view seriesKey) {
    const auto& preferences = settings.calendarSeriesPreferences.get();
    const auto found = preferences.find(std::string(seriesKey));
    if (found == preferences.end())
        return std::nullopt;
    return found->second;
}

void updateSeriesPreference(AppSettings& settings,
                            const std::optional<CalendarSeriesPreference>& preference,
                            std::string_view seriesKey) {
    if (seriesKey.empty())
        return;
    auto preferences = settings.calendarSeriesPreferences.get();
    if (preference) {
        preferences.insert_or_assign(std::string(seriesKey), *preference);
    } else {
        preferences.erase(std::string(seriesKey));
    }
    settings.calendarSeriesPreferences.set(std::move(preferences));
}

}  // namespace korvane
