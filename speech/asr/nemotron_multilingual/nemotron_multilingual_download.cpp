// The download of one variant of the multilingual streaming model (a language family and a chunk
// length), with the repair of a cached tokenizer that maps the blank token to a second id.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "core/json/json.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/shared_nemotron_multilingual_models.h"
#include "speech/ml/ml_model_configuration_utils.h"
#include "speech/models/folder_download.h"
#include "speech/models/repo.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

bool downloadEntryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

}  // namespace

std::string SharedNemotronMultilingualModels::variantFolder(std::string_view language) {
    std::string lower;
    for (const char c : language)
        lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    for (const std::string_view latin : {"en", "es", "fr", "it", "pt", "de"}) {
        if (lower.starts_with(latin))
            return "latin";
    }
    return "multilingual";
}

bool SharedNemotronMultilingualModels::hasCorruptBlankEntry(const fs::path& tokenizerURL,
                                                            const fs::path& metadataURL) {
    auto config = NemotronMultilingualStreamingConfig::fromMetadata(metadataURL);
    if (!config)
        return false;
    const auto bytes = readWholeFile(tokenizerURL);
    if (!bytes)
        return false;
    const auto parsed = parseJson(*bytes);
    if (!parsed || !parsed->is_object())
        return false;
    const nlohmann::json& json = *parsed;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.get<std::string>() != "<blank>")
            continue;
        const auto id = parseIntegerSwitch(key);
        if (id && *id != config->blankIdx)
            return true;
    }
    return false;
}

Result<fs::path> SharedNemotronMultilingualModels::download(
    std::string_view language, int chunkMs, const std::optional<fs::path>& modelsFolder,
    const fs::path& applicationSupport, const DownloadProgressHandler& progressHandler,
    const HubContext* context) {
    const AppLogger logger("NemotronMultilingualStreaming");
    const std::string variant = variantFolder(language) + "/" + std::to_string(chunkMs) + "ms";
    const fs::path models = modelsFolder.value_or(
        MLModelConfigurationUtils::defaultModelsDirectory(applicationSupport));
    const fs::path repository = models / folderName(Repo::nemotronMultilingual);
    const fs::path folder = repository / fs::path(variant);
    const HubContext hubContext = context ? *context : HubContext{};
    const auto fetch = [&]() -> Result<void> {
        auto fetched = ModelHub::downloadSubfolder(
            Repo::nemotronMultilingual, variant, repository,
            [](std::string_view path) { return path.find(".mlpackage") != std::string_view::npos; },
            progressHandler, hubContext);
        if (!fetched)
            return fail(fetched.error().toError());
        return {};
    };

    const fs::path metadata = folder / "metadata.json";
    if (!downloadEntryExists(metadata)) {
        logger.info("Downloading multilingual variant {} (.mlmodelc only)...", variant);
        if (auto fetched = fetch(); !fetched)
            return fail(fetched.error());
        return folder;
    }
    const fs::path tokenizer = folder / "tokenizer.json";
    if (!hasCorruptBlankEntry(tokenizer, metadata)) {
        logger.info("Using cached multilingual variant at {}", privateValue(folder.string()));
        return folder;
    }
    logger.warning(
        "Cached tokenizer.json at {} has a corrupt duplicate '<blank>' entry — re-downloading the "
        "fixed file",
        privateValue(tokenizer.string()));
    fs::path setAside = tokenizer;
    setAside += ".corrupt";
    std::error_code ignored;
    fs::remove(setAside, ignored);
    std::error_code moved;
    fs::rename(tokenizer, setAside, moved);
    if (moved) {
        return fail("io", "Could not set the damaged tokenizer.json aside: " + moved.message());
    }
    if (auto fetched = fetch(); !fetched) {
        fs::rename(setAside, tokenizer, ignored);
        logger.warning("Could not re-download tokenizer.json ({}); keeping the cached copy",
                       fetched.error().message);
        return folder;
    }
    fs::remove(setAside, ignored);
    logger.info("Repaired tokenizer.json for {}", variant);
    return folder;
}

Result<SharedNemotronMultilingualModels> SharedNemotronMultilingualModels::downloadAndPreload(
    std::string_view language, int chunkMs, const std::optional<fs::path>& modelsFolder,
    const fs::path& applicationSupport,
    std::optional<platform::ml::ModelConfiguration> configuration,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    auto folder =
        download(language, chunkMs, modelsFolder, applicationSupport, progressHandler, context);
    if (!folder)
        return fail(folder.error());
    return preload(*folder, std::move(configuration));
}

}  // namespace korvane::speech
