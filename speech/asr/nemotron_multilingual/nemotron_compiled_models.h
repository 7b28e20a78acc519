#pragma once

// How a model of the multilingual recogniser gets from its folder into memory.
// - Compute units: a variable can name the compute units of one model (read at every load); the
//   choice is logged and kept on the configuration, and every model runs on the CPU whatever it
//   names.
// - Compiled-model cache: a model package ("X.mlpackage") is compiled on first use into a folder
//   beside it, which is then renamed to "X.mlmodelc" in the model folder, so later loads open the
//   compiled folder and compile nothing. Where the model folder cannot take it, the package is
//   compiled into the platform's private folder for temporary content and loaded from there.
// Synchronous file work; run it on a worker.

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/environment.h"

namespace korvane::speech {

// The configuration named by `envKey`: unset gives `fallback` without a message; "CPU",
// "CPU_ONLY", "CPU_AND_GPU", "ALL" or "CPU_AND_NE" in any case give a new default configuration
// with those compute units (logged at info as "<key>=<VALUE> → MLComputeUnits.<number>"); any
// other value gives `fallback` with the warning "Unknown value for <key>: <VALUE>; ignoring".
platform::ml::ModelConfiguration computeUnitsConfiguration(
    std::string_view envKey, const platform::ml::ModelConfiguration& fallback,
    const AppLogger& logger, const Environment& environment);

// The compiled folder of a model of `folder`: folder/compiledName when it exists; else the
// package folder/packageName compiled into the cache beside it (logged "Compiling <package> to
// .mlmodelc (first run only)..."), or into the private temporary folder when the model folder
// cannot hold the cache (warning "Could not cache compiled model next to .mlpackage (<reason>);
// using temp path."). Neither present: ASRError::processingFailed("Could not find <compiled> or
// <package> in <folder>"); a compile error is passed on unchanged.
Result<std::filesystem::path> compiledModelURL(const std::filesystem::path& folder,
                                               std::string_view compiledName,
                                               std::string_view packageName,
                                               const AppLogger& logger);

// Test seam: answers whether the model folder can hold a compiled cache (null restores the real
// test, which makes and removes a probe folder there).
void setCacheFolderProbeForTest(std::function<Result<void>(const std::filesystem::path&)> probe);

}  // namespace korvane::speech
