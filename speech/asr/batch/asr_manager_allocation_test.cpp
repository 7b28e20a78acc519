// What a warm recogniser allocates per window: every model array of a window pass (inputs,
// preprocessor and encoder outputs, the decoder's step arrays and the recovery copy of its state)
// comes from a pool once the first windows have run, and the model calls make no result objects,
// so only a few heap allocations per window remain. And what it does when an allocation fails:
// the recognition fails with an error, the process goes on.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/ml/multi_array.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/ml/ane_memory_utils.h"

// Every heap allocation of this test binary (built on its own for that reason) is counted: its
// operator new is replaced by one that counts and takes its memory from malloc (which the
// sanitizers still watch). A test may make one chosen allocation fail.
namespace {
std::atomic<long> heapAllocations{0};
// The index (in heapAllocations' count) of the allocation that fails; -1 for none.
std::atomic<long> failingAllocation{-1};

void* countedAllocation(std::size_t size) noexcept {
    const long index = heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (index == failingAllocation.load(std::memory_order_relaxed))
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = countedAllocation(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = countedAllocation(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using testing::RecogniserTest;
using testing::TinyEncoderBehaviour;
using testing::TinyEncoderCall;
using testing::TinyParakeetOptions;
using testing::tinySpeech;

std::atomic<int> arraysMade{0};

bool countArray(std::size_t) {
    ++arraysMade;
    return true;
}

// Counts the model arrays made while it lives.
class ArrayCount {
public:
    ArrayCount() {
        arraysMade = 0;
        ml::internal::setAllocationHookForTest(&countArray);
    }
    ~ArrayCount() { ml::internal::setAllocationHookForTest(nullptr); }
    ArrayCount(const ArrayCount&) = delete;
    ArrayCount& operator=(const ArrayCount&) = delete;
    int made() const { return arraysMade.load(); }
};

class AsrManagerSteadyState : public RecogniserTest {};

TEST_F(AsrManagerSteadyState, WarmWindowsAllocateNoModelArrays) {
    struct Case {
        const char* label;
        AsrModelVersion version;
        // Full-window speech, or 2.5 s that the first pass loses and the encoderFull retry
        // recovers (the road with the recovery copy of the decoder state).
        bool recovered;
        const char* text;
        // Heap allocations per warm window. What remains: the preprocessor input's dictionary
        // (three), the hypothesis lists the decoder hands back (four), the window's result (its
        // text and token timings) and the decoder's debug log lines. The retry runs a second pass.
        long heapLimit;
    };
    const Case cases[] = {
        {"v3, one pass", AsrModelVersion::v3, false, "hello world. good", 14},
        {"v3, recovered by a retry", AsrModelVersion::v3, true, "hello world", 25},
        {"v2", AsrModelVersion::v2, false, "hello world. good", 14},
        {"fused encoder, one decoder layer", AsrModelVersion::tdtCtc110m, false,
         "hello world. good", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TinyParakeetOptions options;
        options.version = c.version;
        if (c.recovered) {
            // The encoderFull pass is the one told every mel frame.
            options.behaviour = [](const TinyEncoderCall& call) {
                return call.melLength == call.melFrames ? TinyEncoderBehaviour{2, 0.8f}
                                                        : TinyEncoderBehaviour{0, 0.9f};
            };
        }
        const auto bundle = makeBundle(std::move(options));
        auto manager = makeManager(bundle.models());
        background_.runAll();
        std::vector<float> samples =
            c.recovered ? tinySpeech({12, 13}, 10, 5, 2) : tinySpeech({12, 13, 14, 20});
        samples.resize(c.recovered ? 40000 : 240000, 0.0f);
        const int layers = decoderLayers(c.version);

        for (int warm = 0; warm < 2; ++warm) {
            auto state = freshState(layers);
            const auto result = manager->transcribe(samples, state);
            ASSERT_TRUE(result.ok()) << result.error().message;
            EXPECT_EQ(result->text, c.text);
        }
        auto state = freshState(layers);
        std::vector<std::string> texts;
        texts.reserve(3);
        {
            const ArrayCount count;
            const long heapBefore = heapAllocations.load();
            for (int window = 0; window < 3; ++window) {
                state.lastToken.reset();
                state.predictorOutput.reset();
                const auto result = manager->transcribe(samples, state);
                ASSERT_TRUE(result.ok()) << result.error().message;
                texts.push_back(result->text);
            }
            const long heapPerWindow = (heapAllocations.load() - heapBefore) / 3;
            EXPECT_EQ(count.made(), 0) << "model arrays made by three warm windows";
            EXPECT_LE(heapPerWindow, c.heapLimit) << "heap allocations per warm window";
        }
        EXPECT_EQ(texts, std::vector<std::string>(3, c.text));
        // The shared pool got back everything it lent.
        EXPECT_EQ(cache_.pooledCount({1, 240000}, ml::MultiArrayDataType::Float32), 5u);
        EXPECT_EQ(cache_.pooledCount({1}, ml::MultiArrayDataType::Int32), 5u);
        EXPECT_EQ(cache_.pooledCount({2, 1, 640}, ml::MultiArrayDataType::Float32), 5u);
        EXPECT_EQ(cache_.keyCount(), 3u) << "the window's output arrays stay off the shared pool";
        manager.reset();
        cache_.clear();
    }
}

// Failing the k-th heap allocation of a recognition, for every k (every few for the long road): the
// recognition gives an error or its result, never ends the process, and the recogniser works as
// before afterwards. Covers the one-window road and the chunked road on the worker pool.
TEST_F(AsrManagerSteadyState, AFailedAllocationFailsTheRecognitionNotTheProcess) {
    struct Case {
        const char* label;
        std::vector<float> samples;
        const char* text;
        // At most this many allocations are failed in turn, spread over the recognition.
        long attempts;
    };
    std::vector<float> window = tinySpeech({12, 13, 14, 20});
    window.resize(240000, 0.0f);
    std::vector<float> longAudio = tinySpeech({30, 31, 32, 33}, 3, 60, 2);
    longAudio.resize(16000 * 25, 0.0f);
    const Case cases[] = {
        {"one window", window, "hello world. good", 100000},
        {"chunked on workers", longAudio, "one two three four", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto bundle = makeBundle();
        auto manager = makeManager(bundle.models());
        background_.runAll();
        // The allocations counted are the recognition's alone: the state is made before.
        const auto recognise = [&](long failing) {
            auto state = freshState();
            const long start = heapAllocations.load();
            failingAllocation = failing < 0 ? -1 : start + failing;
            auto result = manager->transcribe(c.samples, state);
            failingAllocation = -1;
            return std::make_pair(std::move(result), heapAllocations.load() - start);
        };
        auto [first, count] = recognise(-1);
        ASSERT_EQ(first.valueOr(ASRResult{}).text, c.text);
        const long stride = std::max<long>(1, count / c.attempts);
        int failed = 0;
        for (long k = 0; k < count; k += stride) {
            const auto result = recognise(k).first;
            if (!result) {
                ++failed;
                EXPECT_FALSE(result.error().message.empty());
            } else {
                EXPECT_EQ(result->text, c.text) << "allocation " << k << " failed unseen";
            }
        }
        EXPECT_GT(failed, 0) << "out of " << count << " allocations";
        EXPECT_EQ(recognise(-1).first.valueOr(ASRResult{}).text, c.text) << "after the failures";
        background_.runAll();
    }
}

// A decoder state whose arrays cannot be had fails the chunk, and with it the recognition, with
// the allocation's error and the fault line; the process goes on.
TEST_F(AsrManagerSteadyState, ADecoderStateThatCannotBeAllocatedFailsTheRecognition) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    background_.runAll();
    std::vector<float> longAudio = tinySpeech({30, 31}, 3, 60, 2);
    longAudio.resize(16000 * 25, 0.0f);
    testing::LogCapture log("TDT");
    auto state = freshState();
    // The [2, 1, 640] float32 recurrent arrays of a fresh state.
    ml::internal::setAllocationHookForTest([](std::size_t bytes) { return bytes != 2 * 640 * 4; });
    const auto result = manager->transcribe(longAudio, state);
    ml::internal::setAllocationHookForTest(nullptr);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(ANEMemoryError::matches(result.error(), ANEMemoryError::Kind::allocationFailed))
        << result.error().code;
    bool logged = false;
    for (const auto& line : log.lines())
        logged |= line.level == LogLevel::Fault &&
                  line.message.starts_with("Failed to allocate decoder state: ");
    EXPECT_TRUE(logged);
    background_.runAll();
}

}  // namespace
}  // namespace korvane::speech
