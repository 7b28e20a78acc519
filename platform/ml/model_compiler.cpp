#include "platform/ml/model_compiler.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/uuid.h"
#include "platform/ml/compiled_model_folder.h"
#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

namespace fs = std::filesystem;

namespace {

Unexpected<Error> compileError(const fs::path& package, std::string_view why) {
    return fail(modelError(ModelErrorKind::compilationFailed,
                           fmt::format("The model package {} cannot be compiled: {}.",
                                       package.filename().string(), why)));
}

bool versionAtMostOne(const std::string& text) {
    unsigned major = 0, minor = 0, patch = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u%c", &major, &minor, &patch, &tail) != 3)
        return false;
    return major < 1 || (major == 1 && minor == 0 && patch == 0);
}

// An item path from the manifest, kept inside Data/.
std::optional<fs::path> itemPath(const fs::path& data, const std::string& relative) {
    const fs::path normal = fs::path(relative).lexically_normal();
    if (relative.empty() || normal.is_absolute() || normal.empty() || *normal.begin() == "..")
        return std::nullopt;
    return data / normal;
}

Result<void> assemble(const fs::path& package, const fs::path& staging) {
    auto manifestText = readFile(package / "Manifest.json");
    if (!manifestText)
        return compileError(package, "Manifest.json is missing");
    auto manifest = parseJson(*manifestText);
    if (!manifest || !manifest->is_object())
        return compileError(package, "Manifest.json is not valid JSON");
    const auto version =
        jsonAs<std::string>(manifest->value("fileFormatVersion", nlohmann::json()));
    if (!version || !versionAtMostOne(*version))
        return compileError(package, "its format version is missing or not supported");
    const auto root = jsonAs<std::string>(manifest->value("rootModelIdentifier", nlohmann::json()));
    const auto entries = manifest->find("itemInfoEntries");
    if (!root || entries == manifest->end() || !entries->is_object())
        return compileError(package, "Manifest.json lists no root model");

    const fs::path data = package / "Data";
    std::optional<fs::path> program;
    std::optional<fs::path> metadataOverlay;
    for (const auto& [identifier, item] : entries->items()) {
        std::optional<std::string> fields[4];
        const char* keys[4] = {"path", "name", "author", "description"};
        for (int i = 0; i < 4; ++i) {
            fields[i] = item.is_object()
                            ? jsonAs<std::string>(item.value(keys[i], nlohmann::json()))
                            : std::nullopt;
            if (!fields[i])
                return compileError(package,
                                    fmt::format("the item {} lacks \"{}\"", identifier, keys[i]));
        }
        const auto path = itemPath(data, *fields[0]);
        std::error_code error;
        if (!path || !fs::exists(*path, error))
            return compileError(package, fmt::format("the item {} is missing", *fields[0]));
        if (identifier == *root)
            program = *path;
        else if (*fields[1] == "Metadata.json")
            metadataOverlay = *path;
    }
    std::error_code error;
    if (!program || !fs::is_regular_file(*program, error) || fs::file_size(*program, error) == 0)
        return compileError(package, "the root model is missing or empty");

    fs::create_directories(staging, error);
    if (error)
        return compileError(package, "the compiled folder cannot be made");
    fs::copy_file(*program, staging / "model.mlmodel", error);
    if (error)
        return compileError(package, "the program cannot be copied");
    const fs::path weights = program->parent_path() / "weights";
    if (fs::is_directory(weights, error)) {
        fs::copy(weights, staging / "weights", fs::copy_options::recursive, error);
        if (error)
            return compileError(package, "the weights cannot be copied");
        if (fs::exists(staging / "weights" / "weight.bin", error)) {
            auto checked = checkWeightFile(staging / "weights" / "weight.bin", {});
            if (!checked)
                return compileError(package, checked.error().message);
        }
    }

    nlohmann::json metadata =
        nlohmann::json::array({{{"metadataOutputVersion", "3.0"},
                                {"modelType", {{"name", "MLModelType_mlProgram"}}},
                                {"inputSchema", nlohmann::json::array()},
                                {"outputSchema", nlohmann::json::array()},
                                {"userDefinedMetadata", nlohmann::json::object()}}});
    if (metadataOverlay) {
        auto text = readFile(*metadataOverlay);
        auto overlay = text ? parseJson(*text) : Result<nlohmann::json>(fail("invalid-json", ""));
        if (!overlay || !parseModelMetadata(*overlay))
            return compileError(package, "its Metadata.json is not a model summary");
        metadata = std::move(*overlay);
    }
    if (auto written = writeFileAtomically(staging / "metadata.json", dumpJson(metadata, true));
        !written) {
        return compileError(package, written.error().message);
    }
    if (auto written =
            writeFileAtomically(staging / "coremldata.bin", "korvane compiled model 1\n");
        !written) {
        return compileError(package, written.error().message);
    }
    return {};
}

}  // namespace

Result<fs::path> compileModel(const fs::path& package, const fs::path& outputFolder) {
    std::error_code error;
    if (!fs::is_directory(package, error)) {
        return fail(modelError(ModelErrorKind::notFound,
                               fmt::format("No model package at {}.", package.string())));
    }
    const fs::path destination = outputFolder / (package.stem().string() + ".mlmodelc");
    const fs::path staging = outputFolder / fmt::format(".{}.{}", destination.filename().string(),
                                                        Uuid::random().toString());
    auto assembled = assemble(package, staging);
    if (assembled) {
        fs::remove_all(destination, error);
        fs::rename(staging, destination, error);
        if (error)
            assembled = compileError(package, "the compiled folder cannot be put in place");
    }
    if (!assembled) {
        fs::remove_all(staging, error);
        return fail(assembled.error());
    }
    return destination;
}

}  // namespace korvane::platform::ml
