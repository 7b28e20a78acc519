// The chunked diarizer end to end over tiny models the runtime executes: two espeak-ng voices
// taking turns, chunking and progress, time offsets, the speaker database across calls, and the
// refusals.

#include "speech/diarization/chunked/diarizer_manager.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/diarization/chunked/testing/tiny_chunked_models.h"
#include "speech/diarization/diarizer_error.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

std::vector<DERSpeakerSegment> asDerSegments(const std::vector<TimedSpeakerSegment>& segments) {
    std::vector<DERSpeakerSegment> hypothesis;
    for (const auto& segment : segments)
        hypothesis.push_back({segment.speakerId, segment.startTimeSeconds, segment.endTimeSeconds});
    return hypothesis;
}

class DiarizerManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        testing::writeTinyChunkedDiarizerModels(folder_->path());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    DiarizerModels models() {
        auto loaded = DiarizerModels::load(folder_->path() / "pyannote_segmentation.mlmodelc",
                                           folder_->path() / "wespeaker_v2.mlmodelc");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return std::move(loaded).value();
    }
    std::unique_ptr<DiarizerManager> ready(DiarizerConfig config = {}) {
        auto diarizer = std::make_unique<DiarizerManager>(config);
        diarizer->initialize(models());
        return diarizer;
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
};

platform::testing::TempFolder* DiarizerManagerTest::folder_ = nullptr;

TEST_F(DiarizerManagerTest, TwoVoicesTakingTurnsBecomeTwoSpeakers) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    auto result = diarizer->performCompleteDiarization(conversation.samples);
    ASSERT_TRUE(result) << result.error().message;
    ASSERT_FALSE(result->segments.empty());
    EXPECT_TRUE(std::is_sorted(result->segments.begin(), result->segments.end(),
                               [](const auto& a, const auto& b) {
                                   return a.startTimeSeconds < b.startTimeSeconds;
                               }));
    const auto der = DiarizationDER::compute(conversation.turns, asDerSegments(result->segments),
                                             0.01, 0.25);
    ASSERT_TRUE(der);
    EXPECT_LT(der->der, 0.1) << "miss " << der->miss << " false alarm " << der->falseAlarm
                             << " confusion " << der->confusion;
    EXPECT_EQ(der->mapping, (std::map<std::string, std::string>{{"1", "A"}, {"2", "B"}}));
    EXPECT_EQ(diarizer->speakerManager().speakerIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(result->timings);

    // The database holds: a second call gives the same voices the same ids.
    auto again = diarizer->performCompleteDiarization(conversation.samples, 16000, 100);
    ASSERT_TRUE(again);
    std::vector<DERSpeakerSegment> shifted = conversation.turns;
    for (auto& turn : shifted) {
        turn.start += 100;
        turn.end += 100;
    }
    const auto secondDer = DiarizationDER::compute(shifted, asDerSegments(again->segments), 0.01, 0.25);
    EXPECT_EQ(secondDer->mapping, der->mapping);
    EXPECT_EQ(diarizer->speakerManager().speakerCount(), 2u);
    EXPECT_GE(again->segments.front().startTimeSeconds, 100.0f);
}

TEST_F(DiarizerManagerTest, ChunksAdvanceByTheStepAndReportProgress) {
    auto diarizer = ready();
    std::vector<double> progress;
    const std::vector<float> quiet(25 * 16000, 0.0f);
    auto result = diarizer->performCompleteDiarization(quiet, 16000, 0,
                                                      [&](double value) { progress.push_back(value); });
    ASSERT_TRUE(result);
    EXPECT_EQ(progress, (std::vector<double>{0.4, 0.8, 1.0, 1.0}));
    EXPECT_TRUE(result->segments.empty());

    progress.clear();
    ASSERT_TRUE(diarizer->performCompleteDiarization({}, 16000, 0,
                                                    [&](double value) { progress.push_back(value); }));
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
}

TEST_F(DiarizerManagerTest, DebugModeCarriesTheDatabaseAndTimings) {
    DiarizerConfig config;
    config.debugMode = true;
    auto diarizer = ready(config);
    auto result = diarizer->performCompleteDiarization(testing::twoVoiceConversation().samples);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->speakerDatabase);
    EXPECT_EQ(result->speakerDatabase->size(), diarizer->speakerManager().speakerCount());
    ASSERT_TRUE(result->timings);
    EXPECT_EQ(result->timings->audioLoadingSeconds, 0);
    EXPECT_GT(result->timings->segmentationSeconds, 0);
    EXPECT_FALSE(result->chunkEmbeddings);
}

TEST_F(DiarizerManagerTest, StepsOtherRatesAndMissingModelsAreRefused) {
    DiarizerManager idle;
    EXPECT_FALSE(idle.isAvailable());
    auto early = idle.performCompleteDiarization(std::vector<float>(16000, 0.1f));
    ASSERT_FALSE(early);
    EXPECT_TRUE(DiarizerError::matches(early.error(), DiarizerError::Kind::notInitialized));
    EXPECT_TRUE(DiarizerError::matches(idle.extractSpeakerEmbedding(std::vector<float>(16000)).error(),
                                       DiarizerError::Kind::notInitialized));

    const std::vector<float> audio(48000, 0.1f);
    auto diarizer = ready();
    for (const std::int64_t rate : {8000, 48000}) {
        auto refused = diarizer->performCompleteDiarization(audio, rate);
        ASSERT_FALSE(refused);
        EXPECT_TRUE(DiarizerError::matches(refused.error(), DiarizerError::Kind::processingFailed));
    }
    struct Chunking {
        float duration;
        float overlap;
    };
    for (const Chunking chunking : {Chunking{10, 10}, Chunking{10, 12}, Chunking{20, 0},
                                    Chunking{NAN, 0}}) {
        DiarizerConfig config;
        config.chunkDuration = chunking.duration;
        config.chunkOverlap = chunking.overlap;
        auto odd = ready(config);
        auto refused = odd->performCompleteDiarization(audio);
        ASSERT_FALSE(refused) << chunking.duration << " " << chunking.overlap;
        EXPECT_TRUE(DiarizerError::matches(refused.error(), DiarizerError::Kind::processingFailed));
    }
    diarizer->cleanup();
    EXPECT_FALSE(diarizer->isAvailable());
    EXPECT_TRUE(DiarizerError::matches(diarizer->extractSpeakerEmbedding(audio).error(),
                                       DiarizerError::Kind::notInitialized));
}

TEST_F(DiarizerManagerTest, OneSpeakersEmbeddingComesFromTheWholeAudio) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    auto a = diarizer->extractSpeakerEmbedding(conversation.calibrationA);
    auto b = diarizer->extractSpeakerEmbedding(conversation.calibrationB);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), 256u);
    EXPECT_GT(SpeakerManager::cosineDistance(*a, *b), 0.84f);
    EXPECT_TRUE(diarizer->validateEmbedding(*a));
}

}  // namespace
}  // namespace korvane::speech
