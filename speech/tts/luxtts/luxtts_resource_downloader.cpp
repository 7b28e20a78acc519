#include "speech/tts/luxtts/luxtts_resource_downloader.h"

#include "speech/app_logger.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/luxtts/luxtts_error.h"

namespace korvane::speech::LuxTtsResourceDownloader {

namespace fs = std::filesystem;

namespace {

const AppLogger& downloaderLogger() {
    static const AppLogger shared("LuxTtsResourceDownloader");
    return shared;
}

}  // namespace

Result<fs::path> ensureAssets(const std::optional<fs::path>& directory, std::string_view variant,
                              const DownloadProgressHandler& progressHandler,
                              const HubContext& context) {
    auto base = directory ? Result<fs::path>(*directory) : TtsCacheDirectory::modelsDirectory();
    if (!base)
        return base;
    const fs::path repoFolder = *base / folderName(Repo::luxtts);
    if (ModelHub::missingModels(ModelNames::LuxTts::requiredModels(variant, context.environment),
                                repoFolder)
            .empty()) {
        downloaderLogger().info("LuxTTS assets found in cache at {}",
                                privateValue(repoFolder.string()));
        return repoFolder;
    }
    downloaderLogger().info("Downloading LuxTTS model assets ({}/) from HuggingFace\u2026",
                            variant);
    auto downloaded = ModelHub::downloadRepo(Repo::luxtts, *base, variant, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(LuxTtsError::downloadFailed(downloaded.error().description()).toError());
    return repoFolder;
}

}  // namespace korvane::speech::LuxTtsResourceDownloader
