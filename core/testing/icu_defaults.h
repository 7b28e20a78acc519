#pragma once

// ScopedIcuDefaults: makes a locale and a time zone ICU's defaults for the life of the object and
// puts the previous ones back after, so texts that follow "the current locale" and "the system's
// time zone" read the same on every machine. Test code only; main thread.

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace korvane::testing {

class ScopedIcuDefaults {
public:
    ScopedIcuDefaults(const char* locale, const char* timeZone)
        : savedZone_(icu::TimeZone::createDefault()), savedLocale_(icu::Locale::getDefault()) {
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(timeZone));
        useLocale(locale);
    }
    ~ScopedIcuDefaults() {
        icu::TimeZone::setDefault(*savedZone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
    }
    ScopedIcuDefaults(const ScopedIcuDefaults&) = delete;
    ScopedIcuDefaults& operator=(const ScopedIcuDefaults&) = delete;

    // Changes the default locale until the object goes.
    static void useLocale(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
    }

private:
    std::unique_ptr<icu::TimeZone> savedZone_;
    icu::Locale savedLocale_;
};

}  // namespace korvane::testing
