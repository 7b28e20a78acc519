#pragma once

// VadManager: tells speech from silence in 16 kHz mono audio with the small recurrent model
// "silero-vad-unified-256ms-v6.2.1.mlmodelc" (repository "silero-vad-coreml", local folder
// "silero-vad" under <base>/Models, fetched from the hub when missing). Audio goes in chunks of
// 4,096 samples (256 ms): each chunk is judged together with the last 64 samples of the chunk
// before and the model's hidden and cell state, and gets one speech probability. The state
// belongs to the caller (VadState in, the next VadState out), so independent streams can share
// one detector. Whole recordings (samples, PCM buffers, files) run chunk after chunk from the
// initial state. On top of the probabilities: speech segments of a recording and the streaming
// start/end decision (vad_segmentation.h).
//
// A chunk shorter than 4,096 samples is extended by repeating its last sample (an empty one is
// zeros), a longer one is judged on its first 4,096. A chunk holding a sample that is not a
// finite number is refused (modelProcessingFailed) before the model runs.
//
// Threads: one operation at a time (a lock); the model's three input arrays are pooled and reused
// by every call. Logs under "VadManager".

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_converter.h"
#include "speech/hub/download_progress.h"
#include "speech/ml/ane_memory_optimizer.h"
#include "speech/vad/vad_segmentation.h"
#include "speech/vad/vad_types.h"

namespace korvane::platform::ml {
class Model;
class FeatureProvider;
}  // namespace korvane::platform::ml

namespace korvane::speech {

struct HubContext;

struct VadStreamResult {
    VadStreamState state;
    std::optional<VadStreamEvent> event;
    float probability = 0;
};

class VadManager {
public:
    // Loads the model from <baseFolder or defaultBaseDirectory()>/Models, fetching it from the
    // hub (`hub`, null: the package's own) when missing; the loader's error when that fails.
    static Result<std::unique_ptr<VadManager>> make(
        VadConfig config, const std::optional<std::filesystem::path>& baseFolder = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* hub = nullptr);
    // Around a model the caller has loaded.
    VadManager(VadConfig config, std::shared_ptr<platform::ml::Model> model);
    ~VadManager();

    // <Application Support>/Tamberlune.
    static Result<std::filesystem::path> defaultBaseDirectory();

    bool isAvailable() const;
    const VadConfig& config() const { return config_; }

    // One chunk with the state `inputState` (none: the initial state).
    Result<VadResult> processChunk(std::span<const float> chunk,
                                   const std::optional<VadState>& inputState = std::nullopt);
    // One result per 4,096 samples, in order; the first error ends the work.
    Result<std::vector<VadResult>> processSamples(std::span<const float> samples);
    // A buffer of any format, converted to 16 kHz mono first.
    Result<std::vector<VadResult>> processBuffer(const PcmBuffer& buffer);
    Result<std::vector<VadResult>> processFile(const std::filesystem::path& file);

    // Speech segments of a recording, in time order.
    Result<std::vector<VadSegment>> segmentSpeech(std::span<const float> samples,
                                                  const VadSegmentationConfig& config = {});
    std::vector<VadSegment> segmentSpeech(std::span<const VadResult> results,
                                          std::int64_t totalSamples,
                                          const VadSegmentationConfig& config = {}) const;
    // The samples of each segment.
    Result<std::vector<std::vector<float>>> segmentSpeechAudio(
        std::span<const float> samples, const VadSegmentationConfig& config = {});
    // One chunk of a stream: the next state, a speech start or end when one happened, and the
    // chunk's probability. A failure leaves the caller's state as it was.
    Result<VadStreamResult> processStreamingChunk(std::span<const float> chunk,
                                                  const VadStreamState& state,
                                                  const VadSegmentationConfig& config = {},
                                                  bool returnSeconds = false,
                                                  int timeResolution = 1);

private:
    explicit VadManager(VadConfig config);

    Result<void> loadModel(const std::optional<std::filesystem::path>& baseFolder,
                           const DownloadProgressHandler& progressHandler, const HubContext* hub);
    Result<VadResult> processChunkLocked(std::span<const float> chunk, const VadState& state);
    Result<std::vector<VadResult>> processSamplesLocked(std::span<const float> samples);
    // The probability and the model's next hidden and cell state.
    Result<std::pair<float, VadState>> runModel(std::span<const float> chunk,
                                                const VadState& state);

    mutable std::mutex mutex_;
    const AppLogger logger_{"VadManager"};
    const VadConfig config_;
    const AudioConverter audioConverter_;
    ANEMemoryOptimizer memoryOptimizer_;
    std::shared_ptr<platform::ml::Model> vadModel_;
};

// The first output among `candidates` holding a multi-array: a feature of exactly that name, else
// the first feature (in the provider's order) whose lower-cased name contains the lower-cased
// candidate, if that one holds a multi-array; none when nothing matches.
std::shared_ptr<platform::ml::MultiArray> firstVadMultiArray(
    const platform::ml::FeatureProvider& outputs, std::span<const std::string_view> candidates);

}  // namespace korvane::speech
