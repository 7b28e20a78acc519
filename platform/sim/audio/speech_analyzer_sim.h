#pragma once

// SpeechAnalyzerSim: an in-memory speech analyser for tests and headless runs. Its recognisers are
// "installed" for the locales it is given; an analysis hands every appended buffer at once, on the
// caller's thread, to a recogniser function the test sets, and delivers the results it returns.
// Locales that are not installed can neither be reserved nor started ("speech.modelMissing"), as on
// the desktop. Locales given as installable are supported but not installed until an installation
// request for them succeeds; installing any other answers "speech.assetsNotAvailable".
// Reservations are kept in memory with the given limit. Failures of start,
// finalisation and the results can be arranged. Safe from any thread.

#include <atomic>
#include <mutex>
#include <span>

#include "platform/audio/speech_analyzer.h"

namespace korvane::platform {

class SpeechAnalyzerSim final : public SpeechAnalyzer {
public:
    // Gives the results one buffer produces; `final` is true for the call made at finalisation
    // (with an empty buffer), where the utterance under way settles.
    using Recognizer =
        std::function<std::vector<SpeechResult>(std::span<const float> samples, bool final)>;

    // Runs one installation on the installing thread: reports progress through `setFraction` and
    // gives the installation's outcome.
    using Installer = std::function<Result<void>(const std::function<void(double)>& setFraction)>;

    struct Options {
        std::vector<std::string> installedLocales{"en-US"};
        std::vector<std::string> installableLocales{};
        SpeechAudioFormat format{};
        std::size_t maximumReservedLocales = 2;
    };

    SpeechAnalyzerSim() : SpeechAnalyzerSim(Options{}) {}
    explicit SpeechAnalyzerSim(Options options);

    // Default: no results.
    void setRecognizer(Recognizer recognizer);
    // Default: reports 1 and succeeds.
    void setInstaller(Installer installer);
    // The next start(), finalisation or results stream fails with `error` (once).
    void failNextStart(Error error);
    void failNextFinalize(Error error);
    void failNextResults(Error error);

    int startCount() const { return starts_; }
    // Buffers appended to every analysis so far.
    int appendedBufferCount() const { return appended_; }

    std::optional<std::string> supportedLocale(std::string_view locale) const override;
    std::vector<std::string> supportedLocales() const override;
    std::vector<std::string> installedLocales() const override;
    Result<std::unique_ptr<SpeechAssetInstallation>> assetInstallationRequest(
        std::string_view locale) override;
    std::vector<std::string> reservedLocales() const override;
    std::size_t maximumReservedLocales() const override { return options_.maximumReservedLocales; }
    bool reserve(const std::string& locale) override;
    void release(const std::string& locale) override;
    std::optional<SpeechAudioFormat> bestAvailableAudioFormat(
        std::string_view locale) const override;
    Result<std::unique_ptr<SpeechAnalysis>> start(std::string_view locale,
                                                  SpeechReporting reporting,
                                                  SpeechResultHandlers handlers) override;

private:
    class Analysis;
    class Installation;

    bool isInstalled(std::string_view locale) const;

    const Options options_;
    mutable std::mutex mutex_;
    Recognizer recognizer_;
    Installer installer_;
    std::vector<std::string> installed_;
    std::optional<Error> startFailure_, finalizeFailure_, resultsFailure_;
    std::vector<std::string> reserved_;
    std::atomic<int> starts_{0};
    std::atomic<int> appended_{0};
};

}  // namespace korvane::platform
