#pragma once

// CompiledModelFolder: the checked contents of a compiled model folder ("Name.mlmodelc"):
//   coremldata.bin      required, non-empty (opaque: only its presence is checked)
//   metadata.json       required: a JSON array holding one object (or the object itself) with the
//                       input, output and state schemas, the user metadata and, for a model of
//                       several functions, the default one
//   model.mil           the program as text; a folder made by compileModel() holds the package's
//                       model.mlmodel instead. One of the two is required.
//   weights/weight.bin  required when the program refers to it; its header and every blob the
//                       program refers to are checked to lie inside the file
// open() reads and checks all of this without running anything. Failures are typed
// (platform/ml/model_error.h): notFound, missingFile or damagedFile, each naming the file.
// Pure file reading; safe from any thread.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_description.h"

namespace korvane::platform::ml {

struct WeightBlobReference {
    std::filesystem::path file;
    std::uint64_t offset = 0;
};

struct CompiledModelFolder {
    std::filesystem::path root;
    ModelDescription description;
    std::filesystem::path programFile;
    std::vector<WeightBlobReference> weightReferences;
    // The function metadata.json names as the model's default ("defaultFunctionName"), if any.
    std::optional<std::string> defaultFunction;

    static Result<CompiledModelFolder> open(const std::filesystem::path& root);
};

// Reads the description from a metadata.json document; damagedFile when it has the wrong shape.
Result<ModelDescription> parseModelMetadata(const nlohmann::json& document);

// The weight-file references ("BLOBFILE(path = ..., offset = ...)") of a program text, with
// "@model_path" resolved against `root`. A path that does not start with "@model_path/" or that
// would leave the folder is damagedFile.
Result<std::vector<WeightBlobReference>> findWeightReferences(std::string_view program,
                                                              const std::filesystem::path& root);

// Checks a weight file: the 64-byte header with version 2, and for each offset a blob record with
// its sentinel whose data lies inside the file. damagedFile otherwise; missingFile when absent.
Result<void> checkWeightFile(const std::filesystem::path& file,
                             const std::vector<std::uint64_t>& blobOffsets);

}  // namespace korvane::platform::ml
