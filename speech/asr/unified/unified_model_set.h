#pragma once

// The Parakeet Unified model set as both engines load it: an encoder (the streaming one of a
// window geometry or the offline one, int8 or fp16), the prediction network, the joint with its
// arg-max inside, and "vocab.json", from a model folder, or fetched first from the hub repository
// "parakeet-unified-en-0.6b-coreml" into <base>/parakeet-unified-en-0.6b.
//
// Compute units: the encoder gets the engine's configuration, except that an int8 encoder asked to
// run on all units runs on the CPU and Neural Engine; the decoder and the joint, many small calls,
// always run on the CPU only. Each model is kept as soon as it loaded, so a later failure leaves
// the earlier ones in place.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/streaming/tokenizer.h"
#include "speech/asr/unified/unified_config.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

struct HubContext;

struct UnifiedModels {
    std::shared_ptr<platform::ml::Model> encoder;
    std::shared_ptr<platform::ml::Model> decoder;
    std::shared_ptr<platform::ml::Model> jointDecision;
    std::shared_ptr<const Tokenizer> tokenizer;
};

// The engines' default configuration: CPU and Neural Engine, low-precision accumulation allowed.
platform::ml::ModelConfiguration defaultUnifiedModelConfiguration();

// Loads the encoder file `encoderFile` of `precision` with `configuration`, then the decoder, the
// joint and the vocabulary from `folder` into `models`. A failed int8 encoder is logged first.
Result<void> loadUnifiedModels(const std::filesystem::path& folder, std::string_view encoderFile,
                               UnifiedEncoderPrecision precision,
                               const platform::ml::ModelConfiguration& configuration,
                               const AppLogger& logger, UnifiedModels& models);

// Makes sure the four files are in <base or the default models root>/parakeet-unified-en-0.6b,
// fetching what is missing from the hub (`hub`, null: the package's own) under `variant`, then
// runs `load` on that folder, with the hub's recovery from a damaged download.
Result<void> fetchUnifiedModels(
    const std::optional<std::filesystem::path>& baseFolder, std::string_view encoderFile,
    std::optional<std::string_view> variant, const DownloadProgressHandler& progressHandler,
    const HubContext* hub, const std::function<Result<void>(const std::filesystem::path&)>& load);

}  // namespace korvane::speech
