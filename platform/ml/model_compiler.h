#pragma once

// compileModel: turns a model package ("Name.mlpackage") into a compiled model folder
// ("Name.mlmodelc") inside `outputFolder`, the step the platform's ML framework calls compiling.
// The package's Manifest.json is checked (format version at most 1.0.0, every item with path,
// name, author and description, item paths inside Data/, the root item present); the compiled
// folder then holds the package's program as model.mlmodel, its weights/ folder, a metadata.json
// (the package's "Metadata.json" overlay item when it has one, else an empty summary that the
// runtime fills from the program) and a coremldata.bin marker. The folder is assembled beside the
// destination and renamed into place, so a failed compile leaves no half folder; an existing
// folder of that name is replaced. Errors are ModelErrorKind::notFound or compilationFailed.
// Safe from any thread for distinct destinations.

#include <filesystem>

#include "core/result.h"

namespace korvane::platform::ml {

Result<std::filesystem::path> compileModel(const std::filesystem::path& package,
                                           const std::filesystem::path& outputFolder);

}  // namespace korvane::platform::ml
