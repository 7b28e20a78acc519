#include "dictation/speech_models/speech_model_files.h"

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "core/logger.h"
#include "dictation/transcription/speech_locale.h"
#include "speech/asr/models/asr_models.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/repo_download.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

const Logger& speechModelFilesLogger() {
    static const Logger log("app.korvane", "ModelManager");
    return log;
}

Result<void> fromHub(const speech::HubResult<void>& outcome) {
    if (!outcome)
        return fail(outcome.error().toError());
    return {};
}

speech::DownloadProgressHandler reportFraction(const std::function<void(double)>& progress,
                                               double scale) {
    if (!progress)
        return {};
    return [progress, scale](const speech::DownloadProgress& report) {
        progress(std::clamp(report.fractionCompleted * scale, 0.0, 1.0));
    };
}

bool senseVoiceFilesExist(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / speech::ModelNames::SenseVoice::preprocessorFile, error) &&
           fs::exists(folder / speech::ModelNames::SenseVoice::modelInt8File, error) &&
           fs::exists(folder / "vocab.json", error);
}

constexpr std::chrono::seconds kReachabilityTimeout{10};

}  // namespace

bool isModelServerReachable(const speech::HubContext& context) {
    const speech::DownloadSession& session = context.hubSession();
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = context.hubRegistry().baseURL();
    request.totalTimeout = kReachabilityTimeout;
    request.followRedirects = false;
    request.proxy = session.proxyFor(request.url);
    auto answer = session.client().perform(request, context.cancellation);
    return answer && answer->status >= 200 && answer->status <= 399;
}

Result<void> downloadSpeechModelFiles(ModelEngine engine, const SpeechModelFileSources& sources,
                                      const std::function<void(double)>& progress) {
    const fs::path& root = sources.modelsRoot;
    switch (engine) {
        case ModelEngine::parakeetUltra: {
            const fs::path folder = root / speech::folderName(speech::Repo::parakeetUltra);
            auto done = speech::AsrModels::download(folder, false, speech::AsrModelVersion::ultra,
                                                    speech::ParakeetEncoderPrecision::int8,
                                                    reportFraction(progress, 1.0), sources.context);
            if (!done)
                return fail(done.error());
            return {};
        }
        case ModelEngine::senseVoiceInt8: {
            const fs::path folder = root / speech::folderName(speech::Repo::senseVoiceSmall);
            if (senseVoiceFilesExist(folder)) {
                speechModelFilesLogger().info("SenseVoice models already present at: {}",
                                              privateValue(folder.string()));
                return {};
            }
            speechModelFilesLogger().info("Downloading SenseVoice models to: {}",
                                          privateValue(folder.string()));
            // The repository download reports the first half of the range; the second half is
            // the loading that this call does not do.
            return fromHub(speech::ModelHub::downloadRepo(
                speech::Repo::senseVoiceSmall, root, "int8",
                speech::makeModelFileSet({"vocab.json"}), speech::DownloadConfig::defaults(),
                reportFraction(progress, 2.0), sources.context));
        }
        case ModelEngine::nemotronMultilingual:
            return fromHub(speech::ModelHub::downloadFolder(
                speech::Repo::nemotronMultilingual, "multilingual/2240ms",
                root / speech::folderName(speech::Repo::nemotronMultilingual),
                speech::DownloadConfig::defaults(), reportFraction(progress, 1.0), {},
                sources.context));
        case ModelEngine::pocketSphinx:
            if (!sources.analyzer)
                return fail("speech.engineUnavailable",
                            localized("SpeechModelFiles", "No speech analyzer is installed."));
            return installSpeechAssets(
                *sources.analyzer, defaultSpeechLocale(*sources.analyzer, sources.currentLocale),
                progress);
    }
    return fail("speech.engineUnavailable",
                localized("SpeechModelFiles", "Unknown speech engine."));
}

}  // namespace korvane
