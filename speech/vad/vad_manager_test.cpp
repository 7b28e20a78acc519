#include "speech/vad/vad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numeric>

#include "core/files/atomic_file.h"
#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/models/model_names.h"
#include "speech/models/repo.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/vad/testing/tiny_vad_model.h"
#include "speech/vad/vad_error.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

class VadManagerTest : public ::testing::Test {
protected:
    // A detector around the tiny model written with `options`.
    std::unique_ptr<VadManager> detector(const testing::TinyVadModelOptions& options = {},
                                         VadConfig config = {}) {
        const fs::path folder = folder_.path() / ("model" + std::to_string(++models_));
        testing::writeTinyVadModel(folder, options);
        auto model = platform::ml::Model::load(folder / ModelNames::VAD::modelFile);
        EXPECT_TRUE(model) << (model ? "" : model.error().message);
        return std::make_unique<VadManager>(config, model ? *model : nullptr);
    }

    // The tiny model is a program the model runtime executes.
    testing::MilRuntimeScope runtime_;
    platform::testing::TempFolder folder_;
    int models_ = 0;
};

// A ramp, so that every sample of a chunk is told apart from its neighbours.
std::vector<float> ramp(std::size_t count, float scale = 1e-4f) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = scale * static_cast<float>(i % 997 + 1);
    return samples;
}

TEST_F(VadManagerTest, AChunkIsCutOrExtendedToOneChunkAndItsTailBecomesTheNextContext) {
    struct Case {
        const char* name;
        std::size_t samples;
    };
    const Case cases[] = {{"exactly one chunk", 4096},
                          {"longer: its first 4,096", 5000},
                          {"shorter: the last sample repeated", 1000},
                          {"empty: zeros", 0}};
    auto vad = detector();
    VadState given;
    std::iota(given.context.begin(), given.context.end(), 1.0f);
    given.hiddenState.fill(5.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> chunk = ramp(c.samples);
        std::vector<float> prepared(4096, chunk.empty() ? 0.0f : chunk.back());
        std::copy_n(chunk.begin(), std::min<std::size_t>(chunk.size(), 4096), prepared.begin());

        auto result = vad->processChunk(chunk, given);
        ASSERT_TRUE(result) << result.error().message;
        EXPECT_NEAR(result->probability, testing::tinyVadProbability(prepared.data()), 1e-4);
        EXPECT_TRUE(std::equal(result->outputState.context.begin(),
                               result->outputState.context.end(), prepared.end() - 64));
        // The model saw the given context, then the prepared chunk, and the given hidden state.
        const auto& seen = result->outputState.cellState;
        EXPECT_TRUE(std::equal(seen.begin(), seen.begin() + 64, given.context.begin()));
        EXPECT_TRUE(std::equal(seen.begin() + 64, seen.end(), prepared.begin()));
        EXPECT_EQ(result->outputState.hiddenState[127], 6.0f);
    }
}

TEST_F(VadManagerTest, ARecordingRunsChunkAfterChunkWithTheStateCarried) {
    auto vad = detector();
    const std::vector<float> samples = ramp(10000);
    auto results = vad->processSamples(samples);
    ASSERT_TRUE(results) << results.error().message;
    ASSERT_EQ(results->size(), 3u);
    for (std::size_t i = 0; i < results->size(); ++i) {
        SCOPED_TRACE(i);
        const VadState& state = (*results)[i].outputState;
        EXPECT_EQ(state.hiddenState[0], static_cast<float>(i + 1));
        // The context the model saw: zeros first, then the last 64 samples of the chunk before.
        const auto& seen = state.cellState;
        if (i == 0) {
            EXPECT_TRUE(
                std::all_of(seen.begin(), seen.begin() + 64, [](float v) { return v == 0; }));
        } else {
            EXPECT_TRUE(std::equal(seen.begin(), seen.begin() + 64,
                                   samples.begin() + static_cast<std::ptrdiff_t>(4096 * i - 64)));
        }
    }
    // The short last chunk is extended by its last sample.
    std::vector<float> last(samples.begin() + 8192, samples.end());
    last.resize(4096, samples.back());
    EXPECT_NEAR(results->back().probability, testing::tinyVadProbability(last.data()), 1e-4);

    auto none = vad->processSamples({});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // A buffer at another rate and with two channels is converted first: 0.5 s at 48 kHz.
    auto buffer = PcmBuffer::fromChannels(48000, {ramp(24000), ramp(24000)});
    ASSERT_TRUE(buffer);
    auto converted = vad->processBuffer(*buffer);
    ASSERT_TRUE(converted) << converted.error().message;
    EXPECT_EQ(converted->size(), 2u);
}

TEST_F(VadManagerTest, AProbabilityAtTheThresholdIsVoiceActive) {
    const std::vector<float> chunk = ramp(4096, 1e-5f);
    auto probe = detector()->processChunk(chunk);
    ASSERT_TRUE(probe);
    for (const float threshold : {probe->probability, std::nextafter(probe->probability, 2.0f)}) {
        VadConfig config;
        config.defaultThreshold = threshold;
        auto result = detector({}, config)->processChunk(chunk);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->isVoiceActive, threshold == probe->probability);
    }
}

TEST_F(VadManagerTest, FailuresAreTheDetectorsOwnAndLeaveNoResult) {
    korvane::testing::LogCapture logs("VadManager");
    VadManager bare({}, nullptr);
    EXPECT_FALSE(bare.isAvailable());
    auto unloaded = bare.processChunk(ramp(4096));
    ASSERT_FALSE(unloaded);
    EXPECT_EQ(unloaded.error(), VadError::notInitialized().toError());
    EXPECT_EQ(unloaded.error().message, "VAD system not initialized");

    testing::TinyVadModelOptions noCell;
    noCell.cellStateOutput = false;
    auto missing = detector(noCell)->processSamples(ramp(9000));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "Model processing failed: No new cell state output");
    const auto messages = logs.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "No new cell state output found"),
              messages.end());

    std::vector<float> broken = ramp(4096);
    broken[100] = std::numeric_limits<float>::quiet_NaN();
    auto refused = detector()->processChunk(broken);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(VadError::matches(refused.error(), VadError::Kind::modelProcessingFailed));

    // A probability output named otherwise but containing the name is still found.
    testing::TinyVadModelOptions renamed;
    renamed.probabilityName = "Silero_VAD_Output_0";
    auto found = detector(renamed)->processChunk(ramp(4096));
    ASSERT_TRUE(found) << found.error().message;
    EXPECT_GT(found->probability, 0.0f);
}

TEST_F(VadManagerTest, TheModelIsFetchedIntoTheBaseFolderOnceAndLoaded) {
    testing::SimSpeechEnvironment environment;
    testing::LoopbackHub hub;
    const fs::path published = folder_.path() / "published";
    testing::writeTinyVadModel(published);
    for (const auto& entry : fs::recursive_directory_iterator(published)) {
        if (entry.is_regular_file())
            hub.put(repositoryId(Repo::vad),
                    entry.path().lexically_relative(published).generic_string(),
                    readFile(entry.path()).value());
    }
    korvane::testing::LogCapture logs("VadManager");
    const fs::path base = folder_.path() / "base";
    auto vad = VadManager::make({}, base, {}, &hub.context());
    ASSERT_TRUE(vad) << vad.error().message;
    EXPECT_TRUE((*vad)->isAvailable());
    EXPECT_TRUE(fs::exists(base / "Models" / "silero-vad" / ModelNames::VAD::modelFile));
    const auto messages = logs.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "VAD model loaded successfully"),
              messages.end());
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
        return m.starts_with("VAD system initialized in ") && m.ends_with("s");
    }));
    const int fetched = hub.totalFileRequests();
    ASSERT_TRUE(VadManager::make({}, base, {}, &hub.context()));
    EXPECT_EQ(hub.totalFileRequests(), fetched);

    // Nothing to fetch: the loader's error, and no detector.
    testing::LoopbackHub empty;
    EXPECT_FALSE(VadManager::make({}, folder_.path() / "other", {}, &empty.context()));
    EXPECT_EQ(*VadManager::defaultBaseDirectory(), environment.paths().dataHome() / "Tamberlune");
}

// Spoken words between silences, through the model runtime: segmentation finds the speech, and the
// streaming decision starts and ends it at the same places.
TEST_F(VadManagerTest, SpeechBetweenSilencesIsOneSegmentAndOneStreamedStartAndEnd) {
    const std::vector<float> speech =
        platform::testing::espeakSpeech("The quick brown fox jumps over the lazy dog.", 1.0, 1.5);
    const auto first =
        std::find_if(speech.begin(), speech.end(), [](float v) { return std::abs(v) > 1e-3f; });
    const auto last =
        std::find_if(speech.rbegin(), speech.rend(), [](float v) { return std::abs(v) > 1e-3f; });
    ASSERT_NE(first, speech.end());
    const double voiceStart = static_cast<double>(first - speech.begin()) / 16000.0;
    const double voiceEnd = static_cast<double>(speech.rend() - last) / 16000.0;

    auto vad = detector();
    auto segments = vad->segmentSpeech(speech);
    ASSERT_TRUE(segments) << segments.error().message;
    ASSERT_EQ(segments->size(), 1u);
    const VadSegment segment = segments->front();
    // Chunks are 256 ms; padding is 100 ms.
    EXPECT_LE(segment.startTime, voiceStart);
    EXPECT_GT(segment.startTime, voiceStart - 0.4);
    EXPECT_GE(segment.endTime, voiceEnd - 0.3);
    EXPECT_LT(segment.endTime, voiceEnd + 0.4);
    auto audio = vad->segmentSpeechAudio(speech);
    ASSERT_TRUE(audio);
    ASSERT_EQ(audio->size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(audio->front().size()), segment.sampleCount());

    std::vector<VadStreamEvent> events;
    VadStreamState state;
    for (std::size_t start = 0; start < speech.size(); start += 4096) {
        const std::span<const float> chunk(speech.data() + start,
                                           std::min<std::size_t>(4096, speech.size() - start));
        auto step = vad->processStreamingChunk(chunk, state, {}, true, 2);
        ASSERT_TRUE(step) << step.error().message;
        if (step->event)
            events.push_back(*step->event);
        state = step->state;
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].isStart());
    EXPECT_FALSE(events[1].isStart());
    EXPECT_EQ(events[0].sampleIndex, segment.startSample());
    EXPECT_NEAR(*events[0].time, segment.startTime, 0.005);
    EXPECT_NEAR(static_cast<double>(events[1].sampleIndex),
                static_cast<double>(segment.endSample()), 1.0);
    EXPECT_EQ(state.processedSamples, static_cast<std::int64_t>(speech.size()));
}

}  // namespace
}  // namespace korvane::speech
