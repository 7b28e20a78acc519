#pragma once

// How a single-shot recogniser (SenseVoice, Paraformer) downloads its bundle into the models
// root: with `force` the bundle's folder is removed first; else a folder that already holds
// every required file is kept as it is. Logs under the engine's name; a download error passes on.
// Blocking file and network work; safe from any thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/models/model_file_set.h"

namespace korvane::speech {

class AppLogger;
struct HubContext;
enum class Repo : std::uint8_t;

struct SingleShotBundle {
    std::string_view engineName;
    Repo repo;
    // The variant the repository is filtered by, when it has variants.
    std::optional<std::string_view> variant;
    // The bundle's folder below the models root and the files it needs.
    std::filesystem::path folder;
    ModelFileSet requiredFiles;
};

Result<std::filesystem::path> downloadSingleShotBundle(
    const AppLogger& logger, const SingleShotBundle& bundle,
    const std::filesystem::path& modelsRoot, bool force,
    const DownloadProgressHandler& progressHandler, const HubContext& context);

}  // namespace korvane::speech
