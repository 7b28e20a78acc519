// Loading a model folder into the manager: the configuration, the two mel front ends, the
// encoder and whichever decode models the folder holds (their precedence deciding the decode
// paths), the batched joint's window, the tokenizer, the vocabulary bias, the zeroed stream, the
// prediction options, the step buffers and the warm-up.

#include <system_error>

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_prefetch.h"
#include "speech/asr/nemotron_multilingual/nemotron_compiled_models.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

bool entryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Result<fs::path> StreamingNemotronMultilingualAsrManager::compiledModelURL(
    const fs::path& folder, std::string_view compiledName, std::string_view packageName) const {
    return speech::compiledModelURL(folder, compiledName, packageName, logger_);
}

Result<void> StreamingNemotronMultilingualAsrManager::loadModels(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    prefetch_->cancel();
    (void)prefetch_->wait();
    auto loaded = loadFolder(folder);
    if (!loaded)
        logger_.error("Loading the multilingual models failed: {}", loaded.error().message);
    return loaded;
}

Result<void> StreamingNemotronMultilingualAsrManager::adoptConfig(
    const NemotronMultilingualStreamingConfig& config) {
    if (auto usable = config.checkUsable(); !usable)
        return usable;
    config_ = config;
    decoder_.lastToken = static_cast<std::int32_t>(config_.blankIdx);
    language_.promptId = static_cast<std::int32_t>(config_.defaultPromptId);
    return {};
}

Result<void> StreamingNemotronMultilingualAsrManager::loadFolder(const fs::path& folder) {
    logger_.info("Loading Nemotron multilingual models from {}...", privateValue(folder.string()));
    modelDirectory_ = folder;
    const fs::path metadata = folder / "metadata.json";
    if (!entryExists(metadata)) {
        return fail(ASRError::processingFailed(
                        "metadata.json not found at " + metadata.string() +
                        ". The multilingual variant requires it for prompt_dictionary and "
                        "lang_tag_token_ids.")
                        .toError());
    }
    auto config = NemotronMultilingualStreamingConfig::fromMetadata(metadata);
    if (!config)
        return fail(config.error());
    if (auto adopted = adoptConfig(*config); !adopted)
        return adopted;
    logger_.info("Loaded multilingual config: {}ms chunks, vocab={}, {} prompts, default={}",
                 config_.chunkMs, config_.vocabSize, config_.numPrompts, config_.defaultPromptId);

    melExtractor_ = std::make_unique<NemotronMelExtractor>(config_.melFeatures);
    prefetchMelExtractor_ = std::make_shared<NemotronMelExtractor>(config_.melFeatures);

    const Environment& environment = environment_.environment;
    const auto load =
        [&](const std::string& stem,
            std::optional<std::string_view> envKey) -> Result<std::shared_ptr<ml::Model>> {
        auto url = compiledModelURL(folder, stem + ".mlmodelc", stem + ".mlpackage");
        if (!url)
            return fail(url.error());
        const ml::ModelConfiguration configuration =
            envKey ? computeUnitsConfiguration(*envKey, mlConfiguration_, logger_, environment)
                   : mlConfiguration_;
        return ml::Model::load(*url, configuration);
    };
    auto encoder = load("encoder", "TAMBERLUNE_ENCODER_CU");
    if (!encoder)
        return fail(encoder.error());
    models_.encoder = std::move(*encoder);
    if (environment_.modelStateAvailable && !models_.encoder->modelDescription().states.empty()) {
        auto state = models_.encoder->makeState();
        if (!state)
            return fail(state.error());
        encoder_.encoderState = std::move(*state);
        logger_.info("Loaded stateful encoder — its cache stays in the model's state");
    }

    struct Optional {
        const char* stem;
        std::optional<std::string_view> envKey;
        std::shared_ptr<ml::Model> NemotronModels::*field;
        const char* message;
    };
    const Optional optionals[] = {
        {"decoder", "TAMBERLUNE_DECODER_CU", &NemotronModels::decoder, nullptr},
        {"joint", "TAMBERLUNE_JOINT_CU", &NemotronModels::joint, nullptr},
        {"decoder_joint_argmax", "TAMBERLUNE_DECODERJOINT_CU", &NemotronModels::decoderJointArgmax,
         "Loaded decoder_joint_argmax — using triple-fusion inner-loop path"},
        {"decoder_joint_noencproj", std::nullopt, &NemotronModels::decoderJointNoEncProj,
         "Loaded decoder_joint_noencproj — using B3+B1 inner-loop path"},
        {"decoder_joint", std::nullopt, &NemotronModels::decoderJoint,
         "Loaded decoder_joint — using merged inner-loop path"},
        {"joint_noencproj_batched", "TAMBERLUNE_JOINT_BATCHED_CU",
         &NemotronModels::jointNoEncProjBatched,
         "Loaded joint_noencproj_batched — smart speculative-blank path available"},
    };
    for (const Optional& entry : optionals) {
        const std::string stem = entry.stem;
        // The fused per-step models rank triple fusion, then B3+B1, then merged.
        if (entry.field == &NemotronModels::decoderJointNoEncProj && models_.decoderJointArgmax)
            continue;
        if (entry.field == &NemotronModels::decoderJoint &&
            (models_.decoderJointArgmax || models_.decoderJointNoEncProj)) {
            continue;
        }
        if (!entryExists(folder / (stem + ".mlmodelc")) &&
            !entryExists(folder / (stem + ".mlpackage"))) {
            continue;
        }
        auto model = load(stem, entry.envKey);
        if (!model)
            return fail(model.error());
        models_.*entry.field = std::move(*model);
        if (entry.message)
            logger_.info("{}", entry.message);
    }
    updateBatchedWindow();
    // A folder without a way to decode would load and then fail every chunk as if nothing had
    // been loaded: loading says what is missing instead.
    if (!hasNemotronDecodePath(models_)) {
        models_ = NemotronModels{};
        melExtractor_.reset();
        prefetchMelExtractor_.reset();
        return fail(ASRError::processingFailed(std::string(kNemotronNoDecodePath)).toError());
    }

    const auto smartSwitch = environment(kSmartSpeculativeSwitch);
    if (isExplicitlyDisabled(smartSwitch)) {
        logger_.info("Smart-spec: explicitly disabled via {}={}", kSmartSpeculativeSwitch,
                     *smartSwitch);
    } else if (!models_.jointNoEncProjBatched) {
        logger_.log(smartSwitch ? AppLogger::Level::warning : AppLogger::Level::info,
                    "Smart-spec: assets missing (joint_noencproj_batched.mlpackage); falling back "
                    "to legacy inner loop");
    } else {
        logger_.info("Smart-spec: enabled (default-on; assets present; K={})",
                     jointNoEncProjBatchedK_);
    }

    auto base = Tokenizer::fromFile(folder / "tokenizer.json");
    if (!base)
        return fail(base.error());
    tokenizer_ = std::make_shared<const NemotronMultilingualTokenizer>(std::move(*base),
                                                                       config_.langTagTokenIds);

    if (auto fits = checkNemotronModels(models_, config_, jointNoEncProjBatchedK_); !fits) {
        // Models that do not fit their metadata must not decode anything.
        models_ = NemotronModels{};
        melExtractor_.reset();
        prefetchMelExtractor_.reset();
        tokenizer_.reset();
        return fits;
    }
    rebuildVocabularyBias();
    if (auto reset = resetStates(); !reset)
        return reset;
    makePredictionOptionsForModels();
    makeStepBuffers();
    warmUp();
    logger_.info("Nemotron multilingual models loaded successfully ({}ms chunks).",
                 config_.chunkMs);
    return {};
}

void StreamingNemotronMultilingualAsrManager::updateBatchedWindow() {
    if (!models_.jointNoEncProjBatched)
        return;
    if (const auto k = batchedWindowFrames(*models_.jointNoEncProjBatched)) {
        jointNoEncProjBatchedK_ = *k;
        logger_.info("Smart-spec K = {} (from joint_noencproj_batched encoder_proj input shape)",
                     *k);
    }
}

void StreamingNemotronMultilingualAsrManager::makePredictionOptionsForModels() {
    options_.encoder = makePredictionOptions(models_.encoder.get());
    options_.decoder = makePredictionOptions(models_.decoder.get());
    options_.joint = makePredictionOptions(models_.joint.get());
    options_.decoderJoint = makePredictionOptions(models_.decoderJoint.get());
    options_.decoderJointArgmax = makePredictionOptions(models_.decoderJointArgmax.get());
    options_.decoderJointNoEncProj = makePredictionOptions(models_.decoderJointNoEncProj.get());
    options_.jointNoEncProjBatched = makePredictionOptions(models_.jointNoEncProjBatched.get());
}

void StreamingNemotronMultilingualAsrManager::makeStepBuffers() {
    auto frame =
        ml::MultiArray::create({1, config_.encoderDim, 1}, ml::MultiArrayDataType::Float32);
    buffers_.encoderStepBuf = frame ? *frame : nullptr;
    auto projected =
        ml::MultiArray::create({1, 1, kNemotronJointWidth}, ml::MultiArrayDataType::Float32);
    buffers_.encoderProjStepBuf = projected ? *projected : nullptr;
    if (auto token = ml::MultiArray::create({1, 1}, ml::MultiArrayDataType::Int32))
        buffers_.tokenInputBuf = *token;
    if (auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32)) {
        internal::setFirstInt32(**length, 1);
        buffers_.tokenLenBuf = *length;
    }
}

}  // namespace korvane::speech
