#include "speech/asr/nemotron_multilingual/nemotron_compiled_models.h"

#include <stdlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "core/text/unicode_text.h"
#include "platform/files/paths.h"
#include "platform/ml/model_compiler.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

struct ComputeUnitsName {
    std::string_view name;
    ml::ComputeUnits units;
    int number;
};

constexpr std::array<ComputeUnitsName, 5> kComputeUnitNames{{
    {"CPU", ml::ComputeUnits::cpuOnly, 0},
    {"CPU_ONLY", ml::ComputeUnits::cpuOnly, 0},
    {"CPU_AND_GPU", ml::ComputeUnits::cpuAndGPU, 1},
    {"ALL", ml::ComputeUnits::all, 2},
    {"CPU_AND_NE", ml::ComputeUnits::cpuAndNeuralEngine, 3},
}};

std::mutex& probeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<Result<void>(const fs::path&)>& probeOverride() {
    static std::function<Result<void>(const fs::path&)> probe;
    return probe;
}

bool compiledEntryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string stemOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// A new hidden folder inside the model folder to compile into, so that the finished compile is
// one rename away from its place; fails with the system's reason when the folder takes nothing.
Result<fs::path> makeBesideFolder(const fs::path& folder, const std::string& stem) {
    {
        std::lock_guard lock(probeMutex());
        if (probeOverride()) {
            if (auto allowed = probeOverride()(folder); !allowed)
                return fail(allowed.error());
        }
    }
    std::string pattern = (folder / ("." + stem + ".compiling-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return fail("io", std::strerror(errno));
    return fs::path(pattern);
}

}  // namespace

ml::ModelConfiguration computeUnitsConfiguration(std::string_view envKey,
                                                 const ml::ModelConfiguration& fallback,
                                                 const AppLogger& logger,
                                                 const Environment& environment) {
    const auto value = environment(envKey);
    if (!value)
        return fallback;
    const std::string upper = upperCased(*value);
    for (const ComputeUnitsName& entry : kComputeUnitNames) {
        if (entry.name == upper) {
            ml::ModelConfiguration configuration;
            configuration.computeUnits = entry.units;
            logger.info("{}={} → MLComputeUnits.{}", envKey, upper, entry.number);
            return configuration;
        }
    }
    logger.warning("Unknown value for {}: {}; ignoring", envKey, upper);
    return fallback;
}

Result<fs::path> compiledModelURL(const fs::path& folder, std::string_view compiledName,
                                  std::string_view packageName, const AppLogger& logger) {
    const fs::path compiled = folder / compiledName;
    if (compiledEntryExists(compiled))
        return compiled;
    const fs::path package = folder / packageName;
    if (!compiledEntryExists(package)) {
        return fail(
            ASRError::processingFailed(fmt::format("Could not find {} or {} in {}", compiledName,
                                                   packageName, folder.string()))
                .toError());
    }
    const std::string stem = stemOf(compiledName);
    const fs::path cache = folder / (stem + ".mlmodelc");
    if (compiledEntryExists(cache))
        return cache;
    logger.info("Compiling {} to .mlmodelc (first run only)...", packageName);

    auto beside = makeBesideFolder(folder, stem);
    if (!beside) {
        auto temporary = makePrivateCompileFolder("nemotron-compile");
        if (!temporary)
            return fail(temporary.error());
        auto made = ml::compileModel(package, *temporary);
        if (!made)
            return fail(made.error());
        logger.warning("Could not cache compiled model next to .mlpackage ({}); using temp path.",
                       beside.error().message);
        return *made;
    }
    auto made = ml::compileModel(package, *beside);
    std::error_code ignored;
    if (!made) {
        fs::remove_all(*beside, ignored);
        return fail(made.error());
    }
    std::error_code moved;
    fs::remove_all(cache, ignored);
    fs::rename(*made, cache, moved);
    if (moved) {
        // Another load may have put its own compile in place meanwhile; that one serves as well.
        if (compiledEntryExists(cache)) {
            fs::remove_all(*beside, ignored);
            return cache;
        }
        logger.warning("Could not cache compiled model next to .mlpackage ({}); using temp path.",
                       moved.message());
        return *made;
    }
    fs::remove_all(*beside, ignored);
    return cache;
}

void setCacheFolderProbeForTest(std::function<Result<void>(const fs::path&)> probe) {
    std::lock_guard lock(probeMutex());
    probeOverride() = std::move(probe);
}

}  // namespace korvane::speech
