#pragma once

// NeuTtsModels: the loaded NeuTTS back end: the prefill model (the whole prompt at once), the
// stateful decode model (one token at a time against its key/value cache), the codec decoder,
// the tokenizer and the local repository folder the speaker references are read from. Copies
// share the models and the tokenizer.
//
// downloadAndLoad() tests the repository folder ("neutts-2e" below the given root, else below the
// synthesis models folder) for the three model bundles, "tokenizer.json" and the four speaker
// references; when anything is missing it downloads the repository and then fetches the missing
// references one by one (a failure stops at that speaker, files already written stay). A warm
// folder costs nine file checks and no request. Then it loads prefill, decode and codec (with
// their own compute units, logged; every model runs on the CPU here) and the tokenizer.
//
// Blocks on downloads and loads: run it on a worker. Download, file and model errors pass on
// unchanged; a failure loads nothing. Logs as "NeuTtsModels".

#include <filesystem>
#include <memory>
#include <optional>

#include "core/result.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"

namespace korvane::platform::ml {
class Model;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class NeuTtsBpeTokenizer;

struct NeuTtsModels {
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    ModelPointer prefill;
    ModelPointer decode;
    ModelPointer codec;
    std::shared_ptr<const NeuTtsBpeTokenizer> tokenizer;
    std::filesystem::path repoDir;

    static Result<NeuTtsModels> downloadAndLoad(
        const std::optional<std::filesystem::path>& directory = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
    // Fetches each missing "samples/<speaker>.json" of `repoDirectory`, in speaker order.
    static Result<void> downloadSpeakerSamples(const std::filesystem::path& repoDirectory,
                                               const HubContext& context = {});
};

}  // namespace korvane::speech
