#pragma once

// The state the multilingual streaming manager keeps, grouped by role: the loaded models and what
// is made for each of them at load (prediction options with output backings, reusable step
// arrays), the stream's language and what it decoded, the encoder's memory from chunk to chunk,
// the prediction network's memory, the statistics, and the bookkeeping of the blank-span
// tracker. Plain aggregates; the manager owns them and uses them under its lock.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ml/model.h"
#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/prediction_options.h"
#include "speech/asr/asr_result.h"

namespace korvane::speech {

// The models of one model folder. Loaded models are immutable and may serve several managers.
struct NemotronModels {
    std::shared_ptr<platform::ml::Model> encoder;
    // Prediction network with recurrent states h and c.
    std::shared_ptr<platform::ml::Model> decoder;
    std::shared_ptr<platform::ml::Model> joint;
    // Prediction and joint network in one model (logits out): the merged path.
    std::shared_ptr<platform::ml::Model> decoderJoint;
    // Prediction network, joint and arg-max in one model: the triple-fusion path.
    std::shared_ptr<platform::ml::Model> decoderJointArgmax;
    // Fused prediction and joint network fed by projected encoder frames: the B3+B1 path.
    std::shared_ptr<platform::ml::Model> decoderJointNoEncProj;
    // The joint scoring K projected frames at once: the speculative blank path.
    std::shared_ptr<platform::ml::Model> jointNoEncProjBatched;
};

// Options of each model's predictions; an absent one means fresh default options.
struct NemotronPredictionOptions {
    std::optional<platform::ml::PredictionOptions> encoder;
    std::optional<platform::ml::PredictionOptions> decoder;
    std::optional<platform::ml::PredictionOptions> joint;
    std::optional<platform::ml::PredictionOptions> decoderJoint;
    std::optional<platform::ml::PredictionOptions> decoderJointArgmax;
    std::optional<platform::ml::PredictionOptions> decoderJointNoEncProj;
    std::optional<platform::ml::PredictionOptions> jointNoEncProjBatched;
};

// Inputs of one decode step, reused from step to step.
struct NemotronStepBuffers {
    // [1, encoderDim, 1] Float32: one encoder frame.
    std::shared_ptr<platform::ml::MultiArray> encoderStepBuf;
    // [1, 1, 640] Float32: one projected encoder frame.
    std::shared_ptr<platform::ml::MultiArray> encoderProjStepBuf;
    // [1, 1] Int32: the previous token.
    std::shared_ptr<platform::ml::MultiArray> tokenInputBuf;
    // [1] Int32 holding 1.
    std::shared_ptr<platform::ml::MultiArray> tokenLenBuf;
    // [1, K, 640] Float32: the batched joint's window.
    std::shared_ptr<platform::ml::MultiArray> encProjBatchReusable;
};

// The encoder's memory, carried from chunk to chunk.
struct NemotronEncoderMemory {
    std::shared_ptr<platform::ml::MultiArray> cacheChannel;
    std::shared_ptr<platform::ml::MultiArray> cacheTime;
    std::shared_ptr<platform::ml::MultiArray> cacheLen;
    // The model state of an encoder that keeps its caches inside the model.
    std::shared_ptr<platform::ml::ModelState> encoderState;
    // The last mel frames of the previous chunk, put ahead of the next chunk's features.
    std::shared_ptr<platform::ml::MultiArray> melCache;
    // The next chunk's encoder output and projection, computed while this chunk decoded.
    std::shared_ptr<platform::ml::MultiArray> prefetchedEncoded;
    std::shared_ptr<platform::ml::MultiArray> prefetchedEncoderProj;
};

// The prediction network's memory.
struct NemotronDecoderMemory {
    // Float32 [decoderLayers, 1, decoderHidden].
    std::shared_ptr<platform::ml::MultiArray> hState;
    std::shared_ptr<platform::ml::MultiArray> cState;
    // The last token fed to the prediction network; the blank at the start of a stream.
    std::int32_t lastToken = 0;
};

// The stream's language: the prompt id the encoder gets with every chunk, the language chosen
// for it (none: any), whether that language's tag is fed to the prediction network ahead of the
// first chunk, and the first language the stream decoded.
struct NemotronLanguageState {
    std::int32_t promptId = 101;
    std::optional<std::string> code;
    bool useForcedPrefix = false;
    std::optional<std::string> firstDetected;
};

// What the stream decoded: the current utterance's token ids (language tags included) and one
// timing per other token, both emptied by each finish; and the encoder frames and chunks decoded
// since the last reset.
struct NemotronDecodedStream {
    std::vector<std::int64_t> tokenIds;
    std::vector<TokenTiming> tokenTimings;
    std::int64_t absoluteFrameBase = 0;
    std::int64_t processedChunks = 0;
};

// Readable figures; they add up over the manager's life (the two rescue counts start again with
// every state reset).
struct NemotronStatistics {
    std::uint64_t prepNanos = 0;
    std::uint64_t encNanos = 0;
    std::uint64_t decNanos = 0;
    std::int64_t chunkCount = 0;
    std::int64_t vadSkipCount = 0;
    std::int64_t specWindowsTotal = 0;
    std::int64_t specWindowsAllBlank = 0;
    std::int64_t specWindowsHitNonBlank = 0;
    std::int64_t detectedBlankSpanCount = 0;
    std::int64_t blankRescueCount = 0;
};

// The blank-span tracker: a run of loud 80 ms windows that may hold speech the decoder missed.
struct BlankSpanTracker {
    // Encoder frame at which the next tracked chunk starts.
    std::int64_t rescueFrameCursor = 0;
    bool rescueSpanOpen = false;
    std::int64_t rescueSpanStartFrame = 0;
    std::int64_t rescueSpanLastSpeechFrame = 0;
    std::int64_t rescueSpanSpeechWindows = 0;
    // Whole windows of quiet audio put in front of the span (0 to 3).
    std::int64_t rescueSpanPreRollFrames = 0;
    std::int64_t rescueSilentWindowRun = 0;
    std::vector<float> rescueSpanAudio;
    bool rescueSpanOverflowed = false;
    // The latest quiet audio while no span is open, at most three windows.
    std::vector<float> rescuePreRollTail;
    // A second pass runs; tracking is off meanwhile.
    bool inBlankRescue = false;
};

}  // namespace korvane::speech
