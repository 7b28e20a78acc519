#pragma once

// SharedNemotronMultilingualModels: the multilingual streaming models of one folder loaded once,
// for several managers that each stream their own audio. The record holds the models, the
// tokenizer and the configuration; a manager made ready from it (loadModels(shared)) shares those
// and makes afresh everything that belongs to one stream (front ends, encoder state and caches,
// decoder states, prediction options, step buffers). Loaded models are immutable and predict from
// several threads at once; the record never changes after preload() and may be handed between
// threads freely.
//
// preload() blocks while it loads; run it on a worker. It takes a compiled model folder before a
// package and compiles a package into a private temporary folder on every preload (no cache).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/asr/nemotron_multilingual/nemotron_manager_state.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_streaming_config.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/environment.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

struct HubContext;

struct SharedNemotronMultilingualModels {
    // At most one fused per-step model; a decode path always; the batched joint only beside
    // the bare decoder and joint.
    NemotronModels models;
    // The encoder keeps its caches in a model state: each manager makes its own.
    bool encoderIsStateful = false;
    NemotronMultilingualStreamingConfig config;
    std::shared_ptr<const NemotronMultilingualTokenizer> tokenizer;
    platform::ml::ModelConfiguration mlConfiguration;

    // Loads the folder's models in the order of precedence (a compiled folder first, else its
    // package). Fails on a missing or unreadable "metadata.json", a missing encoder, a model that
    // fails to load or compile, no decode path (or the batched joint without the bare pair),
    // models that do not fit their metadata, and an unreadable "tokenizer.json". No partial set
    // is returned. Without a configuration: CPU and Neural Engine, low precision allowed.
    static Result<SharedNemotronMultilingualModels> preload(
        const std::filesystem::path& folder,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        const Environment& environment = processEnvironment());

    // One model: folder/compiledName, else folder/packageName compiled into a private temporary
    // folder; "Neither <compiled> nor <package> found in <folder>" when both are absent.
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        const std::filesystem::path& folder, std::string_view compiledName,
        std::string_view packageName, const platform::ml::ModelConfiguration& configuration);

    // Makes sure the variant for `language` and `chunkMs` is on disk below `modelsFolder` (none:
    // the package's default models folder under `applicationSupport`) and returns its folder:
    // <models>/nemotron-multilingual/<family>/<chunkMs>ms. A variant whose "metadata.json" is there
    // counts as downloaded; a cached "tokenizer.json" that maps "<blank>" to a second id is set
    // aside and fetched again (kept as it was when the hub cannot deliver). Only compiled folders
    // are fetched, never packages. Blocks; run it on a worker.
    static Result<std::filesystem::path> download(
        std::string_view language, int chunkMs,
        const std::optional<std::filesystem::path>& modelsFolder,
        const std::filesystem::path& applicationSupport,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);
    static Result<SharedNemotronMultilingualModels> downloadAndPreload(
        std::string_view language, int chunkMs,
        const std::optional<std::filesystem::path>& modelsFolder,
        const std::filesystem::path& applicationSupport,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);
    // "latin" for codes that begin with en, es, fr, it, pt or de (any case), else "multilingual".
    static std::string variantFolder(std::string_view language);
    // True when "tokenizer.json" maps "<blank>" to a decimal id other than the metadata's blank;
    // any read failure counts as no defect.
    static bool hasCorruptBlankEntry(const std::filesystem::path& tokenizerURL,
                                     const std::filesystem::path& metadataURL);
};

}  // namespace korvane::speech
