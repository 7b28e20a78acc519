#include "speech/tts/chatterbox/nano/chatterbox_nano_models.h"

#include <vector>

#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/hub/download_config.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/chatterbox/internal/chatterbox_repository.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/safetensors_file.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNanoRepositoryId = "Tamberforge/chatterbox-nano-coreml";
constexpr std::int64_t kNanoBundleMelBins = 80;
constexpr std::int64_t kNanoBundleMaxPromptFrames = 1000;
constexpr std::size_t kNanoBundleSpeakerEmbedding = 192;

const AppLogger& nanoModelsLogger() {
    static const AppLogger shared("ChatterboxNanoModels");
    return shared;
}

bool isExtended(ChatterboxNanoOutputCapacity capacity) {
    return capacity == ChatterboxNanoOutputCapacity::extended;
}

Error nanoMalformed(const char* message) {
    return ChatterboxError::malformedAsset(message).toError();
}

}  // namespace

Result<ChatterboxNanoModels::AuxAssets> ChatterboxNanoModels::loadAuxAssets(
    const fs::path& repoDir, const ChatterboxGeometry& geometry) {
    const auto& aux = ModelNames::ChatterboxNano::auxiliaryFiles;
    auto tokenizer =
        ChatterboxNanoTokenizer::load(repoDir / aux[2], repoDir / aux[3], repoDir / aux[4]);
    if (!tokenizer)
        return fail(tokenizer.error());
    auto file = SafetensorsFile::open(repoDir / aux[0]);
    if (!file)
        return fail(file.error());
    ChatterboxTables::Nano tables;
    auto text = file->table("text_emb");
    if (!text)
        return fail(text.error());
    tables.textEmb = std::move(*text);
    auto speech = file->table("speech_emb");
    if (!speech)
        return fail(speech.error());
    tables.speechEmb = std::move(*speech);
    auto voice = ChatterboxTables::Voice::load(repoDir / aux[1]);
    if (!voice)
        return fail(voice.error());
    const std::int64_t width = geometry.hiddenSize;
    if (tables.textEmb.cols != width || tables.speechEmb.cols != width ||
        tables.textEmb.rows < ChatterboxNanoConstants::textVocabSize ||
        tables.speechEmb.rows < ChatterboxNanoConstants::speechVocabSize)
        return fail(nanoMalformed("tables dimensions mismatch"));
    if (voice->condEmb.cols != width || voice->promptFeat.cols != kNanoBundleMelBins ||
        voice->promptFeat.rows > kNanoBundleMaxPromptFrames ||
        voice->promptFeat.rows != 2 * static_cast<std::int64_t>(voice->promptTokens.size()) ||
        voice->embedding.size() != kNanoBundleSpeakerEmbedding)
        return fail(nanoMalformed("voice dimensions mismatch"));
    if (auto checked = (*tokenizer)->validate(tables.textEmb.rows); !checked)
        return fail(checked.error());
    return AuxAssets{std::move(*tokenizer),
                     std::make_shared<const ChatterboxTables::Nano>(std::move(tables)),
                     std::make_shared<const ChatterboxTables::Voice>(std::move(*voice))};
}

Result<void> ChatterboxNanoModels::fetchAuxAssets(const fs::path& repoDir,
                                                  const HubContext& context) {
    return chatterbox_repository::fetchAuxFiles(repoDir, kNanoRepositoryId, "chatterbox-nano",
                                                ModelNames::ChatterboxNano::auxiliaryFiles, context,
                                                nanoModelsLogger());
}

Result<ChatterboxNanoModels> ChatterboxNanoModels::load(
    const std::optional<fs::path>& baseFolder, ChatterboxNanoOutputCapacity capacity,
    const DownloadProgressHandler& progressHandler, const HubContext& context,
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
    const fs::path repoDir = base / folderName(Repo::chatterboxNano);
    const auto& models = ModelNames::ChatterboxNano::requiredModels(isExtended(capacity));
    std::vector<std::string> needed(models.begin(), models.end());
    for (const std::string_view aux : ModelNames::ChatterboxNano::auxiliaryFiles)
        needed.emplace_back(aux);
    if (!chatterbox_repository::allPresent(repoDir, needed)) {
        nanoModelsLogger().info("Downloading Chatterbox Nano model assets from HuggingFace\u2026");
        const std::optional<std::string_view> variant =
            isExtended(capacity) ? std::optional<std::string_view>("extended") : std::nullopt;
        auto downloaded =
            ModelHub::downloadRepo(Repo::chatterboxNano, base, variant, {},
                                   DownloadConfig::defaults(), progressHandler, context);
        if (!downloaded)
            return fail(downloaded.error().toError());
        if (auto fetched = fetchAuxAssets(repoDir, context); !fetched)
            return fail(fetched.error());
    } else {
        nanoModelsLogger().info("Chatterbox Nano assets found in cache at {}",
                                privateValue(repoDir.string()));
    }

    ChatterboxNanoModels bundle;
    bundle.capacity = capacity;
    bundle.repoDir = repoDir;
    bundle.geometry = geometry;
    const bool extended = isExtended(capacity);
    if (auto loaded = chatterbox_repository::loadModels(
            repoDir, {{ModelNames::ChatterboxNano::prefillFile, &bundle.prefill},
                      {ModelNames::ChatterboxNano::decodeFile, &bundle.decode},
                      {extended ? ModelNames::ChatterboxNano::flowExtendedFile
                                : ModelNames::ChatterboxNano::flowFile,
                       &bundle.flow},
                      {extended ? ModelNames::ChatterboxNano::hiftExtendedFile
                                : ModelNames::ChatterboxNano::hiftFile,
                       &bundle.vocoder}});
        !loaded)
        return fail(loaded.error());

    auto assets = loadAuxAssets(repoDir, geometry);
    if (!assets) {
        if (auto fetched = chatterbox_repository::refetchAuxFiles(
                assets.error(), repoDir, ModelNames::ChatterboxNano::auxiliaryFiles,
                [&] { return fetchAuxAssets(repoDir, context); }, nanoModelsLogger());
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
