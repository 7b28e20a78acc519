#pragma once

// The language texts of the speech-model settings: the chip on each model's row, the names its
// popover lists and the popover's footnote. Names come from ICU's locale data in `locale` (empty:
// the process's current locale, which follows the interface language). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictation/speech_models/asr_model.h"

namespace korvane {

// The language's name with every word capitalized ("Portuguese"); the code itself when the
// locale has no name for it.
std::string languageDisplayName(std::string_view code, std::string_view locale = {});

// A locale identifier's name as the locale writes it ("English (United States)"); the identifier
// itself when there is none.
std::string localeDisplayName(std::string_view identifier, std::string_view locale = {});

// `names` in the locale's collation order, digit runs by value.
std::vector<std::string> sortedNames(std::vector<std::string> names, std::string_view locale = {});

// "100+ Languages" for the multilingual streaming engine, "System Languages" for the system
// analyser, the model's own languages text without codes, the one language's name, else
// "<n> Languages".
std::string languagesChipLabel(const ASRModel& model, std::string_view locale = {});

// The names the popover lists: for the system analyser its locales' names once loaded (none
// before); none for a model without codes; otherwise its codes' names, sorted.
std::optional<std::vector<std::string>> languagesPopoverNames(
    const ASRModel& model, const std::optional<std::vector<std::string>>& systemLocaleNames,
    std::string_view locale = {});

// The system analyser's locales as the popover lists them: their names, sorted, duplicates kept.
std::vector<std::string> systemLocaleNames(const std::vector<std::string>& identifiers,
                                           std::string_view locale = {});

std::string languagesPopoverFootnote(const ASRModel& model);

}  // namespace korvane
