#include "speech/tts/supertonic3/supertonic3_resource_downloader.h"

#include <system_error>

#include "speech/app_logger.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/supertonic3/supertonic3_error.h"

namespace korvane::speech::Supertonic3ResourceDownloader {

namespace fs = std::filesystem;

namespace {

const AppLogger& logger() {
    static const AppLogger shared("Supertonic3ResourceDownloader");
    return shared;
}

Result<fs::path> repositoryFolder(const std::optional<fs::path>& directory) {
    if (directory)
        return *directory / folderName(Repo::supertonic3);
    auto models = TtsCacheDirectory::modelsDirectory();
    if (!models)
        return models;
    return *models / folderName(Repo::supertonic3);
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Result<fs::path> ensureModels(const std::optional<fs::path>& directory,
                              std::optional<std::string_view> variant,
                              const DownloadProgressHandler& progressHandler,
                              const HubContext& context) {
    auto folder = repositoryFolder(directory);
    if (!folder)
        return folder;
    if (ModelHub::missingModels(ModelNames::Supertonic3::requiredModels(variant), *folder)
            .empty()) {
        logger().info("Supertonic-3 assets found in cache at {}", privateValue(folder->string()));
        return folder;
    }
    logger().info("Downloading Supertonic-3 model assets from HuggingFace\u2026");
    auto downloaded = ModelHub::downloadRepo(Repo::supertonic3, folder->parent_path(), variant, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(Supertonic3Error::downloadFailed(downloaded.error().description()).toError());
    return folder;
}

Result<fs::path> ensureVoice(Supertonic3Voice voice, const std::optional<fs::path>& directory,
                             const DownloadProgressHandler& progressHandler,
                             const HubContext& context) {
    auto folder = repositoryFolder(directory);
    if (!folder)
        return folder;
    const std::string wanted = styleFilePath(voice);
    const fs::path file = *folder / wanted;
    if (isPresent(file)) {
        logger().info("Supertonic-3 voice {} found in cache", rawValue(voice));
        return file;
    }
    logger().info("Downloading Supertonic-3 voice {} from HuggingFace\u2026", rawValue(voice));
    auto downloaded = ModelHub::downloadFolder(
        Repo::supertonic3, "voice_styles", *folder, DownloadConfig::defaults(), progressHandler,
        [&](std::string_view path) { return path != wanted; }, context);
    if (!downloaded) {
        return fail(Supertonic3Error::downloadFailed(std::string("voice ") +
                                                     std::string(rawValue(voice)) + ": " +
                                                     downloaded.error().description())
                        .toError());
    }
    if (!isPresent(file)) {
        return fail(Supertonic3Error::downloadFailed("voice " + std::string(rawValue(voice)) +
                                                     " missing after download")
                        .toError());
    }
    return file;
}

Result<Supertonic3VoiceStyle> loadVoiceStyle(Supertonic3Voice voice,
                                             const std::optional<fs::path>& directory,
                                             const DownloadProgressHandler& progressHandler,
                                             const HubContext& context) {
    auto file = ensureVoice(voice, directory, progressHandler, context);
    if (!file)
        return fail(file.error());
    return Supertonic3VoiceStyle::load(*file);
}

}  // namespace korvane::speech::Supertonic3ResourceDownloader
