#include "speech/tts/styletts2/styletts2_resource_downloader.h"

#include <system_error>

#include "speech/app_logger.h"
#include "speech/hub/asset_downloader.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/lexicon_asset_cache.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/styletts2/styletts2_error.h"

namespace korvane::speech::StyleTTS2ResourceDownloader {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKokoroRepository = "Tamberforge/kokoro-82m-coreml";

const AppLogger& logger() {
    static const AppLogger shared("StyleTTS2ResourceDownloader");
    return shared;
}

Result<fs::path> baseFolder(const std::optional<fs::path>& directory) {
    if (directory)
        return *directory;
    return TtsCacheDirectory::modelsDirectory();
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Error downloadFailed(std::string_view text) {
    return StyleTTS2Error::downloadFailed(text).toError();
}

}  // namespace

Result<fs::path> ensureDefaultModels(const std::optional<fs::path>& directory,
                                     const DownloadProgressHandler& progressHandler,
                                     const HubContext& context) {
    auto base = baseFolder(directory);
    if (!base)
        return base;
    const fs::path repoFolder = *base / folderName(Repo::styletts2);
    if (ModelHub::missingModels(ModelNames::StyleTTS2::requiredModels(), repoFolder).empty()) {
        logger().info("StyleTTS2 default models found in cache at {}",
                      privateValue(repoFolder.string()));
        return repoFolder;
    }
    logger().info("Downloading StyleTTS2 LibriTTS models (iteration_3) from HuggingFace\u2026");
    auto downloaded = ModelHub::downloadRepo(Repo::styletts2, *base, std::nullopt, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(downloadFailed(downloaded.error().description()));
    return repoFolder;
}

Result<void> ensureBucket(int bucket, const fs::path& repoDirectory, const HubContext& context) {
    const std::string variant = "t" + std::to_string(bucket);
    const ModelFileSet names = ModelNames::requiredModels(Repo::styletts2, variant);
    if (bucket != 64 && bucket != 128 && bucket != 256)
        return fail(StyleTTS2Error::noBucketAvailable(bucket).toError());
    const std::size_t missing = ModelHub::missingModels(names, repoDirectory).size();
    if (missing == 0)
        return {};
    logger().info("Fetching StyleTTS2 bucket T={} ({} bundles)", bucket, missing);
    // The download puts the repository's files into the repository's local folder below its
    // target, so the target is the repository folder less the local folder's components.
    fs::path target = repoDirectory;
    for ([[maybe_unused]] const auto& component : fs::path(folderName(Repo::styletts2)))
        target = target.parent_path();
    auto downloaded = ModelHub::downloadRepo(Repo::styletts2, target, variant, {},
                                             DownloadConfig::defaults(), {}, context);
    if (!downloaded) {
        return fail(downloadFailed("bucket T=" + std::to_string(bucket) + " \u2014 " +
                                   downloaded.error().description()));
    }
    return {};
}

Result<void> ensureKokoroG2PAssets(const std::optional<fs::path>& directory,
                                   const DownloadProgressHandler& progressHandler,
                                   const HubContext& context) {
    auto base = baseFolder(directory);
    if (!base)
        return fail(base.error());
    const fs::path assets = *base / folderName(Repo::kokoro);
    if (isPresent(assets / ModelNames::G2P::encoderFile) &&
        isPresent(assets / ModelNames::G2P::decoderFile) &&
        isPresent(assets / ModelNames::G2P::vocabulary))
        return {};
    logger().info("Downloading kokoro G2P model assets (g2p-only variant) from HuggingFace\u2026");
    auto downloaded = ModelHub::downloadRepo(Repo::kokoro, *base, "g2p-only", {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(downloadFailed("kokoro G2P assets: " + downloaded.error().description()));
    return {};
}

Result<fs::path> ensureLexiconCache(const HubContext& context) {
    auto models = TtsCacheDirectory::modelsDirectory();
    if (!models)
        return models;
    const fs::path folder = *models / folderName(Repo::kokoro);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return fail(
            Error{"io", "Could not create the folder " + folder.string() + ": " + error.message()});
    }
    const fs::path file = folder / LexiconAssetCache::fileName;
    if (isPresent(file))
        return folder;
    const std::string failurePrefix = std::string(LexiconAssetCache::fileName) + ": ";
    const ModelRegistry& registry = context.hubRegistry();
    // resolveURL applies the registry's repository override.
    auto url = registry.resolveURL(kKokoroRepository, LexiconAssetCache::fileName, "main");
    if (!url)
        return fail(downloadFailed(failurePrefix + url.error().description()));
    AssetDownloader::Descriptor descriptor{
        .description = std::string(LexiconAssetCache::fileName),
        .remoteURL = *url,
        .destinationURL = file,
        .skipIfExists = true,
        .transferMode = AssetDownloader::TransferMode::data(),
    };
    auto fetched =
        AssetDownloader::download(descriptor, context.hubSession(), logger(), context.cancellation);
    if (!fetched)
        return fail(downloadFailed(failurePrefix + fetched.error().message));
    return folder;
}

}  // namespace korvane::speech::StyleTTS2ResourceDownloader
