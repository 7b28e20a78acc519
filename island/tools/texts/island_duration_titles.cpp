#include "island/tools/texts/island_duration_titles.h"

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

std::string keepAwakeDurationTitle(KeepAwakeDuration duration, std::string_view locale) {
    if (const auto length = lengthSeconds(duration))
        return shortDurationText(*length, locale);
    return localized("KeepAwakeDuration", "Until Stopped");
}

std::string keyboardLockDurationTitle(KeyboardLockDuration duration, std::string_view locale) {
    if (const auto length = lengthSeconds(duration))
        return shortDurationText(*length, locale);
    return localized("KeyboardLockDuration", "Until Unlocked");
}

}  // namespace korvane
