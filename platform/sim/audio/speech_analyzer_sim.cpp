#include "platform/sim/audio/speech_analyzer_sim.h"

#include <algorithm>

namespace korvane::platform {

namespace {

// The language part of a BCP-47 or POSIX locale name, lower-cased: "en" of "en_GB.UTF-8".
std::string languageOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("-_.@");
    std::string language(locale.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

}  // namespace

class SpeechAnalyzerSim::Analysis final : public SpeechAnalysis {
public:
    Analysis(SpeechAnalyzerSim& owner, SpeechReporting reporting, SpeechResultHandlers handlers,
             Recognizer recognizer, std::optional<Error> finalizeFailure,
             std::optional<Error> resultsFailure)
        : owner_(owner),
          reporting_(reporting),
          handlers_(std::move(handlers)),
          recognizer_(std::move(recognizer)),
          finalizeFailure_(std::move(finalizeFailure)),
          resultsFailure_(std::move(resultsFailure)) {}
    ~Analysis() override { cancelAndFinishNow(); }

    void append(std::vector<float> samples) override {
        if (inputEnded_)
            return;
        ++owner_.appended_;
        deliver(samples, false);
    }
    void finishInput() override { inputEnded_ = true; }
    Result<void> finalizeThroughEndOfInput() override {
        inputEnded_ = true;
        if (ended_)
            return {};
        if (finalizeFailure_) {
            end(fail(*finalizeFailure_));
            return fail(*finalizeFailure_);
        }
        deliver({}, true);
        end(resultsFailure_ ? Result<void>(fail(*resultsFailure_)) : Result<void>());
        return {};
    }
    void cancelAndFinishNow() override {
        inputEnded_ = true;
        if (!ended_)
            end({});
    }

private:
    void deliver(std::span<const float> samples, bool final) {
        if (!recognizer_ || ended_)
            return;
        for (const SpeechResult& result : recognizer_(samples, final)) {
            if (!result.isFinal && reporting_ == SpeechReporting::finalOnly)
                continue;
            if (handlers_.onResult)
                handlers_.onResult(result);
        }
    }
    void end(Result<void> outcome) {
        ended_ = true;
        if (handlers_.onEnd)
            handlers_.onEnd(std::move(outcome));
    }

    SpeechAnalyzerSim& owner_;
    const SpeechReporting reporting_;
    SpeechResultHandlers handlers_;
    Recognizer recognizer_;
    std::optional<Error> finalizeFailure_, resultsFailure_;
    bool inputEnded_ = false;
    bool ended_ = false;
};

class SpeechAnalyzerSim::Installation final : public SpeechAssetInstallation {
public:
    Installation(SpeechAnalyzerSim& owner, std::string locale, Installer installer)
        : owner_(owner), locale_(std::move(locale)), installer_(std::move(installer)) {}

    double fractionCompleted() const override { return fraction_.load(); }
    Result<void> downloadAndInstall() override {
        Result<void> outcome = installer_ ? installer_([this](double f) { fraction_.store(f); })
                                          : Result<void>();
        if (!installer_)
            fraction_.store(1.0);
        if (outcome) {
            std::lock_guard lock(owner_.mutex_);
            if (std::find(owner_.installed_.begin(), owner_.installed_.end(), locale_) ==
                owner_.installed_.end())
                owner_.installed_.push_back(locale_);
        }
        return outcome;
    }

private:
    SpeechAnalyzerSim& owner_;
    const std::string locale_;
    const Installer installer_;
    std::atomic<double> fraction_{0.0};
};

SpeechAnalyzerSim::SpeechAnalyzerSim(Options options)
    : options_(std::move(options)), installed_(options_.installedLocales) {}

void SpeechAnalyzerSim::setInstaller(Installer installer) {
    std::lock_guard lock(mutex_);
    installer_ = std::move(installer);
}

bool SpeechAnalyzerSim::isInstalled(std::string_view locale) const {
    std::lock_guard lock(mutex_);
    return std::find(installed_.begin(), installed_.end(), locale) != installed_.end();
}

std::vector<std::string> SpeechAnalyzerSim::installedLocales() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> locales = installed_;
    std::sort(locales.begin(), locales.end());
    return locales;
}

Result<std::unique_ptr<SpeechAssetInstallation>> SpeechAnalyzerSim::assetInstallationRequest(
    std::string_view locale) {
    if (isInstalled(locale))
        return std::unique_ptr<SpeechAssetInstallation>();
    const auto& installable = options_.installableLocales;
    if (std::find(installable.begin(), installable.end(), locale) == installable.end())
        return fail("speech.assetsNotAvailable",
                    "Speech recognition for " + std::string(locale) + " isn't available.");
    std::lock_guard lock(mutex_);
    return std::unique_ptr<SpeechAssetInstallation>(
        std::make_unique<Installation>(*this, std::string(locale), installer_));
}

void SpeechAnalyzerSim::setRecognizer(Recognizer recognizer) {
    std::lock_guard lock(mutex_);
    recognizer_ = std::move(recognizer);
}

void SpeechAnalyzerSim::failNextStart(Error error) {
    std::lock_guard lock(mutex_);
    startFailure_ = std::move(error);
}

void SpeechAnalyzerSim::failNextFinalize(Error error) {
    std::lock_guard lock(mutex_);
    finalizeFailure_ = std::move(error);
}

void SpeechAnalyzerSim::failNextResults(Error error) {
    std::lock_guard lock(mutex_);
    resultsFailure_ = std::move(error);
}

std::optional<std::string> SpeechAnalyzerSim::supportedLocale(std::string_view locale) const {
    const std::string language = languageOf(locale);
    for (const std::string& supported : supportedLocales()) {
        if (supported == locale)
            return supported;
    }
    for (const std::string& supported : supportedLocales()) {
        if (!language.empty() && languageOf(supported) == language)
            return supported;
    }
    return std::nullopt;
}

std::vector<std::string> SpeechAnalyzerSim::supportedLocales() const {
    std::vector<std::string> locales = options_.installedLocales;
    locales.insert(locales.end(), options_.installableLocales.begin(),
                   options_.installableLocales.end());
    std::sort(locales.begin(), locales.end());
    locales.erase(std::unique(locales.begin(), locales.end()), locales.end());
    return locales;
}

std::vector<std::string> SpeechAnalyzerSim::reservedLocales() const {
    std::lock_guard lock(mutex_);
    return reserved_;
}

bool SpeechAnalyzerSim::reserve(const std::string& locale) {
    // Assets can only be held for a recogniser that is installed.
    if (!bestAvailableAudioFormat(locale))
        return false;
    std::lock_guard lock(mutex_);
    if (std::find(reserved_.begin(), reserved_.end(), locale) != reserved_.end())
        return true;
    if (reserved_.size() >= options_.maximumReservedLocales)
        return false;
    reserved_.push_back(locale);
    return true;
}

void SpeechAnalyzerSim::release(const std::string& locale) {
    std::lock_guard lock(mutex_);
    std::erase(reserved_, locale);
}

std::optional<SpeechAudioFormat> SpeechAnalyzerSim::bestAvailableAudioFormat(
    std::string_view locale) const {
    if (!isInstalled(locale))
        return std::nullopt;
    return options_.format;
}

Result<std::unique_ptr<SpeechAnalysis>> SpeechAnalyzerSim::start(std::string_view locale,
                                                                 SpeechReporting reporting,
                                                                 SpeechResultHandlers handlers) {
    if (!bestAvailableAudioFormat(locale)) {
        return fail("speech.modelMissing",
                    "No speech recognition model is installed for " + std::string(locale) + ".");
    }
    std::lock_guard lock(mutex_);
    ++starts_;
    if (startFailure_)
        return fail(*std::exchange(startFailure_, std::nullopt));
    return std::unique_ptr<SpeechAnalysis>(
        std::make_unique<Analysis>(*this, reporting, std::move(handlers), recognizer_,
                                   std::exchange(finalizeFailure_, std::nullopt),
                                   std::exchange(resultsFailure_, std::nullopt)));
}

}  // namespace korvane::platform
