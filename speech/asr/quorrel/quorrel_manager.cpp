#include "speech/asr/quorrel/quorrel_manager.h"

#include <cctype>

#include "platform/files/paths.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/asr/quorrel/quorrel_model_contract.h"
#include "speech/asr/quorrel/quorrel_package.h"
#include "speech/models/model_hub.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

int quorrelHexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

// The local path `location` names: the path of a "file://" URL (percent escapes decoded) or the
// text itself when it has no scheme; none for any other URL.
std::optional<fs::path> quorrelLocalPath(std::string_view location) {
    constexpr std::string_view fileScheme = "file://";
    if (location.size() >= fileScheme.size()) {
        std::string scheme(location.substr(0, fileScheme.size()));
        for (char& c : scheme)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme == fileScheme) {
            std::string_view rest = location.substr(fileScheme.size());
            // "file://localhost/path" names the same file as "file:///path".
            if (rest.starts_with("localhost/"))
                rest.remove_prefix(std::string_view("localhost").size());
            if (!rest.starts_with('/'))
                return std::nullopt;
            std::string decoded;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                if (rest[i] == '%' && i + 2 < rest.size() && quorrelHexValue(rest[i + 1]) >= 0 &&
                    quorrelHexValue(rest[i + 2]) >= 0) {
                    decoded.push_back(static_cast<char>(quorrelHexValue(rest[i + 1]) * 16 +
                                                        quorrelHexValue(rest[i + 2])));
                    i += 2;
                } else {
                    decoded.push_back(rest[i]);
                }
            }
            return fs::path(decoded);
        }
    }
    if (location.find("://") != std::string_view::npos || location.empty())
        return std::nullopt;
    return fs::path(location);
}

// Compiles a package made ready by QuorrelPackage; the private copy goes whatever the compile
// did, and a failure to delete it is not the caller's concern.
Result<fs::path> quorrelCompilePackage(const fs::path& location) {
    auto package = QuorrelPackage::make(location);
    if (!package)
        return fail(package.error());
    auto folder = makePrivateCompileFolder("quorrel-compiled");
    Result<fs::path> compiled =
        folder ? ml::compileModel(package->url, *folder) : Result<fs::path>(fail(folder.error()));
    (void)package->cleanup();
    return compiled;
}

}  // namespace

QuorrelManager::QuorrelManager(std::shared_ptr<const ml::Model> model) : model_(std::move(model)) {}

Result<std::shared_ptr<QuorrelManager>> QuorrelManager::create(
    std::shared_ptr<const ml::Model> model) {
    if (!model)
        return fail(QuorrelError::invalidModel("No model was given").toError());
    if (auto contract = checkQuorrelModelContract(model->modelDescription()); !contract)
        return fail(contract.error());
    return std::make_shared<QuorrelManager>(std::move(model));
}

Result<std::shared_ptr<QuorrelManager>> QuorrelManager::load(std::string_view location,
                                                             ml::ComputeUnits computeUnits) {
    const auto path = quorrelLocalPath(location);
    if (!path)
        return fail(QuorrelError::invalidModel("A local file URL is required").toError());
    fs::path compiled;
    if (path->extension() == ".mlpackage") {
        auto made = quorrelCompilePackage(*path);
        if (!made)
            return fail(made.error());
        compiled = std::move(made).value();
    } else if (path->extension() == ".mlmodelc") {
        compiled = *path;
    } else {
        return fail(QuorrelError::invalidModel("Expected a .mlpackage or .mlmodelc URL").toError());
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    auto model = ml::Model::load(compiled, configuration);
    if (!model)
        return fail(model.error());
    return create(std::move(model).value());
}

HubResult<std::shared_ptr<QuorrelManager>> QuorrelManager::downloadAndLoad(
    const std::optional<fs::path>& modelsRoot, ml::ComputeUnits computeUnits,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    fs::path root;
    if (modelsRoot) {
        root = *modelsRoot;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(HubError(paths.error()));
        root = defaultModelsRootDirectory(**paths);
    }
    const std::string modelFile(ModelNames::Quorrel::modelFile);
    auto models = ModelHub::loadModels(Repo::quorrel, {modelFile}, root, computeUnits, std::nullopt,
                                       DownloadConfig::defaults(), progressHandler,
                                       context ? *context : HubContext{});
    if (!models)
        return fail(models.error());
    const auto found = models->find(modelFile);
    if (found == models->end() || !found->second)
        return fail(HubError(
            QuorrelError::invalidModel("Downloaded model is missing " + modelFile).toError()));
    auto manager = create(found->second);
    if (!manager)
        return fail(HubError(manager.error()));
    return std::move(manager).value();
}

Result<QuorrelResult> QuorrelManager::classify(std::string_view context,
                                               const std::vector<std::string>& options,
                                               const CancellationToken& cancellation) const {
    if (cancellation.cancelled())
        return fail("cancelled", "The classification was canceled.");
    auto encoded = encode(context, options);
    if (!encoded)
        return fail(encoded.error());

    std::lock_guard serial(serial_);
    auto contextIds = makeInt32Array(encoded->contextIds, {1, contextLength});
    if (!contextIds)
        return fail(contextIds.error());
    auto optionIds = makeInt32Array(encoded->optionIds, {1, maxOptions, optionLength});
    if (!optionIds)
        return fail(optionIds.error());
    auto optionMask = makeInt32Array(encoded->optionMask, {1, maxOptions});
    if (!optionMask)
        return fail(optionMask.error());
    const ml::DictionaryFeatureProvider input({
        {"context_ids", ml::FeatureValue::fromMultiArray(std::move(contextIds).value())},
        {"option_ids", ml::FeatureValue::fromMultiArray(std::move(optionIds).value())},
        {"option_mask", ml::FeatureValue::fromMultiArray(std::move(optionMask).value())},
    });
    auto outputs = model_->prediction(input);
    if (!outputs)
        return fail(outputs.error());
    auto logits = readScores("logits", **outputs);
    if (!logits)
        return fail(logits.error());
    auto probabilities = readScores("probabilities", **outputs);
    if (!probabilities)
        return fail(probabilities.error());
    auto selection =
        selectOption(*logits, *probabilities, static_cast<std::int64_t>(options.size()));
    if (!selection)
        return fail(selection.error());

    QuorrelResult result;
    result.selectedIndex = selection->selectedIndex;
    result.selectedOption = options[static_cast<std::size_t>(selection->selectedIndex)];
    result.probabilities = std::move(selection->probabilities);
    result.rawProbabilities = std::move(selection->rawProbabilities);
    result.logits = std::move(selection->logits);
    result.contextWasTruncated = encoded->contextWasTruncated;
    result.truncatedOptionIndices = std::move(encoded->truncatedOptionIndices);
    return result;
}

}  // namespace korvane::speech
