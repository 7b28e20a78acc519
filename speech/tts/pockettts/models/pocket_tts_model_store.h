#pragma once

// PocketTtsModelStore: everything one PocketTTS language pack needs at run time: the models of
// the chosen placement with the state keys found in them, the constants bundle and the voices
// loaded so far. loadIfNeeded() makes the pack present (downloading it on first use), opens
// the conditioner, flow-LM, flow-decoder and Mimi-decoder models in that order, or for the
// stateful placement the stateful model's two functions and the Mimi decoder, finds the keys
// and reads the constants. The store counts as loaded only when every one of those steps
// succeeded; after a failure nothing of that attempt is kept and the next call tries again.
//
// Operations run one at a time (the store's lock). Models are shared, immutable objects: what a
// caller took from the store stays valid whatever the store does next.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/tts/pockettts/pocket_tts_configuration.h"
#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"
#include "speech/tts/pockettts/models/pocket_tts_model_keys.h"
#include "speech/tts/pockettts/models/pocket_tts_resource_downloader.h"
#include "speech/tts/pockettts/pocket_tts_voice_cloner.h"

namespace korvane::speech {

using MlModel = std::shared_ptr<platform::ml::Model>;

// The stateful model opened once per function.
struct PocketTtsStateModels {
    MlModel prefill;
    MlModel generate;
};

// What a loaded store holds; every member is set for the placements that use it.
struct PocketTtsLoadedPack {
    std::filesystem::path languageRoot;
    MlModel condStep;
    MlModel condPrefill;
    MlModel flowlmStep;
    MlModel flowDecoder;
    MlModel mimiDecoder;
    std::optional<PocketTtsStateModels> stateModels;
    std::optional<PocketTtsLayerKeys> condLayerKeys;
    std::optional<PocketTtsLayerKeys> condPrefillLayerKeys;
    std::optional<PocketTtsLayerKeys> flowlmLayerKeys;
    std::optional<PocketTtsMimiKeys> mimiKeys;
    std::shared_ptr<const PocketTtsConstantsBundle> constants;
};

class PocketTtsModelStore {
public:
    PocketTtsModelStore(PocketTtsLanguage language, PocketTtsResourceDownloader::Access access,
                        PocketTtsPrecision precision = PocketTtsPrecision::fp16,
                        PocketTtsModelPlacement placement = PocketTtsModelPlacement::gpu,
                        PocketTtsComputeUnits computeUnits = {});

    Result<void> loadIfNeeded();
    bool isLoaded() const;

    // The loaded parts; fails "PocketTTS model not initialized" before a successful load.
    Result<PocketTtsLoadedPack> loaded() const;
    Result<MlModel> condStep() const;
    Result<MlModel> flowlmStep() const;
    Result<MlModel> flowDecoder() const;
    Result<MlModel> mimiDecoder() const;
    Result<std::shared_ptr<const PocketTtsConstantsBundle>> constants() const;
    Result<std::filesystem::path> repositoryDirectory() const;

    // The voice of that name: cached, else read from the pack (fetched first when missing).
    Result<PocketTtsVoiceData> voiceData(std::string_view name);

    // The voice-cloning encoder: the pack's own (other languages than English), else the shared
    // one with the speaker projection.
    Result<void> loadMimiEncoderIfNeeded();
    Result<MlModel> mimiEncoder() const;
    bool isMimiEncoderAvailable() const;
    // The two projection files, when both are present and whole; none otherwise (logged).
    std::optional<PocketTtsVoiceCloner::SpeakerProjection> speakerProjection();
    Result<PocketTtsVoiceData> cloneVoice(const std::filesystem::path& audioFile);
    Result<PocketTtsVoiceData> cloneVoice(std::span<const float> samples);
    // `expectedCount` native floats, or none (a wrong size is logged).
    static std::optional<std::vector<float>> loadProjectionFile(const std::filesystem::path& file,
                                                                std::size_t expectedCount);

    PocketTtsLanguage language() const { return language_; }
    PocketTtsModelPlacement placement() const { return placement_; }
    const PocketTtsResourceDownloader::Access& access() const { return access_; }

private:
    Result<PocketTtsLoadedPack> loadPack() const;
    Result<void> loadFlowModels(PocketTtsLoadedPack& pack) const;
    Result<void> loadStateModels(PocketTtsLoadedPack& pack) const;

    const PocketTtsLanguage language_;
    const PocketTtsResourceDownloader::Access access_;
    const PocketTtsPrecision precision_;
    const PocketTtsModelPlacement placement_;
    const PocketTtsComputeUnits computeUnits_;

    mutable std::mutex mutex_;
    std::optional<PocketTtsLoadedPack> pack_;
    std::map<std::string, PocketTtsVoiceData, std::less<>> voiceCache_;
    MlModel mimiEncoder_;
    bool mimiEncoderIsPackLocal_ = false;
    std::optional<PocketTtsVoiceCloner::SpeakerProjection> projection_;

    std::optional<PocketTtsVoiceCloner::SpeakerProjection> speakerProjectionLocked();
    // The encoder and the projection to use with it, under the lock.
    Result<std::pair<MlModel, std::optional<PocketTtsVoiceCloner::SpeakerProjection>>>
    clonerParts();
};

}  // namespace korvane::speech
