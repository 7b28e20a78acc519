#include "speech/tts/neutts/neutts_models.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/files/atomic_file.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/hub/asset_downloader.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_names.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_constants.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const AppLogger& neuTtsModelsLogger() {
    static const AppLogger shared("NeuTtsModels");
    return shared;
}

bool neuTtsExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<NeuTtsModels::ModelPointer> neuTtsLoadModel(const fs::path& folder, ml::ComputeUnits units) {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = units;
    auto loaded = ml::Model::load(folder, configuration);
    if (!loaded)
        return fail(loaded.error());
    neuTtsModelsLogger().debug("Loaded {} ({})", folder.filename().string(),
                               ml::computeUnitsName(units));
    return std::move(*loaded);
}

}  // namespace

Result<void> NeuTtsModels::downloadSpeakerSamples(const fs::path& repoDirectory,
                                                  const HubContext& context) {
    const fs::path samples = repoDirectory / "samples";
    std::error_code error;
    fs::create_directories(samples, error);
    if (error && !fs::is_directory(samples))
        return fail(Error{
            "io", "Could not create the folder " + samples.string() + ": " + error.message()});
    for (const std::string_view speaker : NeuTtsConstants::speakers) {
        const std::string name = std::string(speaker) + ".json";
        const fs::path local = samples / name;
        if (neuTtsExists(local))
            continue;
        auto address = context.hubRegistry().resolveURL(NeuTtsConstants::repositoryId,
                                                        "samples/" + name, "main");
        if (!address)
            return fail(HubError(address.error()).toError());
        auto body =
            AssetDownloader::fetchData(*address, "neutts samples/" + name, context.hubSession(),
                                       neuTtsModelsLogger(), context.cancellation);
        if (!body)
            return fail(body.error());
        if (auto written = writeFileAtomically(local, *body); !written)
            return written;
    }
    return {};
}

Result<NeuTtsModels> NeuTtsModels::downloadAndLoad(const std::optional<fs::path>& directory,
                                                   const DownloadProgressHandler& progressHandler,
                                                   const HubContext& context) {
    fs::path root;
    if (directory) {
        root = *directory;
    } else {
        auto models = TtsCacheDirectory::modelsDirectory();
        if (!models)
            return fail(models.error());
        root = std::move(*models);
    }
    const fs::path repo = root / folderName(Repo::neuTts);

    std::vector<std::string> entries;
    for (const auto& name : ModelNames::NeuTts::requiredModels())
        entries.emplace_back(name);
    entries.emplace_back(ModelNames::NeuTts::tokenizer);
    for (const std::string_view speaker : NeuTtsConstants::speakers)
        entries.push_back("samples/" + std::string(speaker) + ".json");
    bool complete = true;
    for (const std::string& entry : entries)
        complete = complete && neuTtsExists(repo / entry);

    if (complete) {
        neuTtsModelsLogger().info("NeuTTS-2E assets found in cache at {}",
                                  privateValue(repo.string()));
    } else {
        neuTtsModelsLogger().info("Downloading NeuTTS-2E model assets from HuggingFace\u2026");
        auto downloaded =
            ModelHub::downloadRepo(Repo::neuTts, root, std::nullopt, {}, DownloadConfig::defaults(),
                                   progressHandler, context);
        if (!downloaded)
            return fail(downloaded.error().toError());
        if (auto samples = downloadSpeakerSamples(repo, context); !samples)
            return fail(samples.error());
    }

    NeuTtsModels models;
    models.repoDir = repo;
    auto prefill = neuTtsLoadModel(repo / ModelNames::NeuTts::prefillFile, ml::ComputeUnits::all);
    if (!prefill)
        return fail(prefill.error());
    auto decode =
        neuTtsLoadModel(repo / ModelNames::NeuTts::decodeFile, ml::ComputeUnits::cpuAndGPU);
    if (!decode)
        return fail(decode.error());
    auto codec = neuTtsLoadModel(repo / ModelNames::NeuTts::codecDecoderFile,
                                 ml::ComputeUnits::cpuAndNeuralEngine);
    if (!codec)
        return fail(codec.error());
    auto tokenizer = NeuTtsBpeTokenizer::load(repo / ModelNames::NeuTts::tokenizer);
    if (!tokenizer)
        return fail(tokenizer.error());
    models.prefill = std::move(*prefill);
    models.decode = std::move(*decode);
    models.codec = std::move(*codec);
    models.tokenizer = std::move(*tokenizer);
    return models;
}

}  // namespace korvane::speech
