#include "core/format/format_locale.h"

#include <unicode/locid.h>

namespace korvane {

std::string userFormatLocale() {
    return icu::Locale::getDefault().getName();
}

}  // namespace korvane
