#pragma once

// SpeechAssets: the platform speech analyser's recognition assets per locale, as the assistant's
// live transcriber and the settings views use them: the locale to recognise in, the languages that
// can be offered, whether a locale's assets are installed, installing them with progress, and
// keeping a locale reserved. It keeps no state but the supported-languages list, computed once on
// first use and shared by every later caller. A locale the analyser does not support is replaced by
// the default speech locale, never reported as an error.
//
// On Linux the recognisers are PocketSphinx's installed model folders; installing any other locale
// fails with "speech.assetsNotAvailable" (platform/audio/speech_analyzer.h).
//
// Threads: the locale operations and the languages list are safe from any thread. An installation
// runs its blocking download on the worker executor; its progress and its end are reported on the
// scheduler's thread (the main queue), where it is started. The object outlives the installations
// it starts.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/result.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

class Executor;
class Scheduler;

namespace platform {
class SpeechAnalyzer;
class SpeechAssetInstallation;
}  // namespace platform

struct SpeechAssetsEnvironment {
    platform::SpeechAnalyzer& analyzer;
    // Progress polling, and the reports of an installation.
    Scheduler& scheduler;
    // Where an installation's blocking download runs.
    Executor& worker;
    // The user's current locale (BCP-47); currentLocaleIdentifier() in the program.
    std::function<std::string()> currentLocale;
};

class SpeechAssets {
public:
    // Given the fraction of an installation completed, 0 to 1.
    using ProgressCallback = std::function<void(double)>;

    static constexpr Duration kInstallPollInterval = seconds(0.3);

    explicit SpeechAssets(SpeechAssetsEnvironment environment);
    ~SpeechAssets();
    SpeechAssets(const SpeechAssets&) = delete;
    SpeechAssets& operator=(const SpeechAssets&) = delete;

    platform::SpeechAnalyzer& analyzer() const { return environment_.analyzer; }

    // The supported locale equivalent to the user's current locale; else the one equivalent to
    // "en-US"; else "en-US" itself.
    std::string defaultSpeechLocale() const;
    // The supported locale equivalent to the locale of `languageCode`; else defaultSpeechLocale().
    std::string speechLocale(std::string_view languageCode) const;

    // One language per language code of the supported locales, sorted by display name (the current
    // locale's collation), followed by `including` when it is given and no entry has exactly that
    // code.
    std::vector<TranslationLanguage> supportedSpeechLanguages(
        std::optional<std::string_view> including = std::nullopt) const;

    // Whether the installed locales hold `locale` (none: defaultSpeechLocale()).
    bool isSpeechLocaleInstalled(std::optional<std::string_view> locale = std::nullopt) const;

    // Reserves `locale`: nothing when it already is; reserved when there is room; else the first
    // reserved locale other than the default one is released first. A refusal is ignored.
    void reserveSpeechLocale(const std::string& locale) const;

    // Downloads and installs the assets of `locale` (none: defaultSpeechLocale()), reporting
    // progress every kInstallPollInterval, and reserves the locale. Assets already installed
    // report 1 alone and are not reserved. A failure (of the request or the download) reaches
    // `done` unchanged, with no final 1 reported. The polling stops before the final 1 or the
    // failure, so no report follows them. Call on the scheduler's thread.
    void installSpeechAssets(std::optional<std::string> locale, ProgressCallback onProgress,
                             std::function<void(Result<void>)> done);

    // Reports `request`'s progress at once and then every kInstallPollInterval, until the returned
    // subscription is reset or destroyed. Call on the scheduler's thread.
    [[nodiscard]] Subscription pollInstallProgress(
        std::shared_ptr<const platform::SpeechAssetInstallation> request,
        ProgressCallback onProgress) const;

private:
    struct Installation;

    SpeechAssetsEnvironment environment_;
    mutable std::once_flag languagesOnce_;
    mutable std::vector<TranslationLanguage> languages_;
};

}  // namespace korvane
