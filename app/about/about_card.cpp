#include "app/about/about_card.h"

#include <fmt/core.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

#include "core/localized.h"

namespace korvane::app {

std::string AboutProduct::legalNotice() {
    return localized("AboutProduct", "© 2026 Korvane. All rights reserved.");
}

std::string AboutProduct::tagline() {
    return localized("AboutProduct",
                     "Speak anywhere you can type. Get help on any call. Keep everyday tools at "
                     "the top of the screen.");
}

std::string AboutProduct::localSpeech() {
    return localized("AboutProduct",
                     "Speech is recognized on this computer. Your voice is never uploaded.");
}

std::string aboutVersionText(const Bundle& bundle) {
    return fmt::format(fmt::runtime(localized("AboutCard", "Version {} ({})")),
                       bundleShortVersion(bundle), bundleBuildVersion(bundle));
}

AboutUpdate aboutUpdateStatus(const std::optional<std::string>& availableVersion,
                              const std::optional<WallTime>& lastCheck) {
    if (availableVersion) return {AboutUpdate::Kind::available, *availableVersion, {}};
    if (lastCheck) return {AboutUpdate::Kind::checked, {}, *lastCheck};
    return {};
}

AboutUpdateLine aboutUpdateLine(bool updatesSupported, const AboutUpdate& update, WallTime now) {
    if (!updatesSupported) return {};
    switch (update.kind) {
        case AboutUpdate::Kind::available:
            return {true, {},
                    fmt::format(fmt::runtime(localized("AboutCard", "Korvane {} is ready to install.")),
                                update.version)};
        case AboutUpdate::Kind::checked:
            return {true,
                    fmt::format(fmt::runtime(localized("AboutCard", "Checked {}")),
                                relativeDateText(update.checkedAt, now)),
                    localized("AboutCard", "Check for Updates\u2026")};
        case AboutUpdate::Kind::unknown:
            return {true, {}, localized("AboutCard", "Check for Updates\u2026")};
    }
    return {};
}

std::string relativeDateText(WallTime date, WallTime now) {
    const double seconds = std::chrono::duration<double>(date - now).count();
    struct Unit {
        double length;
        URelativeDateTimeUnit unit;
    };
    // The largest unit of which at least one whole lies between the two dates.
    static constexpr Unit kUnits[] = {
        {365.0 * 86400, UDAT_REL_UNIT_YEAR}, {30.0 * 86400, UDAT_REL_UNIT_MONTH},
        {7.0 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
        {3600, UDAT_REL_UNIT_HOUR},          {60, UDAT_REL_UNIT_MINUTE},
    };
    double amount = std::trunc(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto& candidate : kUnits) {
        if (std::abs(seconds) >= candidate.length) {
            amount = std::trunc(seconds / candidate.length);
            unit = candidate.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale::getDefault(), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString text;
    formatter.format(amount, unit, text, status);
    if (U_FAILURE(status)) return {};
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace korvane::app
