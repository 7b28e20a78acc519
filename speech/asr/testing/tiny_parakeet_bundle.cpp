#include "speech/asr/testing/tiny_parakeet_bundle.h"

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace fs = std::filesystem;

void writeTinyCompiledModel(const fs::path& folder, const std::string& program) {
    platform::testing::writeCompiledModelFolder(
        folder,
        platform::testing::metadataFor(program.empty() ? std::nullopt : std::optional(program)));
}

std::string vocabularyJson(const TokenVocabulary& vocabulary) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [id, piece] : vocabulary)
        object[std::to_string(id)] = piece;
    return object.dump();
}

TokenVocabulary completeTinyVocabulary(std::int64_t blankId) {
    TokenVocabulary vocabulary;
    for (std::int64_t id = 0; id < blankId; ++id)
        vocabulary.emplace(id, (id == 0 ? "\u2581t" : "t") + std::to_string(id));
    return vocabulary;
}

fs::path writeTinyParakeetBundle(const fs::path& modelsRoot,
                                 const TinyParakeetBundleOptions& options) {
    const fs::path folder = modelsRoot / fs::path(localFolderName(options.version));
    const AsrModelFileNames names = fileNames(options.version, options.encoderPrecision);
    writeTinyCompiledModel(folder / AsrModels::preprocessorFile, options.programs.preprocessor);
    if (names.encoder)
        writeTinyCompiledModel(folder / *names.encoder, options.programs.encoder);
    writeTinyCompiledModel(folder / names.decoder, options.programs.decoder);
    writeTinyCompiledModel(folder / names.joint, options.programs.joint);
    if (options.writeCtcHead)
        writeTinyCompiledModel(folder / AsrModels::ctcHeadFile, options.programs.ctcHead);
    if (options.writeVocabulary) {
        platform::testing::writeBytes(
            folder / names.vocabulary,
            vocabularyJson(options.vocabulary ? *options.vocabulary
                                              : completeTinyVocabulary(blankId(options.version))));
    }
    return folder;
}

}  // namespace korvane::speech::testing
