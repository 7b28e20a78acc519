#pragma once

// PocketTtsManager: the entry point of the PocketTTS back end for one language pack. Create it,
// initialize() it once (the pack is fetched on first use, then its models are opened), then
// synthesize text as WAV bytes, as a detailed result, into a file or as a stream of frames.
// Every synthesis first checks that the manager was initialised and fills in the default voice;
// each takes a fresh random seed. cleanup() only marks the manager uninitialised: its model
// store keeps the models for the next initialize(). A file is replaced atomically, so a failed
// synthesis or write leaves the file that was there.
//
// Calls block until done (the stream returns at once and fills on its own thread); run them on
// a worker. One manager may be used from several threads: its store serialises loading.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/tts/pockettts/models/pocket_tts_model_store.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_session.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_synthesizer.h"

namespace korvane::speech {

struct PocketTtsSynthesisOptions {
    // None: the manager's default voice.
    std::optional<std::string> voice;
    float temperature = PocketTtsConstants::temperature;
    int maxTokensPerChunk = PocketTtsConstants::mergeTargetTokens;
    bool postFilter = false;
};

class PocketTtsManager {
public:
    explicit PocketTtsManager(
        std::string defaultVoice = std::string(PocketTtsConstants::defaultVoice),
        PocketTtsLanguage language = PocketTtsLanguage::english,
        PocketTtsResourceDownloader::Access access = {},
        PocketTtsPrecision precision = PocketTtsPrecision::fp16,
        PocketTtsModelPlacement placement = PocketTtsModelPlacement::gpu,
        PocketTtsComputeUnits computeUnits = {});

    Result<void> initialize();
    bool isInitialized() const;
    PocketTtsLanguage language() const { return language_; }

    Result<std::vector<std::uint8_t>> synthesize(std::string_view text,
                                                 const PocketTtsSynthesisOptions& options = {});
    Result<std::vector<std::uint8_t>> synthesize(std::string_view text,
                                                 const PocketTtsVoiceData& voice,
                                                 const PocketTtsSynthesisOptions& options = {});
    Result<PocketTtsSynthesizer::SynthesisResult> synthesizeDetailed(
        std::string_view text, const PocketTtsSynthesisOptions& options = {});
    Result<std::unique_ptr<PocketTtsSynthesizer::FrameStream>> synthesizeStreaming(
        std::string_view text, const PocketTtsSynthesisOptions& options = {});
    Result<std::unique_ptr<PocketTtsSynthesizer::FrameStream>> synthesizeStreaming(
        std::string_view text, const PocketTtsVoiceData& voice,
        const PocketTtsSynthesisOptions& options = {});
    // Writes the WAV bytes over `outputFile` in one step once they exist.
    Result<void> synthesizeToFile(std::string_view text, const std::filesystem::path& outputFile,
                                  const PocketTtsSynthesisOptions& options = {});

    // A started session speaking queued texts in one voice (none: the default voice).
    Result<std::unique_ptr<PocketTtsSession>> makeSession(
        std::optional<std::string> voice = std::nullopt,
        std::optional<std::uint64_t> seed = std::nullopt,
        float temperature = PocketTtsConstants::temperature);
    Result<std::unique_ptr<PocketTtsSession>> makeSession(
        const PocketTtsVoiceData& voice, std::optional<std::uint64_t> seed = std::nullopt,
        float temperature = PocketTtsConstants::temperature);
    // The same without the initialisation check: a missing part fails in session creation.
    Result<std::unique_ptr<PocketTtsSession>> createSession(
        const PocketTtsVoiceData& voice, std::optional<std::uint64_t> seed = std::nullopt,
        float temperature = PocketTtsConstants::temperature);

    // Voices: cloning needs the pack's models folder (after initialize()) for its encoder;
    // saving and loading voice files work at any time.
    bool isVoiceCloningAvailable() const;
    Result<PocketTtsVoiceData> cloneVoice(const std::filesystem::path& audioFile);
    Result<PocketTtsVoiceData> cloneVoice(std::span<const float> samples);
    Result<PocketTtsVoiceData> cloneVoice(const std::filesystem::path& audioFile,
                                          const std::filesystem::path& saveTo);
    Result<void> saveVoice(const PocketTtsVoiceData& voice, const std::filesystem::path& file);
    Result<PocketTtsVoiceData> loadVoice(const std::filesystem::path& file);

    void setDefaultVoice(std::string voice);
    void cleanup();

    PocketTtsModelStore& modelStore() { return store_; }

private:
    Result<void> checkInitialized() const;
    std::string voiceName(const PocketTtsSynthesisOptions& options) const;
    Result<PocketTtsVoiceData> resolveVoice(const PocketTtsSynthesisOptions& options);
    static PocketTtsSynthesizer::StreamRequest requestOf(const PocketTtsSynthesisOptions& options);

    const PocketTtsLanguage language_;
    PocketTtsModelStore store_;
    mutable std::mutex mutex_;
    std::string defaultVoice_;
    bool initialized_ = false;
};

}  // namespace korvane::speech
