#include "speech/tts/velmora/velmora_resource_downloader.h"

#include <system_error>

#include "speech/app_logger.h"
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

bool allPresent(const fs::path& folder) {
    for (const std::string& name : ModelNames::Velmora::requiredModels()) {
        std::error_code ignored;
        if (!fs::exists(folder / name, ignored))
            return false;
    }
    return true;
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
    if (allPresent(folder)) {
        logger().info("Velmora {} models found in cache at {}", rawValue(variant),
                      privateValue(folder.string()));
        return folder;
    }
    logger().info("Downloading Velmora {} CoreML models from HuggingFace\u2026", rawValue(variant));
    auto downloaded = ModelHub::downloadRepo(repo, base, std::nullopt, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(VelmoraError::downloadFailed(downloaded.error().description()).toError());
    return folder;
}

}  // namespace korvane::speech::VelmoraResourceDownloader
