#include "speech/models/model_loading.h"

#include <fmt/core.h>

#include <chrono>
#include <system_error>

#include "platform/ml/model_error.h"
#include "speech/models/load_failure_diagnosis.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names.h"
#include "speech/models/repo_download.h"
#include "speech/speech_environment.h"
#include "speech/system_info.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ModelErrorKind;

namespace {

// ["a", "b"]
std::string bracketedList(const std::vector<std::string>& names) {
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? ", \"" : "\"") + names[i] + "\"";
    return text + "]";
}

std::vector<std::string> sortedNames(const ModelFileSet& names) {
    return {names.begin(), names.end()};  // a std::set iterates in ascending order
}

ModelFileSet requiredSet(Repo repo, std::optional<std::string_view> variant,
                         const HubContext& context) {
    return ModelNames::requiredModels(
        repo, variant, context.environment ? context.environment : processEnvironment());
}

ModelFileSet namesOutside(const ModelFileSet& names, const ModelFileSet& required) {
    ModelFileSet extra;
    for (const auto& name : names) {
        if (!required.contains(name))
            extra.insert(name);
    }
    return extra;
}

// The installed host's summary, or "unknown host" when the package was given none.
std::string hostSummary() {
    const auto host = speechHostInfo();
    return host ? SystemInfo::summary(**host) : "unknown host";
}

bool isCancelledLoad(const HubError& error) {
    const auto* general = error.general();
    return RetryPolicy::isCancellation(error) ||
           (general && platform::ml::isModelError(*general, ModelErrorKind::cancelled));
}

// Whether a failed first load keeps the cache: true when the failure says nothing about the
// files (offline, cancelled, a network hiccup, or models this build cannot run), after logging
// why.
bool preservesCache(const HubError& error) {
    const auto& log = ModelHub::logger();
    const std::string description = error.description();
    if (hubOfflineMode()) {
        log.warning("Offline mode: load failed and re-download blocked. {}",
                    privateValue(description));
        return true;
    }
    if (isCancelledLoad(error)) {
        log.info("Load canceled; preserving model cache. {}", privateValue(description));
        return true;
    }
    if (RetryPolicy::isTransient(error)) {
        log.warning(
            "Load failed with transient network error; preserving model cache for resume. {}",
            privateValue(description));
        return true;
    }
    // Sound files that no backend here can execute: a fresh download would be the same bytes.
    const auto* general = error.general();
    if (general && platform::ml::isModelError(*general, ModelErrorKind::runtimeUnavailable)) {
        log.warning("Load failed because the model cannot run here; preserving model cache. {}",
                    privateValue(description));
        return true;
    }
    return false;
}

void deleteForRetry(const HubError& error, const fs::path& repoFolder, const fs::path& root) {
    ModelHub::logger().warning("First load failed: {}", privateValue(error.description()));
    ModelHub::logger().info("Deleting cache and re-downloading…");
    ModelHub::removeCorruptedCache(repoFolder, root);
}

}  // namespace

HubResult<void> ModelHub::loadWithRecoveryErased(Repo repo, const ModelFileSet& modelNames,
                                                 const fs::path& modelsRoot,
                                                 std::optional<std::string_view> variant,
                                                 const DownloadConfig& config,
                                                 const DownloadProgressHandler& progressHandler,
                                                 const HubContext& context,
                                                 const std::function<Result<void>()>& load) {
    SystemInfoReporter::shared().logOnce(logger());
    const std::string folder = folderName(repo);
    const fs::path repoFolder = modelsRoot / folder;
    auto lock = lockRepository(repoFolder);

    // Only the caller's names are checked, so a repository's optional files are not fetched.
    auto ensureCached = [&]() -> HubResult<void> {
        const auto pending = markerAgrees(repoFolder, revision(repo, context.hubRegistry()))
                                 ? incompleteModels(modelNames, repoFolder)
                                 : sortedNames(modelNames);
        if (pending.empty()) {
            logger().info("Found {} locally, no download needed", folder);
            return {};
        }
        if (hubOfflineMode()) {
            logger().error("Offline mode: required models missing or incomplete at {}: {}",
                           privateValue(repoFolder.string()), bracketedList(pending));
            return fail(HubError(DownloadError::modelMissing(folder, pending)));
        }
        logger().info("Models missing or incomplete in cache at {}: {}",
                      privateValue(repoFolder.string()), bracketedList(pending));
        return downloadRepoLocked(repo, modelsRoot, variant,
                                  namesOutside(modelNames, requiredSet(repo, variant, context)),
                                  config, progressHandler, context);
    };

    if (auto cached = ensureCached(); !cached)
        return cached;
    auto first = load();
    if (first)
        return {};
    const HubError firstError(first.error());
    if (preservesCache(firstError))
        return fail(firstError);
    deleteForRetry(firstError, repoFolder, modelsRoot);

    if (auto cached = ensureCached(); !cached)
        return cached;
    auto second = load();
    if (second)
        return {};
    const HubError secondError(second.error());
    if (!isCancelledLoad(secondError))
        diagnoseLoadFailure(repo, modelsRoot, modelNames, context);
    return fail(secondError);
}

HubResult<LoadedModels> ModelHub::loadModels(Repo repo, const std::vector<std::string>& modelNames,
                                             const fs::path& modelsRoot,
                                             platform::ml::ComputeUnits computeUnits,
                                             std::optional<std::string_view> variant,
                                             const DownloadConfig& config,
                                             const DownloadProgressHandler& progressHandler,
                                             const HubContext& context) {
    SystemInfoReporter::shared().logOnce(logger());
    const fs::path repoFolder = modelsRoot / folderName(repo);
    auto lock = lockRepository(repoFolder);
    auto attempt = [&] {
        return prepareAndLoadModels(repo, modelNames, modelsRoot, computeUnits, variant, config,
                                    progressHandler, context);
    };
    auto first = attempt();
    if (first || preservesCache(first.error()))
        return first;
    deleteForRetry(first.error(), repoFolder, modelsRoot);

    auto second = attempt();
    if (second || isCancelledLoad(second.error()))
        return second;
    ModelFileSet names = requiredSet(repo, variant, context);
    names.insert(modelNames.begin(), modelNames.end());
    diagnoseLoadFailure(repo, modelsRoot, names, context);
    return second;
}

HubResult<LoadedModels> ModelHub::prepareAndLoadModels(
    Repo repo, const std::vector<std::string>& modelNames, const fs::path& modelsRoot,
    platform::ml::ComputeUnits computeUnits, std::optional<std::string_view> variant,
    const DownloadConfig& config, const DownloadProgressHandler& progressHandler,
    const HubContext& context) {
    std::error_code error;
    fs::create_directories(modelsRoot, error);
    if (error) {
        return fail(HubError(Error{
            "io", fmt::format("Could not create {}: {}", modelsRoot.string(), error.message())}));
    }
    const std::string folder = folderName(repo);
    const fs::path repoFolder = modelsRoot / folder;
    const ModelFileSet required = requiredSet(repo, variant, context);
    ModelFileSet allNames = required;
    allNames.insert(modelNames.begin(), modelNames.end());

    const auto pending = markerAgrees(repoFolder, revision(repo, context.hubRegistry()))
                             ? missingModels(allNames, repoFolder)
                             : sortedNames(allNames);
    if (!pending.empty() && hubOfflineMode()) {
        logger().error("Offline mode: required models missing at {}: {}",
                       privateValue(repoFolder.string()), bracketedList(pending));
        return fail(HubError(DownloadError::modelMissing(folder, pending)));
    }
    if (!pending.empty()) {
        logger().info("Models not found in cache at {}", privateValue(repoFolder.string()));
        ModelFileSet extra;
        for (const auto& name : modelNames) {
            if (!required.contains(name))
                extra.insert(name);
        }
        if (auto downloaded = downloadRepoLocked(repo, modelsRoot, variant, extra, config,
                                                 progressHandler, context);
            !downloaded) {
            return fail(downloaded.error());
        }
    } else {
        logger().info("Found {} locally, no download needed", folder);
        if (progressHandler)
            progressHandler({0.5, DownloadPhase::downloading(0, 0)});
    }

    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    LoadedModels models;
    const double count = static_cast<double>(modelNames.size());
    for (std::size_t i = 0; i < modelNames.size(); ++i) {
        const std::string& name = modelNames[i];
        // A name from the caller is a file of the repository; it must not lead out of its folder.
        const auto bundle = destinationFor(repoFolder, name, std::nullopt);
        if (!bundle) {
            return fail(HubError(
                Error{"file-read-corrupt", "Model name is not a repository path: " + name}));
        }
        if (auto valid = validateCompiledModel(*bundle, name); !valid)
            return fail(HubError(valid.error()));
        if (progressHandler) {
            progressHandler(
                {0.5 + static_cast<double>(i) * 0.5 / count, DownloadPhase::compiling(name)});
        }
        const auto started = std::chrono::steady_clock::now();
        auto model = platform::ml::Model::load(*bundle, configuration);
        if (!model)
            return fail(HubError(model.error()));
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        logger().info("Compiled model {} in {:.2f} ms :: {}", name, milliseconds, hostSummary());
        models.emplace(name, std::move(model).value());
    }
    if (progressHandler)
        progressHandler({1.0, DownloadPhase::compiling("")});
    return models;
}

}  // namespace korvane::speech
