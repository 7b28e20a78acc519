#include "core/format/format_locale.h"

#include <unicode/locid.h>

namespace korvane {

std::string userFormatLocale() {
    return icu::Locale::getDefault().getName();
}

std::string resolvedFormatLocale(std::string_view locale) {
    return locale.empty() ? userFormatLocale() : std::string(locale);
}

}  // namespace korvane
