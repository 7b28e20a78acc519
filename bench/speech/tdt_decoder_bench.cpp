// The token-and-duration decoder's own cost, apart from the encoder: greedy decoding of one
// 15-second window (187 encoder frames) with the tiny stand-in prediction and joint networks,
// the decoder and its array pool warm. Reports decoder steps (joint-network decisions) per second
// and what a warm decode allocates per step: heap allocations and model arrays.

#include <benchmark/benchmark.h>

#include <atomic>

#include "bench/testing/allocation_counter.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/decode/tdt_decoder_v3.h"
#include "speech/asr/testing/tiny_transducer.h"

namespace {

namespace ml = korvane::platform::ml;
using namespace korvane::speech;

std::atomic<long> arrayAllocations{0};

bool countArray(std::size_t) {
    arrayAllocations.fetch_add(1, std::memory_order_relaxed);
    return true;
}

// 187 frames: a word of two tokens every fifth frame, blanks between (the blank runs are what the
// decoder spends most steps on).
std::vector<testing::TinyFrame> windowFrames() {
    std::vector<testing::TinyFrame> frames(187);
    for (std::size_t f = 0; f < frames.size(); f += 5)
        frames[f].tokens = {{static_cast<std::int64_t>(100 + f), 0},
                            {static_cast<std::int64_t>(400 + f), 1}};
    return frames;
}

void BM_GreedyDecodeWindow(benchmark::State& state, testing::TinyTopK topK) {
    const bool languageHint = topK != testing::TinyTopK::none;
    korvane::platform::testing::TempFolder folder;
    testing::TinyTransducerOptions options;
    options.topK = topK;
    auto transducer = testing::TinyTransducer::create(folder.path(), options);
    if (!transducer) {
        state.SkipWithError(transducer.error().message.c_str());
        return;
    }
    auto encoder = testing::makeTinyEncoderOutput(windowFrames(), options.encoderHiddenSize);
    if (!encoder) {
        state.SkipWithError(encoder.error().message.c_str());
        return;
    }
    const std::shared_ptr<const ml::MultiArray> encoderOutput = *encoder;
    std::map<std::int64_t, std::string> vocabulary;
    for (std::int64_t id = 100; id < 600; ++id)
        vocabulary[id] = id % 2 ? "\u2581word" : "s";
    MLArrayCache pool(20);
    TdtDecoderV3 decoder(ASRConfig::defaultConfig(), &pool);
    TdtDecodeOptions decodeOptions;
    decodeOptions.isLastChunk = true;
    if (languageHint) {
        decodeOptions.language = Language::english;
        decodeOptions.vocabulary = &vocabulary;
    }
    auto decoderState = TdtDecoderState::make(2).value();
    const auto decode = [&] {
        decoderState.lastToken.reset();
        decoderState.predictorOutput.reset();
        decoderState.timeJump.reset();
        return decoder.greedyDecode(encoderOutput, 187, 187, *transducer->decoder(),
                                    *transducer->joint(), decoderState, decodeOptions);
    };
    // Warm-up: the pool, the decoder's backings and the hypothesis lists' first sizes.
    for (int i = 0; i < 3; ++i)
        (void)decode();

    long heap = 0;
    long steps = 0;
    std::size_t tokens = 0;
    arrayAllocations = 0;
    ml::internal::setAllocationHookForTest(&countArray);
    for (auto _ : state) {
        const int jointBefore = transducer->jointCalls();
        const long heapBefore = korvane::bench::heapAllocations();
        auto hypothesis = decode();
        heap += korvane::bench::heapAllocations() - heapBefore;
        steps += transducer->jointCalls() - jointBefore;
        if (!hypothesis) {
            state.SkipWithError(hypothesis.error().message.c_str());
            break;
        }
        tokens = hypothesis->ySequence.size();
        benchmark::DoNotOptimize(hypothesis->ySequence.data());
    }
    ml::internal::setAllocationHookForTest(nullptr);
    const auto stepCount = static_cast<double>(std::max<long>(steps, 1));
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["steps/decode"] =
        static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["heap allocs/step"] = static_cast<double>(heap) / stepCount;
    state.counters["array allocs/step"] = static_cast<double>(arrayAllocations) / stepCount;
}
// No language hint: no top-K lists are read.
BENCHMARK_CAPTURE(BM_GreedyDecodeWindow, no_hint, testing::TinyTopK::none)
    ->Unit(benchmark::kMicrosecond);
// A hint with top-K lists of a fixed K, as the shipped joint declares them: written into the
// decode's pooled arrays.
BENCHMARK_CAPTURE(BM_GreedyDecodeWindow, language_hint, testing::TinyTopK::fixedPair)
    ->Unit(benchmark::kMicrosecond);
// A hint with lists whose length the joint chooses per call: they cannot be backed, so the model
// returns new arrays every step.
BENCHMARK_CAPTURE(BM_GreedyDecodeWindow, language_hint_returned_lists, testing::TinyTopK::pair)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
