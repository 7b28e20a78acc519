#include "speech/tts/velmora/velmora_resource_downloader.h"

#include "speech/app_logger.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/velmora/velmora_error.h"

namespace korvane::speech::VelmoraResourceDownloader {

namespace fs = std::filesystem;

namespace {

const AppLogger& logger() {
    static const AppLogger shared("VelmoraResourceDownloader");
    return shared;
}

}  // namespace

Result<fs::path> ensureModels(VelmoraVariant variant, const std::optional<fs::path>& directory,
                              const DownloadProgressHandler& progressHandler,
                              const HubContext& context) {
    fs::path base;
    if (directory) {
        base = *directory;
    } else {
        auto models = TtsCacheDirectory::modelsDirectory();
        if (!models)
            return models;
        base = *models;
    }
    const Repo repo = repository(variant);
    const fs::path folder = base / folderName(repo);
    if (ModelHub::missingModels(ModelNames::Velmora::requiredModels(), folder).empty()) {
        logger().info("Velmora {} models found in cache at {}", rawValue(variant),
                      privateValue(folder.string()));
        return folder;
    }
    logger().info("Downloading Velmora {} models from HuggingFace\u2026", rawValue(variant));
    auto downloaded = ModelHub::downloadRepo(repo, base, std::nullopt, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(VelmoraError::downloadFailed(downloaded.error().description()).toError());
    return folder;
}

}  // namespace korvane::speech::VelmoraResourceDownloader
