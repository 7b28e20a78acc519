// The Nemotron 3 diarizer over tiny models the runtime executes: two espeak-ng voices taking turns,
// streamed in pieces and as a whole recording on both graphs, the stream's frame accounting, the
// speech mask, the segment rule, and a failing chunk that loses nothing before it.

#include "speech/diarization/nemotron3/nemotron3_diarizer.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/nemotron3/nemotron3_error.h"
#include "speech/diarization/nemotron3/testing/tiny_nemotron3_models.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

std::int64_t nemotronStreamFrames(std::size_t samples) {
    return (static_cast<std::int64_t>(samples) + 112) / 160 + 1;
}

struct NemotronCollected {
    std::vector<float> probabilities;
    std::int64_t frames = 0;
    void add(const std::vector<Nemotron3ChunkResult>& results) {
        for (const auto& result : results) {
            EXPECT_EQ(result.numSpeakers, 8);
            EXPECT_EQ(result.probabilities.size(), static_cast<std::size_t>(result.frameCount * 8));
            probabilities.insert(probabilities.end(), result.probabilities.begin(), result.probabilities.end());
            frames += result.frameCount;
        }
    }
};

// Streams `samples` in pieces of `piece`, then finishes.
NemotronCollected streamNemotron(Nemotron3Diarizer& diarizer, std::span<const float> samples, std::size_t piece) {
    NemotronCollected collected;
    for (std::size_t at = 0; at < samples.size(); at += piece) {
        EXPECT_TRUE(diarizer.addAudio(samples.subspan(at, std::min(piece, samples.size() - at))));
        auto results = diarizer.process();
        EXPECT_TRUE(results) << results.error().message;
        if (results)
            collected.add(*results);
    }
    auto rest = diarizer.finish();
    EXPECT_TRUE(rest) << rest.error().message;
    if (rest)
        collected.add(*rest);
    return collected;
}

DERResult nemotronConversationError(std::span<const float> probabilities, std::int64_t frames) {
    auto segments = Nemotron3Diarizer::segments(probabilities, frames, 8, 0.5f, 0.01f, 0.1f);
    EXPECT_TRUE(segments);
    std::vector<DERSpeakerSegment> hypothesis;
    for (const auto& segment : *segments)
        hypothesis.push_back({std::to_string(segment.speakerIndex), segment.startSeconds, segment.endSeconds});
    auto der = DiarizationDER::compute(testing::twoVoiceConversation().turns, hypothesis, 0.01, 0.25);
    EXPECT_TRUE(der);
    return der ? *der : DERResult{};
}

class Nemotron3DiarizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        for (const char* variant : {"fast32", "fast32-split"}) {
            const auto config = *Nemotron3Config::variant(variant);
            testing::writeTinyNemotron3Installation(folder_->path() / variant, config);
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    std::shared_ptr<Nemotron3Models> models(const char* variant) {
        auto loaded = Nemotron3Models::load(*Nemotron3Config::variant(variant), folder_->path() / variant,
                                            ml::ComputeUnits::cpuOnly);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? *loaded : nullptr;
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
};

platform::testing::TempFolder* Nemotron3DiarizerTest::folder_ = nullptr;

TEST_F(Nemotron3DiarizerTest, TwoVoicesStreamedInPiecesBecomeTwoSlots) {
    const auto& conversation = testing::twoVoiceConversation();
    auto record = models("fast32");
    ASSERT_TRUE(record);
    Nemotron3Diarizer diarizer(record->config(), record);
    const auto collected = streamNemotron(diarizer, conversation.samples, 7000);
    EXPECT_EQ(collected.frames, nemotronStreamFrames(conversation.samples.size()));
    EXPECT_EQ(diarizer.streamedFrameCount(), collected.frames);
    const auto der = nemotronConversationError(collected.probabilities, collected.frames);
    EXPECT_LT(der.der, 0.15) << "miss " << der.miss << " false alarm " << der.falseAlarm << " confusion "
                             << der.confusion;
    EXPECT_EQ(der.mapping, (std::map<std::string, std::string>{{"0", "A"}, {"1", "B"}}));
}

TEST_F(Nemotron3DiarizerTest, AWholeRecordingMatchesTheStreamOnEitherGraph) {
    const auto& conversation = testing::twoVoiceConversation();
    for (const char* variant : {"fast32", "fast32-split"}) {
        SCOPED_TRACE(variant);
        auto record = models(variant);
        ASSERT_TRUE(record);
        Nemotron3Diarizer diarizer(record->config(), record);
        auto whole = diarizer.processComplete(conversation.samples);
        ASSERT_TRUE(whole) << whole.error().message;
        EXPECT_EQ(whole->frameCount, nemotronStreamFrames(conversation.samples.size()));
        const auto& profile = diarizer.lastProfile();
        EXPECT_GT(profile.chunkCount, 5);
        EXPECT_EQ(profile.skippedChunks, 0);
        EXPECT_GT(profile.totalSeconds, 0);
        EXPECT_GE(profile.totalSeconds, profile.inferenceSeconds);
        const auto der = nemotronConversationError(whole->values, whole->frameCount);
        EXPECT_LT(der.der, 0.15) << "miss " << der.miss << " false alarm " << der.falseAlarm << " confusion "
                                 << der.confusion;

        diarizer.reset();
        const auto streamed = streamNemotron(diarizer, conversation.samples, 5000);
        ASSERT_EQ(streamed.frames, whole->frameCount);
        float largest = 0;
        for (std::size_t i = 0; i < streamed.probabilities.size(); ++i)
            largest = std::max(largest, std::abs(streamed.probabilities[i] - whole->values[i]));
        EXPECT_LT(largest, 1e-3f);
    }
}

TEST_F(Nemotron3DiarizerTest, TheFirstChunkWaitsForItsRightContext) {
    auto record = models("fast32");
    ASSERT_TRUE(record);
    Nemotron3Diarizer diarizer(record->config(), record);
    const std::span<const float> samples(testing::twoVoiceConversation().samples);
    ASSERT_TRUE(diarizer.addAudio(samples.first(46175)));
    auto early = diarizer.process();
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->empty());
    ASSERT_TRUE(diarizer.addAudio(samples.subspan(46175, 1)));
    auto first = diarizer.process();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0].frameCount, 256);
    EXPECT_EQ(diarizer.streamedFrameCount(), 256);

    auto rest = diarizer.finish();
    ASSERT_TRUE(rest);
    EXPECT_EQ(diarizer.streamedFrameCount(), nemotronStreamFrames(46176));
    auto again = diarizer.finish();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
    // A finished streamNemotron takes no audio until it is reset.
    auto refused = diarizer.addAudio(samples.first(16000));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(Nemotron3Error::matches(refused.error(), Nemotron3Error::Kind::invalidState));
    auto nothing = diarizer.process();
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->empty());
    EXPECT_EQ(diarizer.streamedFrameCount(), nemotronStreamFrames(46176));

    diarizer.reset();
    EXPECT_EQ(diarizer.streamedFrameCount(), 0);
    auto empty = diarizer.finish();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(Nemotron3DiarizerTest, AResetStreamRepeatsItselfAndAFreshDiarizer) {
    const std::span<const float> samples = std::span<const float>(testing::twoVoiceConversation().samples).first(90000);
    auto record = models("fast32");
    ASSERT_TRUE(record);
    Nemotron3Diarizer diarizer(record->config(), record);
    const auto first = streamNemotron(diarizer, samples, 9000);
    // A chunk given directly goes through the state but is not counted as streamed.
    auto direct = diarizer.processChunk(std::vector<float>(288 * 128, -5.0f), 288, 0, 32);
    ASSERT_TRUE(direct) << direct.error().message;
    EXPECT_EQ(direct->frameCount, 256);
    EXPECT_EQ(diarizer.streamedFrameCount(), nemotronStreamFrames(samples.size()));

    diarizer.reset();
    const auto second = streamNemotron(diarizer, samples, 4000);
    Nemotron3Diarizer fresh(record->config(), record);
    const auto third = streamNemotron(fresh, samples, 9000);
    EXPECT_EQ(first.probabilities, second.probabilities);
    EXPECT_EQ(first.probabilities, third.probabilities);
    EXPECT_EQ(first.frames, nemotronStreamFrames(samples.size()));
}

TEST_F(Nemotron3DiarizerTest, TheSpeechMaskSkipsSilentChunks) {
    const auto& samples = testing::twoVoiceConversation().samples;
    auto record = models("fast32");
    ASSERT_TRUE(record);
    Nemotron3Diarizer diarizer(record->config(), record);
    const std::int64_t frames = nemotronStreamFrames(samples.size());
    const std::int64_t chunks = (frames + 255) / 256;

    auto silent = diarizer.processComplete(samples, std::vector<bool>(static_cast<std::size_t>(frames), false));
    ASSERT_TRUE(silent) << silent.error().message;
    EXPECT_EQ(silent->frameCount, frames);
    EXPECT_TRUE(std::all_of(silent->values.begin(), silent->values.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(diarizer.lastProfile().chunkCount, 0);
    EXPECT_EQ(diarizer.lastProfile().skippedChunks, chunks);
    EXPECT_EQ(diarizer.state().fifoLength, 0);

    // Speech in the first chunk's core only: the chunks past the mask's end are skipped.
    std::vector<bool> firstChunk(200, false);
    firstChunk[150] = true;
    auto partial = diarizer.processComplete(samples, firstChunk);
    ASSERT_TRUE(partial);
    EXPECT_EQ(diarizer.lastProfile().chunkCount, 1);
    EXPECT_EQ(diarizer.lastProfile().skippedChunks, chunks - 1);
    EXPECT_EQ(partial->frameCount, frames);
    auto whole = diarizer.processComplete(samples);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(std::equal(partial->values.begin(), partial->values.begin() + 256 * 8, whole->values.begin()));
    EXPECT_TRUE(std::all_of(partial->values.begin() + 256 * 8, partial->values.end(),
                            [](float v) { return v == 0.0f; }));

    auto empty = diarizer.processComplete({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->frameCount, 0);
    EXPECT_TRUE(empty->values.empty());
}

TEST(Nemotron3SegmentsTest, RunsAboveTheThresholdBecomeSegmentsInStartOrder) {
    // Two slots over six frames of 0.5 s.
    const std::vector<float> probabilities = {
        0.9f, 0.0f,  //
        0.5f, 0.0f,  // exactly the threshold: inactive
        0.9f, 0.0f,  //
        0.9f, 0.8f,  //
        0.0f, 0.8f,  //
        0.0f, 0.8f,  // to the last frame
    };
    struct Case {
        float minDuration;
        std::vector<Nemotron3Segment> expected;
    };
    const Case cases[] = {
        {0.0f, {{0, 0.0f, 0.5f}, {0, 1.0f, 2.0f}, {1, 1.5f, 3.0f}}},
        {1.0f, {{0, 1.0f, 2.0f}, {1, 1.5f, 3.0f}}},
        {1.5f, {{1, 1.5f, 3.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minDuration);
        auto segments = Nemotron3Diarizer::segments(probabilities, 6, 2, 0.5f, 0.5f, c.minDuration);
        ASSERT_TRUE(segments);
        EXPECT_EQ(*segments, c.expected);
    }
    // Equal starts keep the lower slot first.
    auto tied = Nemotron3Diarizer::segments(std::vector<float>{0.9f, 0.9f}, 1, 2, 0.5f, 0.01f, 0.0f);
    ASSERT_TRUE(tied);
    EXPECT_EQ(*tied, (std::vector<Nemotron3Segment>{{0, 0.0f, 0.01f}, {1, 0.0f, 0.01f}}));
    auto none = Nemotron3Diarizer::segments({}, 0, 8, 0.5f, 0.01f, 0.0f);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    for (const auto& [frames, speakers] : {std::pair<std::int64_t, std::int64_t>{7, 2}, {-1, 2}, {2, -1}}) {
        auto refused = Nemotron3Diarizer::segments(probabilities, frames, speakers, 0.5f, 0.01f, 0.0f);
        ASSERT_FALSE(refused) << frames << " x " << speakers;
        EXPECT_TRUE(Nemotron3Error::matches(refused.error(), Nemotron3Error::Kind::invalidState));
    }
}

// A scripted monolithic model whose third inference fails.
std::atomic<int> nemotronFailingCalls{0};

TEST_F(Nemotron3DiarizerTest, ChunksBeforeAFailureAreHandedOutByTheNextCall) {
    const auto config = *Nemotron3Config::variant("fast32");
    const std::int64_t t = config.sequenceLength();
    ml::registerTestModelForTest(
        "nemotron3_failing_third", ml::ModelDescription{},
        [t](const ml::FeatureProvider&, ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            if (++nemotronFailingCalls == 3)
                return fail("test", "the third inference failed");
            const auto zeros = [](std::vector<std::int64_t> shape) {
                return ml::FeatureValue::fromMultiArray(
                    ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value());
            };
            return ml::DictionaryFeatureProvider::Features{{"speaker_preds", zeros({1, t, 8})},
                                                           {"speaker_preds_10ms", zeros({1, t * 8, 8})},
                                                           {"chunk_pre_encode_embs", zeros({1, 36, 512})}};
        });
    const fs::path folder = folder_->path() / "failing";
    platform::testing::writeCompiledModelFolder(folder / config.modelFileName,
                                                platform::testing::metadataFor("nemotron3_failing_third"));
    fs::copy_file(folder_->path() / "fast32" / "learnable_sil_emb.bin", folder / "learnable_sil_emb.bin");
    auto record = Nemotron3Models::load(config, folder, ml::ComputeUnits::cpuOnly);
    ASSERT_TRUE(record) << record.error().message;
    Nemotron3Diarizer diarizer(config, *record);
    nemotronFailingCalls = 0;
    // Four chunks' worth: 4 x 2.56 s and the right context.
    ASSERT_TRUE(diarizer.addAudio(std::vector<float>(4 * 40960 + 6000, 0.01f)));
    auto failed = diarizer.process();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "the third inference failed");
    EXPECT_EQ(diarizer.streamedFrameCount(), 0);
    auto next = diarizer.process();
    ASSERT_TRUE(next) << next.error().message;
    // The two chunks before the failure and the one after it; the failed chunk is gone.
    ASSERT_EQ(next->size(), 3u);
    EXPECT_EQ(diarizer.streamedFrameCount(), 3 * 256);
    ml::unregisterTestModelForTest("nemotron3_failing_third");
}

}  // namespace
}  // namespace korvane::speech
