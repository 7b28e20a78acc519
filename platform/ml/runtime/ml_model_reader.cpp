#include "platform/ml/runtime/ml_model_reader.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>
#include <vector>

#include "core/loading/program_module_paths.h"
#include "platform/ml/runtime/internal/ml_model_decoding.h"
#include "platform/ml/runtime/mil_parser.h"

namespace korvane::platform::ml::runtime {

namespace {

struct ReaderModule {
    internal::DecodeMlModelEntry decode = nullptr;
    std::string problem;
};

// Loaded at the first read and kept for the life of the process.
const ReaderModule& readerModule() {
    static const ReaderModule module = [] {
        ReaderModule loaded;
        for (const auto& path :
             programModulePaths(KORVANE_ML_MODEL_READER_MODULE, KORVANE_ML_MODEL_READER_DIR)) {
            if (!std::filesystem::exists(path))
                continue;
            void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                loaded.problem = dlerror();
                continue;
            }
            loaded.decode = reinterpret_cast<internal::DecodeMlModelEntry>(
                dlsym(library, internal::kDecodeMlModelEntry));
            if (loaded.decode)
                return loaded;
            loaded.problem =
                fmt::format("{} has no {}", path.string(), internal::kDecodeMlModelEntry);
            dlclose(library);
        }
        if (loaded.problem.empty())
            loaded.problem = fmt::format("{} is missing", KORVANE_ML_MODEL_READER_MODULE);
        return loaded;
    }();
    return module;
}

}  // namespace

const ModelDescription& MlModelContents::descriptionOf(std::string_view function) const {
    const auto found = functionDescriptions.find(function);
    return found == functionDescriptions.end() ? description : found->second;
}

Result<MlModelContents> readMlModel(std::span<const std::byte> bytes, std::string_view sourceName) {
    const ReaderModule& module = readerModule();
    if (!module.decode) {
        return fail(
            Error{std::string(kMilUnsupportedError),
                  fmt::format("{} cannot be read: the model reader could not be loaded ({})",
                              sourceName, module.problem)});
    }
    std::optional<Result<MlModelContents>> decoded;
    module.decode(bytes.data(), bytes.size(), sourceName.data(), sourceName.size(), &decoded);
    return std::move(*decoded);
}

}  // namespace korvane::platform::ml::runtime
