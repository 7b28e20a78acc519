#include "assistant/speech/speech_assets.h"

#include <algorithm>
#include <cctype>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "dictation/transcription/speech_locale.h"
#include "platform/audio/speech_analyzer.h"

namespace korvane {

namespace {

// Identifiers compare as BCP-47 tags do: case aside, '_' as '-'.
std::string canonicalTag(std::string_view locale) {
    std::string tag(locale);
    for (char& c : tag)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

// "en" of "en-US"; empty for a locale without a language.
std::string languageCodeOf(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of("-_.@")));
}

}  // namespace

// One installation under way: its request, the polling of its progress and the caller's
// callbacks. Held by the closures of the worker and the scheduler until it ends.
struct SpeechAssets::Installation {
    std::string locale;
    std::shared_ptr<platform::SpeechAssetInstallation> request;
    ProgressCallback onProgress;
    std::function<void(Result<void>)> done;
    Subscription polling;
};

SpeechAssets::SpeechAssets(SpeechAssetsEnvironment environment)
    : environment_(std::move(environment)) {}

SpeechAssets::~SpeechAssets() = default;

std::string SpeechAssets::defaultSpeechLocale() const {
    const std::string current = environment_.currentLocale ? environment_.currentLocale() : "";
    return korvane::defaultSpeechLocale(environment_.analyzer, current);
}

std::string SpeechAssets::speechLocale(std::string_view languageCode) const {
    if (auto supported = environment_.analyzer.supportedLocale(languageCode))
        return *supported;
    return defaultSpeechLocale();
}

std::vector<TranslationLanguage> SpeechAssets::supportedSpeechLanguages(
    std::optional<std::string_view> including) const {
    std::call_once(languagesOnce_, [this] {
        std::vector<std::string> codes;
        for (const std::string& locale : environment_.analyzer.supportedLocales()) {
            std::string code = languageCodeOf(locale);
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(std::move(code));
        }
        for (std::string& code : TranslationLanguage::sortedByName(codes))
            languages_.push_back(TranslationLanguage{std::move(code)});
    });
    std::vector<TranslationLanguage> languages = languages_;
    if (including && std::none_of(languages.begin(), languages.end(),
                                  [&](const auto& language) { return language.code == *including; }))
        languages.push_back(TranslationLanguage{std::string(*including)});
    return languages;
}

bool SpeechAssets::isSpeechLocaleInstalled(std::optional<std::string_view> locale) const {
    const std::string wanted = canonicalTag(locale ? std::string(*locale) : defaultSpeechLocale());
    const std::vector<std::string> installed = environment_.analyzer.installedLocales();
    return std::any_of(installed.begin(), installed.end(),
                       [&](const std::string& other) { return canonicalTag(other) == wanted; });
}

void SpeechAssets::reserveSpeechLocale(const std::string& locale) const {
    const std::string current = environment_.currentLocale ? environment_.currentLocale() : "";
    korvane::reserveSpeechLocale(environment_.analyzer, locale, current);
}

void SpeechAssets::installSpeechAssets(std::optional<std::string> locale,
                                       ProgressCallback onProgress,
                                       std::function<void(Result<void>)> done) {
    auto installation = std::make_shared<Installation>();
    installation->locale = locale ? std::move(*locale) : defaultSpeechLocale();
    installation->onProgress = std::move(onProgress);
    installation->done = std::move(done);
    const auto report = [installation](double fraction) {
        if (installation->onProgress)
            installation->onProgress(fraction);
    };
    const auto finish = [installation](Result<void> outcome) {
        if (installation->done)
            installation->done(std::move(outcome));
    };

    auto request = environment_.analyzer.assetInstallationRequest(installation->locale);
    if (!request) {
        environment_.scheduler.post([finish, error = request.error()] { finish(fail(error)); });
        return;
    }
    if (!*request) {
        environment_.scheduler.post([report, finish] {
            report(1.0);
            finish({});
        });
        return;
    }
    installation->request = std::move(*request);
    installation->polling = pollInstallProgress(installation->request, installation->onProgress);
    environment_.worker.post([this, installation, report, finish] {
        Result<void> outcome = installation->request->downloadAndInstall();
        environment_.scheduler.post([this, installation, report, finish,
                                     outcome = std::move(outcome)]() mutable {
            // Polling reports on this thread: once stopped here, none can follow the end.
            installation->polling.reset();
            if (!outcome) {
                finish(std::move(outcome));
                return;
            }
            reserveSpeechLocale(installation->locale);
            report(1.0);
            finish({});
        });
    });
}

Subscription SpeechAssets::pollInstallProgress(
    std::shared_ptr<const platform::SpeechAssetInstallation> request,
    ProgressCallback onProgress) const {
    auto tick = [request = std::move(request), onProgress = std::move(onProgress)] {
        if (onProgress)
            onProgress(request->fractionCompleted());
    };
    tick();
    return environment_.scheduler.every(kInstallPollInterval, std::move(tick));
}

}  // namespace korvane
