#pragma once

// ChatterboxNanoModels: everything the Nano Chatterbox synthesizer needs in memory: the four
// compiled models of one output capacity (prefill, stateful decode, and the flow-mean model and
// HiFT vocoder of that capacity's size), the byte-level BPE tokenizer, the text and speech
// embedding tables, the built-in voice, the capacity and the repository folder
// ("chatterbox-nano" in the synthesis models folder unless a base folder is given).
//
// load() follows the multilingual bundle's plan (ChatterboxModels): download when any needed
// file of the capacity is missing (the extended set with the hub variant "extended"), then the
// five auxiliary files one GET each; load the models for the CPU and GPU; read and check the
// auxiliary assets (tables 768 wide with at least 50276 text and 6563 speech rows, the voice as
// for the multilingual model but 768 wide), and repair them once by deleting and fetching them
// again (not in hub offline mode, not after a cancellation). Errors pass through unchanged.
//
// A bundle is complete or not made, and never changes; copies share the models and assets.
// load() blocks: run it on a worker. Logs under "ChatterboxNanoModels".

#include <filesystem>
#include <memory>
#include <optional>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/chatterbox/chatterbox_geometry.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_constants.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_tokenizer.h"
#include "speech/tts/chatterbox_tables.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct ChatterboxNanoModels {
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    struct AuxAssets {
        std::shared_ptr<const ChatterboxNanoTokenizer> tokenizer;
        std::shared_ptr<const ChatterboxTables::Nano> tables;
        std::shared_ptr<const ChatterboxTables::Voice> voice;
    };

    ModelPointer prefill;
    ModelPointer decode;
    ModelPointer flow;
    ModelPointer vocoder;
    ChatterboxNanoOutputCapacity capacity = ChatterboxNanoOutputCapacity::standard;
    std::shared_ptr<const ChatterboxNanoTokenizer> tokenizer;
    std::shared_ptr<const ChatterboxTables::Nano> tables;
    std::shared_ptr<const ChatterboxTables::Voice> voice;
    std::filesystem::path repoDir;
    ChatterboxGeometry geometry = ChatterboxGeometry::nano();

    static Result<ChatterboxNanoModels> load(
        const std::optional<std::filesystem::path>& baseFolder,
        ChatterboxNanoOutputCapacity capacity, const DownloadProgressHandler& progressHandler = {},
        const HubContext& context = {},
        const ChatterboxGeometry& geometry = ChatterboxGeometry::nano());

    static Result<AuxAssets> loadAuxAssets(
        const std::filesystem::path& repoDir,
        const ChatterboxGeometry& geometry = ChatterboxGeometry::nano());
    static Result<void> fetchAuxAssets(const std::filesystem::path& repoDir,
                                       const HubContext& context = {});
};

}  // namespace korvane::speech
