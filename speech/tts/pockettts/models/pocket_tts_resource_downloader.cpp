#include "speech/tts/pockettts/models/pocket_tts_resource_downloader.h"

#include <fmt/core.h>

#include <system_error>
#include <vector>

#include "speech/app_logger.h"
#include "speech/hub/asset_downloader.h"
#include "speech/hub/retry_policy.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_cache.h"
#include "speech/models/repo.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech::PocketTtsResourceDownloader {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPocketRepoId = "Tamberforge/pocket-tts-coreml";

const AppLogger& downloaderLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsResourceDownloader");
    return logger;
}

bool pocketPathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Result<void> createFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return fail("io",
                    "Could not create " + folder.filename().string() + ": " + error.message());
    return {};
}

DownloadConfig pocketDownloadConfig() {
    return {.timeout = 1800, .minStallBytes = 1048576, .stallWindow = 120, .maxConcurrentFiles = 4};
}

// One GET of a file below the repository root, written atomically to `target`.
Result<std::size_t> fetchSingleFile(std::string_view repoPath, const fs::path& target,
                                    const std::string& description, const Access& access) {
    const ModelRegistry& registry = access.hub.hubRegistry();
    auto url = registry.resolveURL(kPocketRepoId, repoPath, "main");
    if (!url)
        return fail(HubError(url.error()).toError());
    downloaderLogger().debug("Fetching {} from {}", description, privateValue(*url));
    auto body = AssetDownloader::fetchData(*url, description, access.hub.hubSession(),
                                           downloaderLogger(), access.hub.cancellation);
    if (!body)
        return fail(body.error());
    auto written = AssetDownloader::TransferMode::writeAtomically(*body, target);
    if (!written)
        return fail(written.error());
    return body->size();
}

bool isSixLayer(PocketTtsLanguage language) {
    return layerCount(language) == 6;
}

}  // namespace

Result<fs::path> repositoryDirectory(const Access& access) {
    fs::path root;
    if (access.directory) {
        root = *access.directory;
    } else {
        auto base = TtsCacheDirectory::baseDirectory();
        if (!base)
            return fail(base.error());
        root = *base;
    }
    return root / std::string(PocketTtsConstants::modelsFolderName) / "pocket-tts";
}

std::set<std::string> requiredEntries(PocketTtsPrecision precision,
                                      PocketTtsModelPlacement placement) {
    switch (placement) {
        case PocketTtsModelPlacement::gpu:
            return {"cond_prefill.mlmodelc",
                    precision == PocketTtsPrecision::fp16 ? "flowlm_step.mlmodelc"
                                                          : "flowlm_stepv2.mlmodelc",
                    "flow_decoder_fused.mlmodelc", "mimi_decoder.mlmodelc", "constants_bin"};
        case PocketTtsModelPlacement::ane:
            return {"cond_prefill_ane.mlmodelc", "flowlm_step_ane.mlmodelc",
                    "flow_decoder_fused.mlmodelc", "mimi_decoder.mlmodelc", "constants_bin"};
        case PocketTtsModelPlacement::aneState:
            return {"pocket_state.mlmodelc", "mimi_decoder.mlmodelc", "constants_bin"};
    }
    return {};
}

bool shouldSkipRepoFile(std::string_view path, const std::set<std::string>& required) {
    std::vector<std::string_view> components;
    for (std::size_t start = 0; start <= path.size();) {
        const auto end = std::min(path.find('/', start), path.size());
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (!components.empty() &&
        (components.back() == ".DS_Store" || components.back() == "verify.wav"))
        return true;
    if (path.ends_with(".mlpackage") || path.find(".mlpackage/") != std::string_view::npos)
        return true;
    for (std::string_view component : components) {
        if (component.ends_with(".mlmodelc")) {
            if (!required.contains(std::string(component)))
                return true;
            break;
        }
    }
    for (std::string_view component : components) {
        if (component == "constants")
            return true;
    }
    return false;
}

void removeUnusedVariants(const fs::path& languageFolder, PocketTtsPrecision precision) {
    const std::string entry =
        precision == PocketTtsPrecision::fp16 ? "flowlm_stepv2.mlmodelc" : "flowlm_step.mlmodelc";
    const fs::path path = languageFolder / entry;
    if (!pocketPathExists(path))
        return;
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        downloaderLogger().warning("Failed to remove unused PocketTTS variant {}: {}", entry,
                                   error.message());
    else
        downloaderLogger().info("Removed unused PocketTTS variant on disk: {}", entry);
}

Result<void> backfillBosBeforeVoice(PocketTtsLanguage language, const fs::path& languageFolder,
                                    const Access& access) {
    const fs::path target = languageFolder / "constants_bin" / "bos_before_voice.bin";
    if (pocketPathExists(target))
        return {};
    const std::string folder(rawValue(language));
    if (auto made = createFolder(target.parent_path()); !made)
        return made;
    downloaderLogger().info("Backfilling bos_before_voice.bin for cached {} pack...", folder);
    auto bytes = fetchSingleFile(repoSubdirectory(language) + "/constants_bin/bos_before_voice.bin",
                                 target, "bos_before_voice.bin (" + folder + ")", access);
    if (!bytes)
        return fail(bytes.error());
    downloaderLogger().info("Wrote bos_before_voice.bin ({} bytes)", *bytes);
    return {};
}

void backfillSpeakerProjection(PocketTtsLanguage language, const fs::path& languageFolder,
                               const Access& access) {
    const fs::path target = languageFolder / "constants_bin" / "speaker_proj_weight.bin";
    if (pocketPathExists(target))
        return;
    const std::string folder(rawValue(language));
    Result<std::size_t> bytes =
        createFolder(target.parent_path()).ok()
            ? fetchSingleFile(repoSubdirectory(language) + "/constants_bin/speaker_proj_weight.bin",
                              target, "speaker_proj_weight.bin (" + folder + ")", access)
            : Result<std::size_t>(fail("io", "cannot create constants_bin"));
    if (!bytes) {
        downloaderLogger().debug(
            "No speaker_proj_weight.bin for {} ({}); voice cloning there is unaffected or "
            "unsupported.",
            folder, privateValue(bytes.error().message));
        return;
    }
    downloaderLogger().info("Backfilled speaker_proj_weight.bin for {} ({} bytes)", folder, *bytes);
}

Result<void> fetchEncoderRecoverPinv(const fs::path& repositoryFolder, const Access& access) {
    const fs::path target = repositoryFolder / "encoder_recover_pinv.bin";
    if (pocketPathExists(target))
        return {};
    if (auto made = createFolder(repositoryFolder); !made)
        return made;
    downloaderLogger().info("Fetching encoder_recover_pinv.bin (voice-clone reprojection)...");
    auto bytes =
        fetchSingleFile("encoder_recover_pinv.bin", target, "encoder_recover_pinv.bin", access);
    if (!bytes)
        return fail(bytes.error());
    downloaderLogger().info("Wrote encoder_recover_pinv.bin ({} bytes)", *bytes);
    return {};
}

void ensureEncoderRecoverPinv(const fs::path& repositoryFolder, const Access& access) {
    if (auto fetched = fetchEncoderRecoverPinv(repositoryFolder, access); !fetched) {
        downloaderLogger().warning(
            "Failed to fetch encoder_recover_pinv.bin: {}. Non-English live voice cloning will "
            "not re-project correctly until it is available; other paths are unaffected.",
            privateValue(fetched.error().message));
    }
}

Result<fs::path> ensureModels(PocketTtsLanguage language, const Access& access,
                              PocketTtsPrecision precision, PocketTtsModelPlacement placement,
                              const DownloadProgressHandler& progress) {
    auto repository = repositoryDirectory(access);
    if (!repository)
        return repository;
    const std::string folder(rawValue(language));
    const std::string packPath = repoSubdirectory(language);
    const fs::path languageFolder = *repository / packPath;
    const auto required = requiredEntries(precision, placement);
    bool cached = true;
    for (const std::string& entry : required)
        cached = cached && pocketPathExists(languageFolder / entry);
    if (cached) {
        downloaderLogger().info("PocketTTS {} ({}) models found in cache", folder,
                                caseName(precision));
        removeUnusedVariants(languageFolder, precision);
        if (auto backfilled = backfillBosBeforeVoice(language, languageFolder, access);
            !backfilled) {
            downloaderLogger().warning(
                "Failed to backfill bos_before_voice.bin for {}: {}. Cloned-voice v1 prefill "
                "will fail until this file is available; shipped snapshot voices are "
                "unaffected.",
                folder, privateValue(backfilled.error().message));
        }
        if (!isSixLayer(language)) {
            backfillSpeakerProjection(language, languageFolder, access);
            ensureEncoderRecoverPinv(*repository, access);
        }
        return languageFolder;
    }
    downloaderLogger().info("Downloading PocketTTS {} ({}) language pack from HuggingFace ({})...",
                            folder, caseName(precision), packPath);
    auto downloaded = ModelHub::downloadFolder(
        Repo::pocketTts, packPath, *repository, pocketDownloadConfig(), progress,
        [&required](std::string_view path) { return shouldSkipRepoFile(path, required); },
        access.hub);
    if (!downloaded)
        return fail(downloaded.error().toError());
    removeUnusedVariants(languageFolder, precision);
    if (placement == PocketTtsModelPlacement::aneState &&
        !pocketPathExists(languageFolder / "pocket_state.mlmodelc")) {
        return fail(
            PocketTtsError::modelNotFound(
                "pocket_state.mlmodelc is required for the `.aneState` placement but is not "
                "published upstream. Install the Trial 23 multifunction artifact (Veltrane "
                "bench_pipeline_mlstate, pocket_flowlm_mf_state.mlmodelc) at " +
                (languageFolder / "pocket_state.mlmodelc").string() + ".")
                .toError());
    }
    if (!isSixLayer(language))
        ensureEncoderRecoverPinv(*repository, access);
    return languageFolder;
}

Result<fs::path> ensureMimiEncoder(const Access& access) {
    auto repository = repositoryDirectory(access);
    if (!repository)
        return repository;
    const fs::path encoder = *repository / "mimi_encoderv2.mlmodelc";
    if (pocketPathExists(encoder)) {
        downloaderLogger().info("Mimi encoder found in cache");
        return encoder;
    }
    if (auto made = createFolder(*repository); !made)
        return fail(made.error());
    downloaderLogger().info("Downloading Mimi encoder for voice cloning...");
    auto downloaded =
        ModelHub::downloadFolder(Repo::pocketTts, "mimi_encoderv2.mlmodelc", *repository,
                                 pocketDownloadConfig(), {}, {}, access.hub);
    if (!downloaded)
        return fail(downloaded.error().toError());
    if (!pocketPathExists(encoder))
        return fail(
            PocketTtsError::downloadFailed("Failed to download Mimi encoder model").toError());
    return encoder;
}

Result<std::optional<fs::path>> ensurePerLanguageMimiEncoder(PocketTtsLanguage language,
                                                             const Access& access) {
    using Found = std::optional<fs::path>;
    const std::string folder(rawValue(language));
    const auto fallBack = [&](const Error& error) -> Result<Found> {
        if (RetryPolicy::isCancellation(HubError(error)))
            return fail(error);
        downloaderLogger().warning(
            "Failed to fetch per-language Mimi encoder for {}: {}. Falling back to the shared "
            "encoder + reprojection (#793).",
            folder, privateValue(error.message));
        return Found();
    };
    auto repository = repositoryDirectory(access);
    if (!repository)
        return fallBack(repository.error());
    const std::string encoderPath = repoSubdirectory(language) + "/mimi_encoderv3.mlmodelc";
    const fs::path encoder = *repository / encoderPath;
    const ModelFileSet entry{encoderPath};
    const auto complete = [&] { return ModelHub::incompleteModels(entry, *repository).empty(); };
    if (complete())
        return Found(encoder);
    const auto download = [&]() -> Result<void> {
        if (auto made = createFolder(*repository); !made)
            return made;
        downloaderLogger().info("Downloading per-language Mimi encoder for {} voice cloning...",
                                folder);
        auto downloaded = ModelHub::downloadFolder(Repo::pocketTts, encoderPath, *repository,
                                                   pocketDownloadConfig(), {}, {}, access.hub);
        if (!downloaded)
            return fail(downloaded.error().toError());
        return {};
    };
    if (auto first = download(); !first)
        return fallBack(first.error());
    if (complete())
        return Found(encoder);
    downloaderLogger().warning(
        "Per-language Mimi encoder bundle for {} is corrupt after resume; clearing and "
        "re-downloading once...",
        folder);
    std::error_code ignored;
    fs::remove_all(encoder, ignored);
    if (auto second = download(); !second)
        return fallBack(second.error());
    if (complete())
        return Found(encoder);
    downloaderLogger().warning(
        "Per-language Mimi encoder unavailable or incomplete for {}; falling back to the shared "
        "encoder + reprojection (#793).",
        folder);
    return Found();
}

Result<PocketTtsVoiceData> ensureVoice(std::string_view voiceName, PocketTtsLanguage language,
                                       const fs::path& languageFolder, const Access& access) {
    const std::string name = PocketTtsConstantsLoader::sanitizedVoiceName(voiceName);
    if (name.empty())
        return fail(
            PocketTtsError::processingFailed("Invalid voice name: " + std::string(voiceName))
                .toError());
    const fs::path file = languageFolder / "constants_bin" / (name + ".safetensors");
    if (!pocketPathExists(file)) {
        const std::string folder(rawValue(language));
        const std::string path =
            repoSubdirectory(language) + "/constants_bin/" + name + ".safetensors";
        downloaderLogger().info("Downloading voice '{}' for {} from HuggingFace ({})...", name,
                                folder, path);
        auto bytes = fetchSingleFile(path, file, name + " voice prompt (" + folder + ")", access);
        if (!bytes)
            return fail(bytes.error());
        downloaderLogger().info("Downloaded voice '{}' ({} KB)", name, *bytes / 1024);
    }
    auto voice = PocketTtsConstantsLoader::loadVoice(voiceName, languageFolder);
    if (!voice)
        return fail(voice.error().toError());
    return std::move(voice).value();
}

}  // namespace korvane::speech::PocketTtsResourceDownloader
