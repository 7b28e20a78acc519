#include "speech/diarization/offline/offline_diarizer_models.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/time/clock.h"
#include "platform/ml/model.h"
#include "speech/diarization/offline/internal/lenient_base64.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/models/model_loading.h"
#include "speech/models/model_names_diarization.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

// Far above the 128 values of a real file.
constexpr std::size_t kPldaParametersSizeLimit = 16 * 1024 * 1024;

// One hub load of `names`, each taken from the result; the first missing one is modelNotLoaded
// with its label.
Result<std::vector<std::shared_ptr<const ml::Model>>> loadOfflineModelsFromHub(
    const std::vector<std::pair<std::string_view, std::string_view>>& namesAndLabels,
    const fs::path& directory, ml::ComputeUnits units,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    std::vector<std::string> names;
    for (const auto& [name, label] : namesAndLabels)
        names.emplace_back(name);
    auto loaded = ModelHub::loadModels(Repo::diarizer, names, directory, units, "offline",
                                       DownloadConfig::defaults(), progressHandler,
                                       context ? *context : HubContext{});
    if (!loaded)
        return fail(loaded.error().toError());
    std::vector<std::shared_ptr<const ml::Model>> models;
    for (const auto& [name, label] : namesAndLabels) {
        const auto found = loaded->find(name);
        if (found == loaded->end() || !found->second)
            return fail(OfflineDiarizationError::modelNotLoaded(std::string(label)).toError());
        models.push_back(found->second);
    }
    return models;
}

}  // namespace

const AppLogger& OfflineDiarizerModels::logger() {
    static const AppLogger* modelsLogger = new AppLogger("OfflineDiarizerModels");
    return *modelsLogger;
}

std::string_view OfflineDiarizerModels::computeUnitsLabel(ml::ComputeUnits units) {
    switch (units) {
        case ml::ComputeUnits::cpuOnly:
            return ".cpuOnly";
        case ml::ComputeUnits::cpuAndGPU:
            return ".cpuAndGPU";
        case ml::ComputeUnits::all:
            return ".all";
        case ml::ComputeUnits::cpuAndNeuralEngine:
            return ".cpuAndNeuralEngine";
    }
    return ".unknown";
}

Result<fs::path> OfflineDiarizerModels::defaultModelsDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return defaultModelsRootDirectory(**paths);
}

Result<OfflineDiarizerModels> OfflineDiarizerModels::load(
    const std::optional<fs::path>& directory,
    const std::optional<ml::ModelConfiguration>& configuration,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    fs::path root;
    if (directory) {
        root = *directory;
    } else {
        auto defaulted = defaultModelsDirectory();
        if (!defaulted)
            return fail(defaulted.error());
        root = *defaulted;
    }
    logger().info("Loading offline diarization models from {}", privateValue(root.string()));
    const MonotonicTime start = systemClock().monotonicNow();
    const ml::ComputeUnits units = configuration ? configuration->computeUnits : ml::ComputeUnits::all;

    namespace names = ModelNames::OfflineDiarizer;
    auto main = loadOfflineModelsFromHub({{names::segmentationFile, "Segmentation"},
                             {names::embeddingFile, "Embedding"},
                             {names::pldaRhoFile, "PldaRho"}},
                            root, units, progressHandler, context);
    if (!main)
        return fail(main.error());
    auto fbank = loadOfflineModelsFromHub({{names::fbankFile, "FBank"}}, root, ml::ComputeUnits::cpuOnly,
                             progressHandler, context);
    if (!fbank)
        return fail(fbank.error());
    auto psi = loadPldaPsi(root);
    if (!psi)
        return fail(psi.error());

    OfflineDiarizerModels models{(*main)[0], (*fbank)[0], (*main)[1], (*main)[2],
                                 std::move(psi).value(),
                                 std::chrono::duration<double>(systemClock().monotonicNow() - start)
                                     .count()};
    logger().info(
        "Offline diarization models ready (compile: {:.3f}s, computeUnits: "
        "segmentation/embedding/plda={}, fbank={})",
        models.compilationDuration, computeUnitsLabel(units),
        computeUnitsLabel(ml::ComputeUnits::cpuOnly));
    return models;
}

Result<std::vector<double>> OfflineDiarizerModels::loadPldaPsi(const fs::path& directory) {
    std::optional<fs::path> found;
    for (const char* candidate :
         {"plda-parameters.json", "speaker-diarization/plda-parameters.json",
          "speaker-diarization-coreml/plda-parameters.json",
          "speaker-diarization-offline/plda-parameters.json"}) {
        std::error_code error;
        if (fs::exists(directory / candidate, error)) {
            found = directory / candidate;
            break;
        }
    }
    if (!found)
        return failOfflineProcessing("PLDA parameters file not found in " + directory.string());
    auto text = readFile(*found, kPldaParametersSizeLimit);
    if (!text)
        return fail(text.error());
    auto json = parseJson(*text);
    if (!json)
        return fail(json.error());

    const auto member = [](const nlohmann::json* object, const char* key) -> const nlohmann::json* {
        if (!object || !object->is_object())
            return nullptr;
        const auto at = object->find(key);
        return at == object->end() ? nullptr : &*at;
    };
    const nlohmann::json* encoded = member(member(member(&*json, "tensors"), "psi"), "data_base64");
    if (!encoded || !encoded->is_string())
        return failOfflineProcessing("Failed to decode PLDA psi parameters");
    const auto bytes = internal::decodeLenientBase64(encoded->get_ref<const std::string&>());
    if (!bytes)
        return failOfflineProcessing("Failed to decode PLDA psi parameters");
    if (bytes->size() < 4)
        return failOfflineProcessing("PLDA psi tensor is empty");

    // Little-endian floats; a trailing 1 to 3 bytes are ignored.
    std::vector<double> psi(bytes->size() / 4);
    for (std::size_t i = 0; i < psi.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes->data() + i * 4);
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) |
                                   (static_cast<std::uint32_t>(b[1]) << 8) |
                                   (static_cast<std::uint32_t>(b[2]) << 16) |
                                   (static_cast<std::uint32_t>(b[3]) << 24);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        psi[i] = value;
    }
    return psi;
}

}  // namespace korvane::speech
