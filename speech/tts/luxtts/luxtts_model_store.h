#pragma once

// LuxTtsModelStore: what a LuxTTS synthesis needs at run time: the text encoder and flow-matching
// decoder of one variant ("gpu" or "ane", a folder each), the two vocoders (282 and 555 frames),
// loaded the first time a synthesis asks for their bucket and kept, and the tokenizer of the
// repository's "tokens.txt". loadIfNeeded() downloads the repository first when a file is
// missing (LuxTtsResourceDownloader).
//
// The variant is one folder name; any other text (empty, "..", a path) loads nothing and fails
// with modelFileNotFound.
//
// Compute units: without an override the text encoder and decoder take cpuAndNeuralEngine for
// the variant "ane" (exactly) and cpuAndGPU otherwise, the vocoders cpuAndGPU; an override
// applies to all. The units are kept and logged; everything runs on the CPU.
//
// A serial executor: its calls run one at a time (a lock), from any thread; loadIfNeeded() may
// block on a download. The store takes the loaded models and tokenizer only once every step
// succeeded, so a failed load leaves it empty and a later call starts again. unload() drops
// everything but the repository folder, from which a vocoder can still be loaded. Failures are
// LuxTtsError (downloadFailed, modelFileNotFound, corruptedModel, tokenizerFailed,
// notInitialized). Logs under "LuxTtsModelStore".

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/luxtts/luxtts_tokenizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class LuxTtsModelStore {
public:
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    // `directory`: the base folder of the downloads; none means the synthesis models folder.
    LuxTtsModelStore(std::optional<std::filesystem::path> directory, std::string variant,
                     std::optional<platform::ml::ComputeUnits> computeUnitsOverride,
                     HubContext context = {});
    ~LuxTtsModelStore();
    LuxTtsModelStore(const LuxTtsModelStore&) = delete;
    LuxTtsModelStore& operator=(const LuxTtsModelStore&) = delete;

    // Ensures the files and loads the encoder, decoder and tokenizer; at once when loaded.
    Result<void> loadIfNeeded(const DownloadProgressHandler& progressHandler = {});

    Result<ModelPointer> textEncoder() const;
    Result<ModelPointer> fmDecoder() const;
    Result<LuxTtsTokenizer> tokenizer() const;
    // The vocoder of bucket 282, else of 555, loading it on first use.
    Result<ModelPointer> vocoder(int bucket);

    void unload();

    std::optional<std::filesystem::path> repoDirectory() const;
    // The units the text encoder and decoder (and the vocoders) are loaded with.
    static platform::ml::ComputeUnits modelUnits(
        std::string_view variant, std::optional<platform::ml::ComputeUnits> override);
    static platform::ml::ComputeUnits vocoderUnits(
        std::optional<platform::ml::ComputeUnits> override);

private:
    Result<ModelPointer> loadModel(const std::filesystem::path& folder,
                                   const std::string& relativePath,
                                   platform::ml::ComputeUnits units) const;

    const AppLogger logger_{"LuxTtsModelStore"};
    mutable std::mutex executor_;
    const std::optional<std::filesystem::path> directory_;
    const std::string variant_;
    const std::optional<platform::ml::ComputeUnits> computeUnitsOverride_;
    const HubContext context_;
    std::optional<std::filesystem::path> repoDirectory_;
    ModelPointer textEncoder_;
    ModelPointer fmDecoder_;
    std::map<int, ModelPointer> vocoders_;
    std::optional<LuxTtsTokenizer> tokenizer_;
};

}  // namespace korvane::speech
