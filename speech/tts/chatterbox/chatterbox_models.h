#pragma once

// ChatterboxModels: everything the multilingual Chatterbox synthesizer needs in memory: the four
// compiled models (prefill, stateful decode, flow, HiFT vocoder), the grapheme tokenizer, the
// embedding tables and the built-in voice, and the repository folder they came from
// ("chatterbox-multilingual" in the synthesis models folder unless a base folder is given).
//
// load() downloads the repository when any needed file is missing (the hub's model download,
// then the auxiliary files one GET each), loads the models for the CPU and GPU, reads and checks
// the auxiliary assets, and repairs them once when they fail: the three files are deleted,
// fetched again and read again (not in hub offline mode, not after a cancellation). Files present
// are trusted without checksums. Errors pass through unchanged: the hub's, the file system's,
// the models', ChatterboxError::malformedAsset of the readers and checks.
//
// A bundle is complete or not made, and never changes; copies share the models and assets.
// load() blocks (downloads, model loads): run it on a worker. Logs under "ChatterboxModels".

#include <filesystem>
#include <memory>
#include <optional>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/chatterbox/chatterbox_geometry.h"
#include "speech/tts/chatterbox/chatterbox_tokenizer.h"
#include "speech/tts/chatterbox_tables.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct ChatterboxModels {
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    struct AuxAssets {
        std::shared_ptr<const ChatterboxTokenizer> tokenizer;
        std::shared_ptr<const ChatterboxTables> tables;
        std::shared_ptr<const ChatterboxTables::Voice> voice;
    };

    ModelPointer prefill;
    ModelPointer decode;
    ModelPointer flow;
    ModelPointer vocoder;
    std::shared_ptr<const ChatterboxTokenizer> tokenizer;
    std::shared_ptr<const ChatterboxTables> tables;
    std::shared_ptr<const ChatterboxTables::Voice> voice;
    std::filesystem::path repoDir;
    ChatterboxGeometry geometry;

    static Result<ChatterboxModels> load(const std::optional<std::filesystem::path>& baseFolder,
                                         const DownloadProgressHandler& progressHandler = {},
                                         const HubContext& context = {},
                                         const ChatterboxGeometry& geometry = {});

    // The tokenizer, tables and voice of a repository folder, checked against the geometry's
    // width and each other.
    static Result<AuxAssets> loadAuxAssets(const std::filesystem::path& repoDir,
                                           const ChatterboxGeometry& geometry = {});
    // Fetches the auxiliary files missing from the folder.
    static Result<void> fetchAuxAssets(const std::filesystem::path& repoDir,
                                       const HubContext& context = {});
};

}  // namespace korvane::speech
