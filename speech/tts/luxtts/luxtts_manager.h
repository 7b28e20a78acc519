#pragma once

// LuxTtsManager: the one object through which a caller uses LuxTTS: create it, initialize()
// (which downloads the repository on first use and loads the models), synthesize as often as
// needed, cleanup() when done; after a cleanup it can be initialised again. The same synthesis
// takes plain English text (with the prompt recording's transcript), phoneme strings or token
// ids; the prompt is an audio file of any rate and channel count, read as mono 24 kHz. Equal
// inputs and seeds give equal samples; speed 2.0 speaks twice as fast.
//
// The English converter (LuxTtsG2p) is loaded from the package's resources on the first text
// synthesis and kept, across cleanups too. The manager's fields change under a lock, but no call
// holds it while it loads, reads audio or synthesizes: two syntheses may run at once, and one
// whose store is unloaded by a cleanup meanwhile fails with notInitialized at its next model.
// Two overlapping initialisations both load; the last to finish is kept. Failures are passed
// on, never logged here. Logs under "LuxTtsManager".

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/luxtts/luxtts_synthesizer.h"

namespace korvane::speech {

class LuxTtsG2p;
class LuxTtsModelStore;

class LuxTtsManager {
public:
    // `directory`: the models folder; none means the synthesis models folder. `variant`: "gpu"
    // or "ane" (ModelNames::LuxTts::defaultVariant() for callers without a preference).
    LuxTtsManager(std::optional<std::filesystem::path> directory, std::string variant,
                  std::optional<platform::ml::ComputeUnits> computeUnitsOverride = std::nullopt,
                  HubContext context = {});
    ~LuxTtsManager();
    LuxTtsManager(const LuxTtsManager&) = delete;
    LuxTtsManager& operator=(const LuxTtsManager&) = delete;

    // A manager, initialised.
    static Result<std::unique_ptr<LuxTtsManager>> load(
        std::optional<std::filesystem::path> directory, std::string variant,
        std::optional<platform::ml::ComputeUnits> computeUnitsOverride = std::nullopt,
        HubContext context = {});

    bool isAvailable() const;
    // At once when ready.
    Result<void> initialize(const DownloadProgressHandler& progressHandler = {});

    Result<LuxTtsSynthesisResult> synthesize(std::string_view text,
                                             const std::filesystem::path& promptAudio,
                                             std::string_view promptText, std::uint64_t seed,
                                             float speed) const;
    Result<LuxTtsSynthesisResult> synthesizePhonemes(std::string_view phonemes,
                                                     const std::filesystem::path& promptAudio,
                                                     std::string_view promptPhonemes,
                                                     std::uint64_t seed, float speed) const;
    Result<LuxTtsSynthesisResult> synthesizeTokenIds(std::span<const std::int64_t> tokenIds,
                                                     const std::filesystem::path& promptAudio,
                                                     std::span<const std::int64_t> promptTokenIds,
                                                     std::uint64_t seed, float speed) const;

    // The converter, loaded on first use; a failed load leaves none.
    Result<std::shared_ptr<const LuxTtsG2p>> loadG2pIfNeeded() const;

    void cleanup();

private:
    Result<LuxTtsSynthesisResult> speak(std::span<const std::int64_t> tokenIds,
                                        const std::filesystem::path& promptAudio,
                                        std::span<const std::int64_t> promptTokenIds,
                                        std::uint64_t seed, float speed) const;
    Result<LuxTtsSynthesisResult> speakPhonemes(const std::shared_ptr<LuxTtsModelStore>& store,
                                                std::string_view phonemes,
                                                const std::filesystem::path& promptAudio,
                                                std::string_view promptPhonemes, std::uint64_t seed,
                                                float speed) const;
    std::shared_ptr<LuxTtsModelStore> currentStore() const;

    const AppLogger logger_{"LuxTtsManager"};
    mutable std::mutex executor_;
    mutable std::mutex g2pLoading_;
    const std::optional<std::filesystem::path> directory_;
    const std::string variant_;
    const std::optional<platform::ml::ComputeUnits> computeUnitsOverride_;
    const HubContext context_;
    std::shared_ptr<LuxTtsModelStore> store_;
    std::shared_ptr<const LuxTtsSynthesizer> synthesizer_;
    mutable std::shared_ptr<const LuxTtsG2p> g2p_;
};

}  // namespace korvane::speech
