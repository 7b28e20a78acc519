#pragma once

// How a single-shot recogniser (SenseVoice, Paraformer) loads one model of its bundle: the
// compiled folder "<base>.mlmodelc" when the bundle has it; else the package "<base>.mlpackage"
// compiled on this load into a new folder of the platform's private folder for temporary content
// (never into a shared temporary folder), which the next load compiles again; else
// ASRError::processingFailed "<engine> model not found: <base>". Compile and load errors pass on
// unchanged. Blocking file work; safe from any thread.

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"

namespace korvane::speech {

Result<std::shared_ptr<platform::ml::Model>> loadSingleShotModel(
    std::string_view engineName, std::string_view baseName, const std::filesystem::path& folder,
    const platform::ml::ModelConfiguration& configuration);

}  // namespace korvane::speech
