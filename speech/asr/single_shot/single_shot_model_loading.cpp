#include "speech/asr/single_shot/single_shot_model_loading.h"

#include <fmt/core.h>

#include "platform/ml/model_compiler.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/private_compile_folder.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

bool singleShotEntryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Result<std::shared_ptr<platform::ml::Model>> loadSingleShotModel(
    std::string_view engineName, std::string_view baseName, const fs::path& folder,
    const platform::ml::ModelConfiguration& configuration) {
    const fs::path compiled = folder / fmt::format("{}.mlmodelc", baseName);
    if (singleShotEntryExists(compiled))
        return platform::ml::Model::load(compiled, configuration);
    const fs::path package = folder / fmt::format("{}.mlpackage", baseName);
    if (!singleShotEntryExists(package)) {
        return fail(
            ASRError::processingFailed(fmt::format("{} model not found: {}", engineName, baseName))
                .toError());
    }
    auto output = makePrivateCompileFolder("single-shot-compile");
    if (!output)
        return fail(output.error());
    auto made = platform::ml::compileModel(package, *output);
    if (!made)
        return fail(made.error());
    return platform::ml::Model::load(*made, configuration);
}

}  // namespace korvane::speech
