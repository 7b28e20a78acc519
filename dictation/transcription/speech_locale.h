#pragma once

// The locale the platform speech transcriber recognises in, and the reservation of its assets.

#include <functional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::platform {
class SpeechAnalyzer;
}

namespace korvane {

// The user's current locale as a BCP-47 identifier ("en-GB" from LANG=en_GB.UTF-8), read from
// LC_ALL, LC_MESSAGES and LANG in that order; empty for the C/POSIX locale or when none is set.
std::string currentLocaleIdentifier();

// The supported locale equivalent to `currentLocale`; else the one equivalent to en-US; else
// "en-US" itself. Never fails.
std::string defaultSpeechLocale(const platform::SpeechAnalyzer& analyzer,
                                std::string_view currentLocale);

// Makes sure `locale` is reserved: nothing when it already is; reserved when there is room; else
// the first reserved locale other than the default one is released first. A refusal is ignored.
void reserveSpeechLocale(platform::SpeechAnalyzer& analyzer, const std::string& locale,
                         std::string_view currentLocale);

// Whether the analyser's recogniser for `locale` is installed (its installed locales hold one
// with the same BCP-47 identifier).
bool isSpeechLocaleInstalled(const platform::SpeechAnalyzer& analyzer, std::string_view locale);

// Installs the recognition assets of `locale`. On Linux the recognisers come with the system's
// packages, which the program cannot install itself: an installed locale reports 1 and
// succeeds; any other fails with "speech.assetsMissing", telling the user to install them.
Result<void> installSpeechAssets(const platform::SpeechAnalyzer& analyzer, std::string_view locale,
                                 const std::function<void(double)>& progress);

}  // namespace korvane
