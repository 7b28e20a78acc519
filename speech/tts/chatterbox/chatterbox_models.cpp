#include "speech/tts/chatterbox/chatterbox_models.h"

#include <vector>

#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/hub/download_config.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/chatterbox/internal/chatterbox_repository.h"
#include "speech/tts/frontend/tts_cache_directory.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRepositoryId = "Tamberforge/chatterbox-multilingual-coreml";

const AppLogger& modelsLogger() {
    static const AppLogger shared("ChatterboxModels");
    return shared;
}

std::vector<std::string> neededFiles() {
    const auto& models = ModelNames::Chatterbox::requiredModels();
    std::vector<std::string> names(models.begin(), models.end());
    for (const std::string_view aux : ModelNames::Chatterbox::auxiliaryFiles)
        names.emplace_back(aux);
    return names;
}

}  // namespace

Result<ChatterboxModels::AuxAssets> ChatterboxModels::loadAuxAssets(
    const fs::path& repoDir, const ChatterboxGeometry& geometry) {
    const auto& aux = ModelNames::Chatterbox::auxiliaryFiles;
    auto tokenizer = ChatterboxTokenizer::load(repoDir / aux[2]);
    if (!tokenizer)
        return fail(tokenizer.error());
    auto tables = ChatterboxTables::load(repoDir / aux[0]);
    if (!tables)
        return fail(tables.error());
    auto voice = ChatterboxTables::Voice::load(repoDir / aux[1]);
    if (!voice)
        return fail(voice.error());
    if (auto checked = ChatterboxTables::validateDimensions(*tables, *voice, geometry.hiddenSize);
        !checked)
        return fail(checked.error());
    if (auto checked = (*tokenizer)->validate(tables->textEmb.rows); !checked)
        return fail(checked.error());
    return AuxAssets{std::move(*tokenizer),
                     std::make_shared<const ChatterboxTables>(std::move(*tables)),
                     std::make_shared<const ChatterboxTables::Voice>(std::move(*voice))};
}

Result<void> ChatterboxModels::fetchAuxAssets(const fs::path& repoDir, const HubContext& context) {
    return chatterbox_repository::fetchAuxFiles(repoDir, kRepositoryId, "chatterbox",
                                                ModelNames::Chatterbox::auxiliaryFiles, context,
                                                modelsLogger());
}

Result<ChatterboxModels> ChatterboxModels::load(const std::optional<fs::path>& baseFolder,
                                                const DownloadProgressHandler& progressHandler,
                                                const HubContext& context,
                                                const ChatterboxGeometry& geometry) {
    fs::path base;
    if (baseFolder) {
        base = *baseFolder;
    } else {
        auto models = TtsCacheDirectory::modelsDirectory();
        if (!models)
            return fail(models.error());
        base = *models;
    }
    const fs::path repoDir = base / folderName(Repo::chatterbox);
    if (!chatterbox_repository::allPresent(repoDir, neededFiles())) {
        modelsLogger().info(
            "Downloading Chatterbox Multilingual model assets from HuggingFace\u2026");
        auto downloaded =
            ModelHub::downloadRepo(Repo::chatterbox, base, std::nullopt, {},
                                   DownloadConfig::defaults(), progressHandler, context);
        if (!downloaded)
            return fail(downloaded.error().toError());
        if (auto fetched = fetchAuxAssets(repoDir, context); !fetched)
            return fail(fetched.error());
    } else {
        modelsLogger().info("Chatterbox assets found in cache at {}",
                            privateValue(repoDir.string()));
    }

    ChatterboxModels bundle;
    bundle.repoDir = repoDir;
    bundle.geometry = geometry;
    if (auto loaded = chatterbox_repository::loadModels(
            repoDir, {{ModelNames::Chatterbox::prefillFile, &bundle.prefill},
                      {ModelNames::Chatterbox::decodeFile, &bundle.decode},
                      {ModelNames::Chatterbox::flowFile, &bundle.flow},
                      {ModelNames::Chatterbox::hiftFile, &bundle.vocoder}});
        !loaded)
        return fail(loaded.error());

    auto assets = loadAuxAssets(repoDir, geometry);
    if (!assets) {
        if (auto fetched = chatterbox_repository::refetchAuxFiles(
                assets.error(), repoDir, ModelNames::Chatterbox::auxiliaryFiles,
                [&] { return fetchAuxAssets(repoDir, context); }, modelsLogger());
            !fetched)
            return fail(fetched.error());
        assets = loadAuxAssets(repoDir, geometry);
        if (!assets)
            return fail(assets.error());
    }
    bundle.tokenizer = std::move(assets->tokenizer);
    bundle.tables = std::move(assets->tables);
    bundle.voice = std::move(assets->voice);
    return bundle;
}

}  // namespace korvane::speech
