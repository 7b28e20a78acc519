#include "platform/ml/compiled_model_folder.h"

#include <fmt/core.h>

#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kWeightFileVersion = 2;
constexpr std::uint32_t kBlobSentinel = 0xDEADBEEF;
constexpr std::uint64_t kRecordSize = 64;

Unexpected<Error> missing(const fs::path& file) {
    return fail(modelError(ModelErrorKind::missingFile,
                           fmt::format("The model file {} is missing.", file.string())));
}

Unexpected<Error> damaged(const fs::path& file, std::string_view why) {
    return fail(modelError(ModelErrorKind::damagedFile,
                           fmt::format("The model file {} is damaged: {}.", file.string(), why)));
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<MultiArrayDataType> dataTypeFromName(std::string_view name) {
    if (name == "Float32" || name == "Float")
        return MultiArrayDataType::Float32;
    if (name == "Float16")
        return MultiArrayDataType::Float16;
    if (name == "Float64" || name == "Double")
        return MultiArrayDataType::Float64;
    if (name == "Int32")
        return MultiArrayDataType::Int32;
    return std::nullopt;
}

std::optional<FeatureType> featureTypeFromName(std::string_view name) {
    if (name == "MultiArray")
        return FeatureType::multiArray;
    if (name == "Int64")
        return FeatureType::int64;
    if (name == "Double")
        return FeatureType::doubleValue;
    if (name == "String")
        return FeatureType::string;
    if (name == "State")
        return FeatureType::state;
    return std::nullopt;
}

// Values such as "shape" are written as text ("[1, 3]") in the files the compiler makes; accept the
// plain JSON form too.
std::optional<nlohmann::json> structured(const nlohmann::json& value) {
    if (!value.is_string())
        return value;
    auto parsed = parseJson(value.get<std::string>());
    if (!parsed)
        return std::nullopt;
    return std::move(*parsed);
}

std::optional<std::vector<std::int64_t>> readShape(const nlohmann::json& value) {
    const auto shape = structured(value);
    if (!shape)
        return std::nullopt;
    return jsonAs<std::vector<std::int64_t>>(*shape);
}

bool readFlag(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    return found->is_string() && found->get<std::string>() == "1";
}

Result<std::vector<FeatureDescription>> readSchema(const nlohmann::json& object, const char* key) {
    std::vector<FeatureDescription> features;
    const auto found = object.find(key);
    if (found == object.end())
        return features;
    if (!found->is_array())
        return damaged("metadata.json", fmt::format("\"{}\" is not a list", key));
    for (const nlohmann::json& entry : *found) {
        const auto name = entry.is_object()
                              ? jsonAs<std::string>(entry.value("name", nlohmann::json()))
                              : std::nullopt;
        if (!name || name->empty())
            return damaged("metadata.json", fmt::format("a feature of \"{}\" has no name", key));
        FeatureDescription feature;
        feature.name = *name;
        const auto typeName =
            jsonAs<std::string>(entry.value("type", nlohmann::json("MultiArray")));
        const auto type = typeName ? featureTypeFromName(*typeName) : std::nullopt;
        if (!type) {
            return damaged("metadata.json",
                           fmt::format("the feature \"{}\" has an unknown type", feature.name));
        }
        feature.type = *type;
        if (const auto dataType = jsonAs<std::string>(entry.value("dataType", nlohmann::json())))
            feature.dataType = dataTypeFromName(*dataType);
        if (entry.contains("shape")) {
            const auto shape = readShape(entry["shape"]);
            if (!shape) {
                return damaged("metadata.json",
                               fmt::format("the feature \"{}\" has a bad shape", feature.name));
            }
            feature.shape = *shape;
        }
        if (entry.contains("shapeRange")) {
            const auto ranges = structured(entry["shapeRange"]);
            const auto pairs =
                ranges ? jsonAs<std::vector<std::vector<std::int64_t>>>(*ranges) : std::nullopt;
            if (!pairs) {
                return damaged(
                    "metadata.json",
                    fmt::format("the feature \"{}\" has a bad shape range", feature.name));
            }
            for (const auto& pair : *pairs) {
                if (pair.size() != 2) {
                    return damaged("metadata.json", fmt::format("the feature \"{}\" has a bad "
                                                                "shape range",
                                                                feature.name));
                }
                feature.shapeRanges.push_back(
                    SizeRange{pair[0], pair[1] < 0 ? std::nullopt : std::optional(pair[1])});
            }
        }
        if (entry.contains("enumeratedShapes")) {
            const auto shapes = structured(entry["enumeratedShapes"]);
            const auto list =
                shapes ? jsonAs<std::vector<std::vector<std::int64_t>>>(*shapes) : std::nullopt;
            if (!list) {
                return damaged("metadata.json", fmt::format("the feature \"{}\" has bad "
                                                            "enumerated shapes",
                                                            feature.name));
            }
            feature.enumeratedShapes = *list;
        }
        feature.isOptional = readFlag(entry, "isOptional");
        features.push_back(std::move(feature));
    }
    return features;
}

std::uint32_t readU32(const unsigned char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

std::uint64_t readU64(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool readAt(std::ifstream& stream, std::uint64_t offset, unsigned char* into, std::size_t count) {
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(stream.gcount()) == count;
}

}  // namespace

Result<ModelDescription> parseModelMetadata(const nlohmann::json& document) {
    const nlohmann::json* object = &document;
    if (document.is_array()) {
        if (document.empty())
            return damaged("metadata.json", "it holds no model");
        object = &document.front();
    }
    if (!object->is_object())
        return damaged("metadata.json", "it is not a model summary");
    ModelDescription description;
    auto inputs = readSchema(*object, "inputSchema");
    if (!inputs)
        return fail(inputs.error());
    auto outputs = readSchema(*object, "outputSchema");
    if (!outputs)
        return fail(outputs.error());
    auto states = readSchema(*object, "stateSchema");
    if (!states)
        return fail(states.error());
    description.inputs = std::move(*inputs);
    description.outputs = std::move(*outputs);
    description.states = std::move(*states);
    for (auto& state : description.states)
        state.type = FeatureType::state;
    if (const auto found = object->find("userDefinedMetadata"); found != object->end()) {
        if (!found->is_object())
            return damaged("metadata.json", "\"userDefinedMetadata\" is not a map");
        for (const auto& [key, value] : found->items()) {
            if (value.is_string())
                description.userMetadata[key] = value.get<std::string>();
        }
    }
    return description;
}

Result<std::vector<WeightBlobReference>> findWeightReferences(std::string_view program,
                                                              const fs::path& root) {
    constexpr std::string_view kBlob = "BLOBFILE";
    constexpr std::string_view kModelPath = "@model_path/";
    std::vector<WeightBlobReference> references;
    std::size_t at = 0;
    while ((at = program.find(kBlob, at)) != std::string_view::npos) {
        at += kBlob.size();
        const std::size_t open = program.find('"', at);
        const std::size_t close =
            open == std::string_view::npos ? open : program.find('"', open + 1);
        const std::size_t offsetKey =
            close == std::string_view::npos ? close : program.find("offset", close);
        if (offsetKey == std::string_view::npos)
            return damaged("model.mil", "a weight reference is incomplete");
        const std::string_view path = program.substr(open + 1, close - open - 1);
        if (!path.starts_with(kModelPath))
            return damaged("model.mil", "a weight reference points outside the model");
        const fs::path relative = fs::path(path.substr(kModelPath.size())).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            return damaged("model.mil", "a weight reference points outside the model");
        // The offset's digits follow its type: "offset = uint64(64)" or "tensor<uint64, []>(64)".
        const std::size_t paren = program.find('(', offsetKey);
        if (paren == std::string_view::npos)
            return damaged("model.mil", "a weight reference is incomplete");
        std::size_t digit = paren + 1;
        while (digit < program.size() && program[digit] == ' ')
            ++digit;
        std::uint64_t offset = 0;
        std::size_t end = digit;
        while (end < program.size() && program[end] >= '0' && program[end] <= '9') {
            if (offset > (UINT64_MAX - 9) / 10)
                return damaged("model.mil", "a weight offset is out of range");
            offset = offset * 10 + static_cast<std::uint64_t>(program[end] - '0');
            ++end;
        }
        if (end == digit)
            return damaged("model.mil", "a weight offset is not a number");
        references.push_back(WeightBlobReference{root / relative, offset});
        at = end;
    }
    return references;
}

Result<void> checkWeightFile(const fs::path& file, const std::vector<std::uint64_t>& blobOffsets) {
    // Named as the folder knows it: "weights/weight.bin".
    const fs::path label = file.parent_path().filename() / file.filename();
    if (!isRegularFile(file))
        return missing(label);
    std::error_code error;
    const std::uint64_t size = fs::file_size(file, error);
    if (error)
        return damaged(label, "it cannot be read");
    std::ifstream stream(file, std::ios::binary);
    unsigned char header[kRecordSize];
    if (size < kRecordSize || !readAt(stream, 0, header, kRecordSize))
        return damaged(label, "it is shorter than its header");
    if (readU32(header + 4) != kWeightFileVersion)
        return damaged(label, "its format version is not 2");
    for (const std::uint64_t offset : blobOffsets) {
        unsigned char record[kRecordSize];
        if (offset < kRecordSize || offset > size - kRecordSize ||
            !readAt(stream, offset, record, kRecordSize)) {
            return damaged(label,
                           fmt::format("the blob at {} lies past its end (truncated)", offset));
        }
        if (readU32(record) != kBlobSentinel)
            return damaged(label, fmt::format("the blob at {} has no valid record", offset));
        const std::uint64_t length = readU64(record + 8);
        const std::uint64_t dataOffset = readU64(record + 16);
        if (dataOffset > size || length > size - dataOffset) {
            return damaged(
                label,
                fmt::format("the data of the blob at {} lies past its end (truncated)", offset));
        }
    }
    return {};
}

Result<CompiledModelFolder> CompiledModelFolder::open(const fs::path& root) {
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        return fail(modelError(ModelErrorKind::notFound,
                               fmt::format("No compiled model at {}.", root.string())));
    }
    CompiledModelFolder folder;
    folder.root = root;

    if (!isRegularFile(root / "coremldata.bin"))
        return missing("coremldata.bin");
    if (fs::file_size(root / "coremldata.bin", error) == 0 || error)
        return damaged("coremldata.bin", "it is empty");

    if (!isRegularFile(root / "metadata.json"))
        return missing("metadata.json");
    auto metadataText = readFile(root / "metadata.json");
    if (!metadataText)
        return damaged("metadata.json", "it cannot be read");
    auto metadata = parseJson(*metadataText);
    if (!metadata)
        return damaged("metadata.json", "it is not valid JSON");
    auto description = parseModelMetadata(*metadata);
    if (!description)
        return fail(description.error());
    folder.description = std::move(*description);
    const nlohmann::json& summary = metadata->is_array() ? metadata->front() : *metadata;
    if (const auto found = summary.find("defaultFunctionName");
        found != summary.end() && found->is_string() && !found->get<std::string>().empty()) {
        folder.defaultFunction = found->get<std::string>();
    }

    std::map<fs::path, std::vector<std::uint64_t>> blobsByFile;
    if (isRegularFile(root / "model.mil")) {
        folder.programFile = root / "model.mil";
        auto program = readFile(folder.programFile);
        if (!program)
            return damaged("model.mil", "it cannot be read");
        const auto start = program->find_first_not_of(" \t\r\n");
        if (start == std::string::npos || program->compare(start, 8, "program(") != 0)
            return damaged("model.mil", "it does not hold a program");
        auto references = findWeightReferences(*program, root);
        if (!references)
            return fail(references.error());
        for (const auto& reference : *references)
            blobsByFile[reference.file].push_back(reference.offset);
        folder.weightReferences = std::move(*references);
    } else if (isRegularFile(root / "model.mlmodel")) {
        folder.programFile = root / "model.mlmodel";
        if (fs::file_size(folder.programFile, error) == 0 || error)
            return damaged("model.mlmodel", "it is empty");
    } else {
        return missing("model.mil");
    }

    // A weight file nobody refers to is still checked when present: a truncated download shows
    // in its header first.
    const fs::path weights = root / "weights" / "weight.bin";
    if (blobsByFile.find(weights) == blobsByFile.end() && isRegularFile(weights))
        blobsByFile[weights];
    for (const auto& [file, offsets] : blobsByFile) {
        auto checked = checkWeightFile(file, offsets);
        if (!checked)
            return fail(checked.error());
    }
    return folder;
}

}  // namespace korvane::platform::ml
