#pragma once

// Settings read through a resolution step or edited one entry at a time: the two translation
// targets (a stored code the translator does not offer falls back to a supported one; the stored
// value is left as it is) and the calendar's per-series preferences. Main thread only, like
// AppSettings.

#include <optional>
#include <string>
#include <string_view>

#include "settings/app_settings.h"
#include "settings/meetings/calendar_series_preference.h"

namespace korvane {

// The stored code when supported (exact text), else `fallback` when supported, else the first
// supported language.
std::string resolvedTranslationTarget(std::string_view stored, std::string_view fallback);

// Dictation's target: the stored code, falling back to "es".
std::string resolvedTranslationTarget(const AppSettings& settings);
// The target of selected text: the stored code, falling back to "en".
std::string resolvedSelectionTranslationTarget(const AppSettings& settings);

// The stored preference of a series, or none.
std::optional<CalendarSeriesPreference> seriesPreference(const AppSettings& settings,
                                                         std::string_view seriesKey);
// Stores `preference` under the series key, or removes the entry for none, then writes the whole
// map (also when the entry was already absent). An empty series key changes nothing.
void updateSeriesPreference(AppSettings& settings,
                            const std::optional<CalendarSeriesPreference>& preference,
                            std::string_view seriesKey);

}  // namespace korvane
