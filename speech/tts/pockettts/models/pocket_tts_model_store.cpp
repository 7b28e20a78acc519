#include "speech/tts/pockettts/models/pocket_tts_model_store.h"

#include <fmt/core.h>

#include <chrono>
#include <cstring>
#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/app_logger.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech {

namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::ml::ModelConfiguration;

const AppLogger& storeLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsModelStore");
    return logger;
}

Unexpected<Error> notLoaded(const std::string& what) {
    return fail(PocketTtsError::modelNotFound(what).toError());
}

// Opens one model and logs the compute units it runs with (every model runs on the CPU; the
// configured units are the effective ones).
Result<MlModel> openModel(const fs::path& folder, std::string_view file, ComputeUnits units,
                          std::optional<std::string> function = std::nullopt) {
    ModelConfiguration configuration;
    configuration.computeUnits = units;
    configuration.functionName = std::move(function);
    auto model = platform::ml::Model::load(folder / file, configuration);
    if (!model)
        return fail(model.error());
    return std::move(model).value();
}

void logLoaded(std::string_view file, const MlModel& model) {
    storeLogger().info("Loaded {} (computeUnits={})", file,
                       describeComputeUnits(model->configuration().computeUnits));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PocketTtsModelStore::PocketTtsModelStore(PocketTtsLanguage language,
                                         PocketTtsResourceDownloader::Access access,
                                         PocketTtsPrecision precision,
                                         PocketTtsModelPlacement placement,
                                         PocketTtsComputeUnits computeUnits)
    : language_(language),
      access_(std::move(access)),
      precision_(precision),
      placement_(placement),
      computeUnits_(computeUnits) {}

bool PocketTtsModelStore::isLoaded() const {
    std::lock_guard lock(mutex_);
    return pack_.has_value();
}

Result<void> PocketTtsModelStore::loadIfNeeded() {
    std::lock_guard lock(mutex_);
    if (pack_)
        return {};
    auto pack = loadPack();
    if (!pack)
        return fail(pack.error());
    pack_ = std::move(pack).value();
    return {};
}

Result<PocketTtsLoadedPack> PocketTtsModelStore::loadPack() const {
    auto folder =
        PocketTtsResourceDownloader::ensureModels(language_, access_, precision_, placement_);
    if (!folder)
        return fail(folder.error());
    PocketTtsLoadedPack pack;
    pack.languageRoot = *folder;
    storeLogger().info("Loading PocketTTS models (language={}, precision={})...",
                       rawValue(language_), caseName(precision_));
    auto models = placement_ == PocketTtsModelPlacement::aneState ? loadStateModels(pack)
                                                                  : loadFlowModels(pack);
    if (!models)
        return fail(models.error());
    auto constants = PocketTtsConstantsLoader::load(pack.languageRoot);
    if (!constants)
        return fail(constants.error().toError());
    pack.constants = std::make_shared<const PocketTtsConstantsBundle>(std::move(constants).value());
    storeLogger().info("PocketTTS constants loaded");
    return pack;
}

Result<void> PocketTtsModelStore::loadFlowModels(PocketTtsLoadedPack& pack) const {
    const auto units = computeUnits_.resolved(placement_);
    const bool ane = placement_ == PocketTtsModelPlacement::ane;
    const std::string_view condFile = ane ? "cond_prefill_ane.mlmodelc" : "cond_prefill.mlmodelc";
    const std::string_view flowFile = ane ? "flowlm_step_ane.mlmodelc"
                                      : precision_ == PocketTtsPrecision::fp16
                                          ? "flowlm_step.mlmodelc"
                                          : "flowlm_stepv2.mlmodelc";
    const auto start = std::chrono::steady_clock::now();
    struct Slot {
        std::string_view file;
        ComputeUnits units;
        MlModel* model;
    };
    MlModel conditioner;
    for (const Slot& slot :
         {Slot{condFile, units.conditioner, &conditioner},
          Slot{flowFile, units.flowLM, &pack.flowlmStep},
          Slot{"flow_decoder_fused.mlmodelc", units.flowDecoder, &pack.flowDecoder},
          Slot{"mimi_decoder.mlmodelc", units.mimiDecoder, &pack.mimiDecoder}}) {
        auto model = openModel(pack.languageRoot, slot.file, slot.units);
        if (!model)
            return fail(model.error());
        logLoaded(slot.file, *model);
        *slot.model = std::move(model).value();
    }
    pack.condStep = conditioner;
    pack.condPrefill = conditioner;
    const int layers = layerCount(language_);
    if (ane) {
        pack.condLayerKeys = PocketTtsLayerKeys::fixed(layers, false);
        pack.flowlmLayerKeys = PocketTtsLayerKeys::fixed(layers, true);
    } else {
        auto cond = PocketTtsLayerKeys::discover(conditioner->modelDescription(), false, layers,
                                                 "cond_prefill");
        if (!cond)
            return fail(cond.error().toError());
        auto flow = PocketTtsLayerKeys::discover(pack.flowlmStep->modelDescription(), true, layers,
                                                 "flowlm_step");
        if (!flow)
            return fail(flow.error().toError());
        pack.condLayerKeys = std::move(cond).value();
        pack.flowlmLayerKeys = std::move(flow).value();
    }
    pack.condPrefillLayerKeys = pack.condLayerKeys;
    auto mimi = PocketTtsMimiKeys::discover(pack.mimiDecoder->modelDescription());
    if (!mimi)
        return fail(mimi.error().toError());
    pack.mimiKeys = std::move(mimi).value();
    storeLogger().info("All PocketTTS models loaded in {:.2f}s", secondsSince(start));
    return {};
}

Result<void> PocketTtsModelStore::loadStateModels(PocketTtsLoadedPack& pack) const {
    // The runtime keeps model state buffers and runs a multifunction model's functions by name,
    // which is what the stateful placement needs.
    const auto start = std::chrono::steady_clock::now();
    const ComputeUnits flowUnits = computeUnits_.stateModelUnits();
    auto prefill = openModel(pack.languageRoot, "pocket_state.mlmodelc", flowUnits, "prefill");
    if (!prefill)
        return fail(prefill.error());
    auto generate = openModel(pack.languageRoot, "pocket_state.mlmodelc", flowUnits, "generate");
    if (!generate)
        return fail(generate.error());
    pack.stateModels =
        PocketTtsStateModels{std::move(prefill).value(), std::move(generate).value()};
    storeLogger().info(
        "Loaded pocket_state.mlmodelc (functions: prefill, generate; computeUnits={})",
        describeComputeUnits(flowUnits));
    auto mimi = openModel(pack.languageRoot, "mimi_decoder.mlmodelc",
                          computeUnits_.mimiDecoder.value_or(ComputeUnits::cpuOnly));
    if (!mimi)
        return fail(mimi.error());
    auto keys = PocketTtsMimiKeys::discover((*mimi)->modelDescription());
    if (!keys)
        return fail(keys.error().toError());
    pack.mimiDecoder = std::move(mimi).value();
    pack.mimiKeys = std::move(keys).value();
    logLoaded("mimi_decoder.mlmodelc", pack.mimiDecoder);
    storeLogger().info("PocketTTS state-pipeline models loaded in {:.2f}s", secondsSince(start));
    return {};
}

Result<PocketTtsLoadedPack> PocketTtsModelStore::loaded() const {
    std::lock_guard lock(mutex_);
    if (!pack_)
        return notLoaded("PocketTTS model not initialized");
    return *pack_;
}

Result<MlModel> PocketTtsModelStore::condStep() const {
    std::lock_guard lock(mutex_);
    if (!pack_ || !pack_->condStep)
        return notLoaded("PocketTTS cond_step model not loaded");
    return pack_->condStep;
}

Result<MlModel> PocketTtsModelStore::flowlmStep() const {
    std::lock_guard lock(mutex_);
    if (!pack_ || !pack_->flowlmStep)
        return notLoaded("PocketTTS flowlm_step model not loaded");
    return pack_->flowlmStep;
}

Result<MlModel> PocketTtsModelStore::flowDecoder() const {
    std::lock_guard lock(mutex_);
    if (!pack_ || !pack_->flowDecoder)
        return notLoaded("PocketTTS flow_decoder model not loaded");
    return pack_->flowDecoder;
}

Result<MlModel> PocketTtsModelStore::mimiDecoder() const {
    std::lock_guard lock(mutex_);
    if (!pack_ || !pack_->mimiDecoder)
        return notLoaded("PocketTTS mimi_decoder model not loaded");
    return pack_->mimiDecoder;
}

Result<std::shared_ptr<const PocketTtsConstantsBundle>> PocketTtsModelStore::constants() const {
    std::lock_guard lock(mutex_);
    if (!pack_)
        return notLoaded("PocketTTS constants not loaded");
    return pack_->constants;
}

Result<fs::path> PocketTtsModelStore::repositoryDirectory() const {
    std::lock_guard lock(mutex_);
    if (!pack_)
        return notLoaded("PocketTTS repository not loaded");
    return pack_->languageRoot;
}

Result<PocketTtsVoiceData> PocketTtsModelStore::voiceData(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (const auto found = voiceCache_.find(name); found != voiceCache_.end())
        return found->second;
    if (!pack_)
        return notLoaded("PocketTTS repository not loaded");
    auto voice =
        PocketTtsResourceDownloader::ensureVoice(name, language_, pack_->languageRoot, access_);
    if (!voice)
        return fail(voice.error());
    voiceCache_.emplace(std::string(name), *voice);
    return std::move(voice).value();
}

Result<void> PocketTtsModelStore::loadMimiEncoderIfNeeded() {
    std::lock_guard lock(mutex_);
    if (mimiEncoder_)
        return {};
    const ComputeUnits units = computeUnits_.mimiEncoderUnits();
    const auto start = std::chrono::steady_clock::now();
    if (language_ != PocketTtsLanguage::english) {
        auto local = PocketTtsResourceDownloader::ensurePerLanguageMimiEncoder(language_, access_);
        if (!local)
            return fail(local.error());
        if (*local) {
            storeLogger().info("Loading pack-local Mimi encoder ({})...", rawValue(language_));
            auto model =
                openModel(local->value().parent_path(), local->value().filename().string(), units);
            if (!model)
                return fail(model.error());
            mimiEncoder_ = std::move(model).value();
            mimiEncoderIsPackLocal_ = true;
            storeLogger().info("Mimi encoder loaded in {:.2f}s", secondsSince(start));
            return {};
        }
    }
    auto shared = PocketTtsResourceDownloader::ensureMimiEncoder(access_);
    if (!shared)
        return fail(shared.error());
    storeLogger().info("Loading Mimi encoder for voice cloning...");
    auto model = openModel(shared->parent_path(), shared->filename().string(), units);
    if (!model)
        return fail(model.error());
    mimiEncoder_ = std::move(model).value();
    mimiEncoderIsPackLocal_ = false;
    storeLogger().info("Mimi encoder loaded in {:.2f}s", secondsSince(start));
    return {};
}

Result<MlModel> PocketTtsModelStore::mimiEncoder() const {
    std::lock_guard lock(mutex_);
    if (!mimiEncoder_)
        return notLoaded("Mimi encoder not loaded. Call loadMimiEncoderIfNeeded() first.");
    return mimiEncoder_;
}

bool PocketTtsModelStore::isMimiEncoderAvailable() const {
    std::lock_guard lock(mutex_);
    if (!pack_)
        return false;
    std::error_code error;
    if (fs::exists(pack_->languageRoot / "mimi_encoderv3.mlmodelc", error))
        return true;
    return fs::exists(pack_->languageRoot.parent_path().parent_path() / "mimi_encoderv2.mlmodelc",
                      error);
}

std::optional<std::vector<float>> PocketTtsModelStore::loadProjectionFile(
    const fs::path& file, std::size_t expectedCount) {
    auto bytes = readFile(file);
    if (!bytes)
        return std::nullopt;
    if (bytes->size() != expectedCount * sizeof(float)) {
        storeLogger().warning("PocketTTS projection file {} has {} bytes, expected {}; ignoring.",
                              file.filename().string(), bytes->size(),
                              expectedCount * sizeof(float));
        return std::nullopt;
    }
    std::vector<float> values(expectedCount);
    std::memcpy(values.data(), bytes->data(), bytes->size());
    return values;
}

std::optional<PocketTtsVoiceCloner::SpeakerProjection> PocketTtsModelStore::speakerProjection() {
    std::lock_guard lock(mutex_);
    return speakerProjectionLocked();
}

std::optional<PocketTtsVoiceCloner::SpeakerProjection>
PocketTtsModelStore::speakerProjectionLocked() {
    if (projection_)
        return projection_;
    if (!pack_)
        return std::nullopt;
    constexpr std::size_t count = 32768;
    auto pinv = loadProjectionFile(
        pack_->languageRoot.parent_path().parent_path() / "encoder_recover_pinv.bin", count);
    auto target = loadProjectionFile(
        pack_->languageRoot / "constants_bin" / "speaker_proj_weight.bin", count);
    if (pinv && target) {
        projection_ = PocketTtsVoiceCloner::SpeakerProjection{std::move(*pinv), std::move(*target)};
        return projection_;
    }
    const std::string raw(rawValue(language_));
    if (language_ == PocketTtsLanguage::english)
        return std::nullopt;
    if (layerCount(language_) == 6) {
        storeLogger().warning(
            "PocketTTS live voice cloning for the {} (6-layer) pack requires the pack-local "
            "mimi_encoderv3.mlmodelc, which is unavailable — the shared-encoder fallback produces "
            "garbled/truncated output for this pack. Retry once the encoder can be downloaded, "
            "or use the 24-layer variant ({}_24l) (#793).",
            raw, raw);
    } else {
        storeLogger().warning(
            "PocketTTS speaker projection assets missing for {} (need encoder_recover_pinv.bin "
            "at repo root and speaker_proj_weight.bin in constants_bin). Live voice cloning will "
            "not place the voice correctly until they are available (#793).",
            raw);
    }
    return std::nullopt;
}

Result<std::pair<MlModel, std::optional<PocketTtsVoiceCloner::SpeakerProjection>>>
PocketTtsModelStore::clonerParts() {
    std::lock_guard lock(mutex_);
    if (!mimiEncoder_)
        return notLoaded("Mimi encoder not loaded. Call loadMimiEncoderIfNeeded() first.");
    std::optional<PocketTtsVoiceCloner::SpeakerProjection> projection;
    if (!mimiEncoderIsPackLocal_)
        projection = speakerProjectionLocked();
    return std::make_pair(mimiEncoder_, std::move(projection));
}

Result<PocketTtsVoiceData> PocketTtsModelStore::cloneVoice(const fs::path& audioFile) {
    auto parts = clonerParts();
    if (!parts)
        return fail(parts.error());
    return PocketTtsVoiceCloner::cloneVoice(audioFile, *parts->first, parts->second);
}

Result<PocketTtsVoiceData> PocketTtsModelStore::cloneVoice(std::span<const float> samples) {
    auto parts = clonerParts();
    if (!parts)
        return fail(parts.error());
    return PocketTtsVoiceCloner::cloneVoice(samples, *parts->first, parts->second);
}

}  // namespace korvane::speech
