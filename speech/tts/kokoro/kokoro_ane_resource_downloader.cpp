#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"

#include <array>
#include <optional>
#include <span>
#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/app_logger.h"
#include "speech/hub/asset_downloader.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_names.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/japanese/japanese_mecab_dictionary.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_model_cache_migration.h"
#include "speech/tts/kokoro/kokoro_ane_voice_pack.h"

namespace korvane::speech::KokoroAneResourceDownloader {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> kMandarinFiles{KokoroAneConstants::pinyinPhrasesFile,
                                                         KokoroAneConstants::pinyinSingleFile};
constexpr std::array<std::string_view, 3> kJiebaFiles{KokoroAneConstants::jiebaHmmStartFile,
                                                      KokoroAneConstants::jiebaHmmTransFile,
                                                      KokoroAneConstants::jiebaHmmEmitFile};
constexpr std::array<std::string_view, 2> kG2pwFiles{KokoroAneConstants::g2pwVocabFile,
                                                     KokoroAneConstants::g2pwPolyphonicCharsFile};
constexpr std::array<std::string_view, 5> kBundleFiles{"coremldata.bin", "model.mil",
                                                       "metadata.json", "weights/weight.bin",
                                                       "analytics/coremldata.bin"};

const AppLogger& kokoroDownloadLogger() {
    static const AppLogger shared("KokoroAneResourceDownloader");
    return shared;
}

bool kokoroDownloadExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<void> kokoroDownloadCreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error && !fs::is_directory(folder)) {
        return fail(
            Error{"io", "Could not create the folder " + folder.string() + ": " + error.message()});
    }
    return {};
}

// The hub address of a path in the Kokoro repository, the registry's overrides applied.
Result<std::string> kokoroDownloadHubAddress(std::string_view path, const HubContext& context) {
    auto url = context.hubRegistry().resolveURL(KokoroAneConstants::repositoryId, path, "main");
    if (!url)
        return fail(HubError(url.error()).toError());
    return std::move(*url);
}

Result<std::string> kokoroDownloadFetchBody(const std::string& address,
                                            std::string_view description,
                                            const HubContext& context) {
    return AssetDownloader::fetchData(address, description, context.hubSession(),
                                      kokoroDownloadLogger(), context.cancellation);
}

// One file fetched whole and written atomically: the asset downloads' shared step.
Result<void> kokoroDownloadDirectFetch(const std::string& description, std::string_view hubPath,
                                       const fs::path& local, const HubContext& context) {
    auto address = kokoroDownloadHubAddress(hubPath, context);
    if (!address)
        return fail(address.error());
    auto body = kokoroDownloadFetchBody(*address, description, context);
    if (!body)
        return fail(body.error());
    if (auto written = writeFileAtomically(local, *body); !written)
        return written;
    kokoroDownloadLogger().info("Cached {} ({} KB)", local.filename().string(),
                                body->size() / 1024);
    return {};
}

// The letters, numbers and underscores of a voice id, in their order.
std::string kokoroDownloadSafeVoiceName(std::string_view voice) {
    std::string safe;
    for (const std::string_view character : synthesis_text::characters(voice)) {
        if (character == "_" || synthesis_text::isLetter(character) ||
            synthesis_text::isNumber(character))
            safe += character;
    }
    return safe;
}

}  // namespace

Result<fs::path> modelsRoot(const Folder& directory) {
    if (directory)
        return *directory;
    return TtsCacheDirectory::modelsDirectory();
}

Result<fs::path> repoDirectory(KokoroAneVariant variant, const Folder& directory) {
    auto root = modelsRoot(directory);
    if (!root)
        return root;
    return *root / folderName(repository(variant));
}

Result<fs::path> ensureModels(KokoroAneVariant variant, const Folder& directory,
                              const DownloadProgressHandler& progressHandler,
                              const HubContext& context) {
    auto root = modelsRoot(directory);
    if (!root)
        return root;
    const Repo repo = repository(variant);
    const fs::path folder = *root / folderName(repo);
    // Bundles of an older cache layout are replaced before the cache is tested.
    if (auto migrated = KokoroAneModelCacheMigrationCoordinator::shared().migrateIfNeeded(
            repo, *root, folder, progressHandler, context);
        !migrated)
        return fail(migrated.error());
    bool complete = true;
    for (const std::string& name : ModelNames::requiredModels(repo, std::nullopt)) {
        if (!kokoroDownloadExists(folder / name)) {
            complete = false;
            break;
        }
    }
    if (complete) {
        kokoroDownloadLogger().info("quellmoor Kokoro models ({}) found in cache at {}",
                                    rawValue(variant), privateValue(folder.string()));
        return folder;
    }
    kokoroDownloadLogger().info("Downloading quellmoor Kokoro models ({}) from HuggingFace...",
                                rawValue(variant));
    auto downloaded = ModelHub::downloadRepo(repo, *root, std::nullopt, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(downloaded.error().toError());
    return folder;
}

Result<fs::path> ensureVoicePack(std::string_view voice, const fs::path& repoDirectory,
                                 KokoroAneVariant variant, const HubContext& context) {
    const std::string safe = kokoroDownloadSafeVoiceName(voice);
    if (safe.empty())
        return fail(
            KokoroAneError::downloadFailed("Invalid voice name: " + std::string(voice)).toError());
    const bool ownFolder = hasDedicatedRepository(variant);
    const std::string relative = (ownFolder ? "voices/" : "") + safe + ".bin";
    const fs::path local = repoDirectory / relative;
    if (kokoroDownloadExists(local))
        return local;
    if (auto made = kokoroDownloadCreateFolder(local.parent_path()); !made)
        return fail(made.error());
    kokoroDownloadLogger().info("Downloading voice pack '{}' ({}) from HuggingFace...", safe,
                                rawValue(variant));
    const auto notFound = [&] {
        return KokoroAneError::voiceNotFound(voice, rawValue(variant), availableVoices(variant))
            .toError();
    };

    const std::string binaryPath =
        std::string(subPath(repository(variant)).value_or("")) + "/" + relative;
    if (auto address = kokoroDownloadHubAddress(binaryPath, context)) {
        if (auto body = kokoroDownloadFetchBody(*address, safe + " voice pack", context);
            body && body->size() == KokoroAneVoicePack::kBinaryBytes) {
            if (auto written = writeFileAtomically(local, *body); !written)
                return fail(written.error());
            kokoroDownloadLogger().info("Downloaded voice pack '{}' ({} KB)", safe,
                                        body->size() / 1024);
            return local;
        }
    }
    // Mandarin and Japanese voices are published in their binary form only.
    if (ownFolder)
        return fail(notFound());

    auto address = kokoroDownloadHubAddress("voices/" + safe + ".json", context);
    if (!address)
        return fail(notFound());
    auto body = kokoroDownloadFetchBody(*address, safe + " voice pack (json)", context);
    if (!body)
        return fail(notFound());
    auto pack = KokoroAneVoicePack::fromJson(*body);
    if (!pack)
        return fail(notFound());
    if (auto written = writeFileAtomically(local, pack->binaryData()); !written)
        return fail(written.error());
    kokoroDownloadLogger().info(
        "Converted voice pack '{}' from voices/{}.json ({} KB \u2192 510 KB)", safe, safe,
        body->size() / 1024);
    return local;
}

namespace {

// The lexicon file in "kokoro", fetched when missing.
Result<fs::path> kokoroDownloadLexiconFile(std::string_view fileName, const Folder& directory,
                                           const HubContext& context) {
    auto root = modelsRoot(directory);
    if (!root)
        return root;
    const fs::path shared = *root / folderName(Repo::kokoro);
    if (auto made = kokoroDownloadCreateFolder(shared); !made)
        return fail(made.error());
    const fs::path local = shared / fileName;
    if (kokoroDownloadExists(local))
        return local;
    auto address = kokoroDownloadHubAddress(fileName, context);
    if (!address)
        return fail(address.error());
    AssetDownloader::Descriptor descriptor{
        .description = std::string(fileName),
        .remoteURL = *address,
        .destinationURL = local,
        .skipIfExists = true,
        .transferMode = AssetDownloader::TransferMode::data(),
    };
    auto fetched = AssetDownloader::download(descriptor, context.hubSession(),
                                             kokoroDownloadLogger(), context.cancellation);
    if (!fetched)
        return fail(fetched.error());
    return local;
}

}  // namespace

std::optional<fs::path> ensureEnglishLexiconCache(const Folder& directory,
                                                  const HubContext& context) {
    auto file = kokoroDownloadLexiconFile("us_lexicon_cache.json", directory, context);
    if (!file) {
        kokoroDownloadLogger().warning(
            "English lexicon cache unavailable ({}) \u2014 falling back to BART G2P only",
            file.error().message);
        return std::nullopt;
    }
    return file->parent_path();
}

Result<fs::path> ensureLexiconCache(std::string_view fileName, const Folder& directory,
                                    const HubContext& context) {
    return kokoroDownloadLexiconFile(fileName, directory, context);
}

Result<void> ensureSharedG2PAssets(const Folder& directory,
                                   const DownloadProgressHandler& progressHandler,
                                   const HubContext& context) {
    auto root = modelsRoot(directory);
    if (!root)
        return fail(root.error());
    const fs::path shared = *root / folderName(Repo::kokoro);
    if (kokoroDownloadExists(shared / ModelNames::G2P::encoderFile) &&
        kokoroDownloadExists(shared / ModelNames::G2P::decoderFile) &&
        kokoroDownloadExists(shared / ModelNames::G2P::vocabulary))
        return {};
    kokoroDownloadLogger().info("Downloading shared kokoro G2P assets from HuggingFace...");
    auto downloaded = ModelHub::downloadRepo(Repo::kokoro, *root, "g2p-only", {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded)
        return fail(downloaded.error().toError());
    return {};
}

Result<void> ensureMultilingualG2P(const Folder& directory,
                                   const DownloadProgressHandler& progressHandler,
                                   const HubContext& context) {
    auto root = modelsRoot(directory);
    if (!root)
        return fail(root.error());
    const fs::path shared = *root / folderName(Repo::kokoro);
    // In ascending order: the decoder first.
    for (const std::string_view bundle :
         {ModelNames::MultilingualG2P::decoderFile, ModelNames::MultilingualG2P::encoderFile}) {
        bool present = true;
        for (const std::string_view inner : kBundleFiles) {
            if (!kokoroDownloadExists(shared / bundle / inner)) {
                present = false;
                break;
            }
        }
        if (present)
            continue;
        kokoroDownloadLogger().info("Downloading {} from HuggingFace...", bundle);
        auto downloaded =
            ModelHub::downloadSubfolder(Repo::kokoro, bundle, shared, {}, progressHandler, context);
        if (!downloaded)
            return fail(downloaded.error().toError());
    }
    return {};
}

namespace {

struct KokoroMissingAsset {
    std::string_view name;
    Error error;
};

// The Chinese front ends' asset folders share one run: every listed file absent from `assets` is
// fetched from `remoteFolder` on the hub (announced in the log when `announced` names the kind),
// and the first failure stops the run with that file's name.
std::optional<KokoroMissingAsset> kokoroDownloadMissingAssets(
    const fs::path& assets, std::span<const std::string_view> names, std::string_view kind,
    std::string_view remoteFolder, bool announced, const HubContext& context) {
    for (const std::string_view name : names) {
        if (kokoroDownloadExists(assets / name))
            continue;
        if (announced) {
            kokoroDownloadLogger().info(
                "Downloading {} '{}' from Tamberforge/kokoro-82m-coreml/{}/...", kind, name,
                remoteFolder);
        }
        const std::string remote = std::string(remoteFolder) + "/" + std::string(name);
        if (auto fetched = kokoroDownloadDirectFetch(std::string(kind) + " " + std::string(name),
                                                     remote, assets / name, context);
            !fetched)
            return KokoroMissingAsset{name, fetched.error()};
    }
    return std::nullopt;
}

constexpr std::string_view kMandarinRemoteFolder = "ANE-zh/assets";

}  // namespace

Result<fs::path> ensureMandarinAssets(const fs::path& repoDirectory, const HubContext& context) {
    const fs::path assets = repoDirectory / KokoroAneConstants::g2pCacheFolder;
    if (auto made = kokoroDownloadCreateFolder(assets); !made)
        return fail(made.error());
    if (auto missing = kokoroDownloadMissingAssets(assets, kMandarinFiles, "Mandarin G2P asset",
                                                   kMandarinRemoteFolder, true, context))
        return fail(std::move(missing->error));
    return assets;
}

std::optional<fs::path> ensureJiebaHmm(const fs::path& repoDirectory, const HubContext& context) {
    const fs::path assets = repoDirectory / KokoroAneConstants::g2pCacheFolder;
    if (auto made = kokoroDownloadCreateFolder(assets); !made) {
        kokoroDownloadLogger().warning("Could not create jieba HMM cache dir: {}",
                                       made.error().message);
        return std::nullopt;
    }
    if (auto missing = kokoroDownloadMissingAssets(assets, kJiebaFiles, "jieba HMM asset",
                                                   kMandarinRemoteFolder, true, context)) {
        kokoroDownloadLogger().warning(
            "Jieba HMM asset '{}' unavailable ({}); HMM segmentation disabled.", missing->name,
            missing->error.message);
        return std::nullopt;
    }
    return assets;
}

std::optional<fs::path> ensureG2pW(const fs::path& repoDirectory, const HubContext& context) {
    const fs::path assets = repoDirectory / KokoroAneConstants::g2pwFolder;
    if (auto made = kokoroDownloadCreateFolder(assets); !made) {
        kokoroDownloadLogger().info("g2pW assets unavailable (could not create cache dir: {})",
                                    made.error().message);
        return std::nullopt;
    }
    if (auto missing =
            kokoroDownloadMissingAssets(assets, kG2pwFiles, "Mandarin g2pW asset",
                                        KokoroAneConstants::g2pwRemoteSubpath, false, context)) {
        kokoroDownloadLogger().info(
            "g2pW asset '{}' unavailable ({}) \u2014 Mandarin G2P will run dict-only",
            missing->name, missing->error.message);
        return std::nullopt;
    }
    const fs::path bundle = assets / KokoroAneConstants::g2pwModelBundle;
    if (!kokoroDownloadExists(bundle)) {
        kokoroDownloadLogger().info(
            "g2pW model bundle missing at {} \u2014 Mandarin G2P will run dict-only",
            privateValue(bundle.string()));
        return std::nullopt;
    }
    return assets;
}

Result<fs::path> ensureJapaneseAssets(const fs::path& repoDirectory, const HubContext& context) {
    const fs::path assets = repoDirectory / KokoroAneConstants::g2pCacheFolder;
    if (auto made = kokoroDownloadCreateFolder(assets); !made)
        return fail(made.error());
    for (const std::string_view name : KokoroAneConstants::japaneseDictionaryFiles) {
        const fs::path local = assets / name;
        if (kokoroDownloadExists(local)) {
            auto checked = JapaneseMecabDictionary::validateAsset(name, local);
            if (checked)
                continue;
            kokoroDownloadLogger().warning(
                "Cached Japanese G2P asset '{}' rejected ({}: {}); re-downloading", name,
                checked.error().code, checked.error().message);
            std::error_code ignored;
            fs::remove(local, ignored);
        }
        kokoroDownloadLogger().info(
            "Downloading Japanese G2P asset '{}' from "
            "Tamberforge/kokoro-82m-coreml/ANE-ja/assets/...",
            name);
        auto address = kokoroDownloadHubAddress("ANE-ja/assets/" + std::string(name), context);
        if (!address)
            return fail(address.error());
        AssetDownloader::Descriptor descriptor{
            .description = "Japanese G2P asset " + std::string(name),
            .remoteURL = *address,
            .destinationURL = local,
            .skipIfExists = true,
            .transferMode = AssetDownloader::TransferMode::file(),
        };
        auto fetched = AssetDownloader::download(descriptor, context.hubSession(),
                                                 kokoroDownloadLogger(), context.cancellation);
        if (!fetched)
            return fail(fetched.error());
    }
    return assets;
}

}  // namespace korvane::speech::KokoroAneResourceDownloader
