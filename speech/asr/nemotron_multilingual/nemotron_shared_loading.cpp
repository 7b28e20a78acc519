// The shared model set: one folder's models loaded once (preload), and a manager made ready from
// such a set, sharing its models, tokenizer and configuration and owning all of one stream.

#include <fmt/core.h>

#include <system_error>

#include "platform/ml/model_compiler.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_prefetch.h"
#include "speech/asr/nemotron_multilingual/nemotron_compiled_models.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/shared_nemotron_multilingual_models.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/ml/ml_model_configuration_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

bool sharedEntryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Unexpected<Error> sharedFailure(std::string message) {
    return fail(ASRError::processingFailed(std::move(message)).toError());
}

}  // namespace

Result<std::shared_ptr<ml::Model>> SharedNemotronMultilingualModels::loadModel(
    const fs::path& folder, std::string_view compiledName, std::string_view packageName,
    const ml::ModelConfiguration& configuration) {
    const fs::path compiled = folder / compiledName;
    if (sharedEntryExists(compiled))
        return ml::Model::load(compiled, configuration);
    const fs::path package = folder / packageName;
    if (!sharedEntryExists(package)) {
        return sharedFailure(fmt::format("Neither {} nor {} found in {}", compiledName, packageName,
                                         folder.string()));
    }
    auto temporary = makePrivateCompileFolder("nemotron-shared");
    if (!temporary)
        return fail(temporary.error());
    auto made = ml::compileModel(package, *temporary);
    if (!made)
        return fail(made.error());
    return ml::Model::load(*made, configuration);
}

Result<SharedNemotronMultilingualModels> SharedNemotronMultilingualModels::preload(
    const fs::path& folder, std::optional<ml::ModelConfiguration> configuration,
    const Environment& environment) {
    const AppLogger logger("NemotronMultilingualStreaming");
    SharedNemotronMultilingualModels set;
    set.mlConfiguration = configuration.value_or(
        MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuAndNeuralEngine));
    logger.info("Preloading shared Nemotron multilingual models from {}...",
                privateValue(folder.string()));
    const fs::path metadata = folder / "metadata.json";
    if (!sharedEntryExists(metadata))
        return sharedFailure("metadata.json not found at " + metadata.string() + ".");
    auto config = NemotronMultilingualStreamingConfig::fromMetadata(metadata);
    if (!config)
        return fail(config.error());
    if (auto usable = config->checkUsable(); !usable)
        return fail(usable.error());
    set.config = std::move(*config);
    logger.info("Loaded multilingual config: {}ms chunks, vocab={}, {} prompts", set.config.chunkMs,
                set.config.vocabSize, set.config.numPrompts);

    auto encoder = loadModel(folder, "encoder.mlmodelc", "encoder.mlpackage", set.mlConfiguration);
    if (!encoder)
        return fail(encoder.error());
    set.models.encoder = std::move(*encoder);
    if (!set.models.encoder->modelDescription().states.empty()) {
        set.encoderIsStateful = true;
        logger.info("Encoder keeps state — per-stream state will be allocated on consumer init");
    }

    const auto optional = [&](std::string_view stem, const ml::ModelConfiguration& with,
                              std::shared_ptr<ml::Model>& into) -> Result<void> {
        const std::string compiled = std::string(stem) + ".mlmodelc";
        const std::string package = std::string(stem) + ".mlpackage";
        const bool hasCompiled = sharedEntryExists(folder / compiled);
        if (!hasCompiled && !sharedEntryExists(folder / package))
            return {};
        auto model = loadModel(folder, compiled, package, with);
        if (!model)
            return fail(model.error());
        into = std::move(*model);
        if (hasCompiled)
            logger.info("Loaded shared {}", compiled);
        else
            logger.info("Compiled + loaded shared {}", package);
        return {};
    };
    NemotronModels& m = set.models;
    if (auto loaded = optional("decoder", set.mlConfiguration, m.decoder); !loaded)
        return fail(loaded.error());
    if (auto loaded = optional("joint", set.mlConfiguration, m.joint); !loaded)
        return fail(loaded.error());
    if (auto loaded = optional("decoder_joint_argmax", set.mlConfiguration, m.decoderJointArgmax);
        !loaded) {
        return fail(loaded.error());
    }
    if (!m.decoderJointArgmax) {
        if (auto loaded =
                optional("decoder_joint_noencproj", set.mlConfiguration, m.decoderJointNoEncProj);
            !loaded) {
            return fail(loaded.error());
        }
    }
    if (!m.decoderJointArgmax && !m.decoderJointNoEncProj) {
        if (auto loaded = optional("decoder_joint", set.mlConfiguration, m.decoderJoint); !loaded)
            return fail(loaded.error());
    }
    const ml::ModelConfiguration batchedConfiguration = computeUnitsConfiguration(
        "TAMBERLUNE_JOINT_BATCHED_CU", set.mlConfiguration, logger, environment);
    if (auto loaded =
            optional("joint_noencproj_batched", batchedConfiguration, m.jointNoEncProjBatched);
        !loaded) {
        return fail(loaded.error());
    }

    const bool fused = m.decoderJointArgmax || m.decoderJointNoEncProj || m.decoderJoint;
    const bool barePair = m.decoder && m.joint;
    if (!fused && !barePair) {
        return sharedFailure("No decode path in " + folder.string() +
                             ": provide a fused decoder_joint (B1/B3) or both bare "
                             "decoder.mlmodelc + joint.mlmodelc.");
    }
    if (fused && !barePair && m.jointNoEncProjBatched) {
        return sharedFailure(
            "Smart-spec asset joint_noencproj_batched present but bare decoder/joint missing — "
            "K=4 needs both. Either add them or remove the smart-spec asset.");
    }
    if (fused && !m.decoder && !m.joint)
        logger.info("Lean B1 ship: bare decoder/joint omitted; using fused decode path only.");
    const std::int64_t window =
        m.jointNoEncProjBatched ? batchedWindowFrames(*m.jointNoEncProjBatched).value_or(8) : 8;
    if (auto fits = checkNemotronModels(m, set.config, window); !fits)
        return fail(fits.error());

    auto base = Tokenizer::fromFile(folder / "tokenizer.json");
    if (!base)
        return fail(base.error());
    set.tokenizer = std::make_shared<const NemotronMultilingualTokenizer>(
        std::move(*base), set.config.langTagTokenIds);
    logger.info("Shared models preload complete — ready for N consumers");
    return set;
}

Result<void> StreamingNemotronMultilingualAsrManager::loadModels(
    const SharedNemotronMultilingualModels& shared) {
    std::lock_guard lock(mutex_);
    prefetch_->cancel();
    (void)prefetch_->wait();
    mlConfiguration_ = shared.mlConfiguration;
    if (auto adopted = adoptConfig(shared.config); !adopted)
        return adopted;
    melExtractor_ = std::make_unique<NemotronMelExtractor>(config_.melFeatures);
    prefetchMelExtractor_ = std::make_shared<NemotronMelExtractor>(config_.melFeatures);
    models_ = shared.models;
    tokenizer_ = shared.tokenizer;
    scratch_ = std::make_unique<internal::ChunkScratch>();
    updateBatchedWindow();
    if (environment_.modelStateAvailable && shared.encoderIsStateful) {
        auto state = models_.encoder->makeState();
        if (!state)
            return fail(state.error());
        encoder_.encoderState = std::move(*state);
    }
    if (auto reset = resetStates(); !reset)
        return reset;
    makePredictionOptionsForModels();
    makeStepBuffers();
    logger_.info("Nemotron multilingual manager initialized from shared models ({}ms chunks).",
                 config_.chunkMs);
    return {};
}

}  // namespace korvane::speech
