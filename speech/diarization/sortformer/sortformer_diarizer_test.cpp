// The streaming Sortformer diarizer over a tiny model the runtime executes: two espeak-ng voices
// taking turns, streamed and whole, finalizing, the session rules and enrolment.

#include "speech/diarization/sortformer/sortformer_diarizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/audio/audio_converter.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/diarization/sortformer/testing/tiny_sortformer_model.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

std::vector<DERSpeakerSegment> timelineSegments(const DiarizerTimeline& timeline) {
    std::vector<DERSpeakerSegment> hypothesis;
    for (const auto& [slot, speaker] : timeline.speakers()) {
        for (const auto& segment : speaker->finalizedSegments())
            hypothesis.push_back({std::to_string(slot), segment.startTimeSeconds(), segment.endTimeSeconds()});
    }
    return hypothesis;
}

DiarizerTimelineConfig testTimelineConfig() {
    auto config = DiarizerTimelineConfig::defaults();
    config.minFramesOn = 2;
    config.minFramesOff = 3;
    return config;
}

class SortformerDiarizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        testing::writeTinySortformerModel(folder_->path() / "Sortformer.mlmodelc",
                                          SortformerConfig::defaults(),
                                          testing::sortformerExportMetadata(SortformerConfig::defaults()));
        auto highContext = testing::sortformerExportMetadata(SortformerConfig::defaults());
        highContext["chunk_len"] = "340";
        testing::writeTinySortformerModel(folder_->path() / "Mismatched.mlmodelc",
                                          SortformerConfig::defaults(), highContext);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    std::shared_ptr<SortformerDiarizer> ready(const char* model = "Sortformer.mlmodelc") {
        auto diarizer = SortformerDiarizer::create(SortformerConfig::defaults(), testTimelineConfig()).value();
        auto loaded = diarizer->initialize(folder_->path() / model);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return diarizer;
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
};

platform::testing::TempFolder* SortformerDiarizerTest::folder_ = nullptr;

TEST_F(SortformerDiarizerTest, TwoVoicesStreamedInPiecesBecomeTwoSlots) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    const std::span<const float> audio(conversation.samples);
    for (std::size_t at = 0; at < audio.size(); at += 7000) {
        auto update = diarizer->process(audio.subspan(at, std::min<std::size_t>(7000, audio.size() - at)));
        ASSERT_TRUE(update) << update.error().message;
    }
    ASSERT_TRUE(diarizer->finalizeSession());
    const auto der = DiarizationDER::compute(conversation.turns, timelineSegments(*diarizer->timeline()),
                                             0.01, 0.25);
    ASSERT_TRUE(der);
    EXPECT_LT(der->der, 0.15) << "miss " << der->miss << " false alarm " << der->falseAlarm
                              << " confusion " << der->confusion;
    EXPECT_EQ(der->mapping, (std::map<std::string, std::string>{{"0", "A"}, {"1", "B"}}));
    EXPECT_EQ(diarizer->numFramesProcessed(), diarizer->timeline()->numFinalizedFrames());
}

TEST_F(SortformerDiarizerTest, AudioAtAnotherRateIsConvertedFirst) {
    const auto& conversation = testing::twoVoiceConversation();
    for (const double rate : {8000.0, 48000.0}) {
        SCOPED_TRACE(rate);
        const auto converted = AudioConverter::withSampleRate(rate).resample(conversation.samples, 16000);
        ASSERT_TRUE(converted);
        auto diarizer = ready();
        const std::span<const float> audio(*converted);
        const std::size_t piece = static_cast<std::size_t>(rate / 2);
        for (std::size_t at = 0; at < audio.size(); at += piece)
            ASSERT_TRUE(diarizer->process(audio.subspan(at, std::min(piece, audio.size() - at)), rate));
        ASSERT_TRUE(diarizer->finalizeSession());
        const auto der = DiarizationDER::compute(conversation.turns, timelineSegments(*diarizer->timeline()),
                                                 0.01, 0.25);
        ASSERT_TRUE(der);
        // Converted audio keeps its timing: speech is found where it is.
        EXPECT_LT((der->miss + der->falseAlarm) / der->totalRefSpeech, 0.1)
            << "miss " << der->miss << " false alarm " << der->falseAlarm;
        // The stand-in tells its voices apart by bands above 4 kHz, which 8 kHz audio lacks.
        if (rate > 16000) {
            EXPECT_LT(der->der, 0.15) << "confusion " << der->confusion;
        }
    }
}

std::vector<float> leading(const std::vector<float>& samples, double seconds) {
    const auto count = std::min(samples.size(), static_cast<std::size_t>(seconds * 16000));
    return {samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST_F(SortformerDiarizerTest, AWholeRecordingRunsInOneCall) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    std::int64_t lastChunks = 0, lastProcessed = 0;
    auto timeline = diarizer->processComplete(conversation.samples, std::nullopt, std::nullopt, true,
                                              [&](std::int64_t processed, std::int64_t total, std::int64_t chunks) {
                                                  EXPECT_LE(processed, total);
                                                  lastProcessed = processed;
                                                  lastChunks = chunks;
                                              });
    ASSERT_TRUE(timeline) << timeline.error().message;
    EXPECT_GT(lastChunks, 20);
    EXPECT_GT(lastProcessed, 0);
    const auto der = DiarizationDER::compute(conversation.turns, timelineSegments(**timeline), 0.01, 0.25);
    EXPECT_LT(der->der, 0.15);
    EXPECT_EQ((*timeline)->numTentativeFrames(), 0);

    // Without finalizing, the last chunk's right context stays tentative.
    auto open = diarizer->processComplete(conversation.samples, std::nullopt, false, false);
    ASSERT_TRUE(open);
    EXPECT_EQ((*open)->numTentativeFrames(), SortformerConfig::defaults().chunkRightContext);
}

TEST_F(SortformerDiarizerTest, NothingRunsWithoutAModel) {
    auto diarizer = SortformerDiarizer::create().value();
    EXPECT_FALSE(diarizer->isAvailable());
    const auto audio = leading(testing::twoVoiceConversation().samples, 2);
    ASSERT_TRUE(diarizer->addAudio(audio));
    auto early = diarizer->process();
    ASSERT_FALSE(early);
    EXPECT_TRUE(SortformerError::matches(early.error(), SortformerError::Kind::notInitialized));
    EXPECT_FALSE(diarizer->finalizeSession());
    EXPECT_FALSE(diarizer->processComplete(audio, std::nullopt, std::nullopt, true));
    EXPECT_FALSE(diarizer->enrollSpeaker(audio, std::nullopt, "Ann", false));
    // Audio added before the model is dropped by the initialization's reset.
    ASSERT_TRUE(diarizer->initialize(folder_->path() / "Sortformer.mlmodelc"));
    auto nothing = diarizer->process();
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(*nothing);
    EXPECT_EQ(diarizer->modelFrameHz().value(), 1 / static_cast<double>(0.08f));
}

TEST_F(SortformerDiarizerTest, AChunkWaitsForItsRightContextAndFinalizingClosesTheSession) {
    auto diarizer = ready();
    const auto& samples = testing::twoVoiceConversation().samples;
    auto second = diarizer->process(std::span<const float>(samples).first(16000));
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    auto more = diarizer->process(std::span<const float>(samples).subspan(16000, 800));
    ASSERT_TRUE(more);
    ASSERT_TRUE(*more);
    EXPECT_EQ((*more)->chunkResult.startFrame, 0);
    EXPECT_EQ((*more)->chunkResult.finalizedFrameCount, 6);
    EXPECT_EQ((*more)->chunkResult.tentativeFrameCount, 7);
    EXPECT_EQ(diarizer->numFramesProcessed(), 6);

    ASSERT_TRUE(diarizer->finalizeSession());
    EXPECT_EQ(diarizer->numFramesProcessed(), 13);
    EXPECT_EQ(diarizer->timeline()->numFinalizedFrames(), 13);
    EXPECT_EQ(diarizer->timeline()->numTentativeFrames(), 0);
    auto again = diarizer->finalizeSession();
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);

    korvane::testing::LogCapture logs("SortformerDiarizerPipeline");
    ASSERT_TRUE(diarizer->addAudio(std::span<const float>(samples).first(1600)));
    ASSERT_TRUE(diarizer->addAudio(std::span<const float>(samples).first(1600)));
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{
                                   "Audio added after finalizeSession is ignored; call reset() to "
                                   "start a new session"}));
    diarizer->reset();
    EXPECT_EQ(diarizer->numFramesProcessed(), 0);
    EXPECT_EQ(diarizer->timeline()->numFinalizedFrames(), 0);
}

TEST_F(SortformerDiarizerTest, AModelOfAnotherGeometryIsReportedButStillRuns) {
    korvane::testing::LogCapture logs("SortformerDiarizerPipeline");
    auto diarizer = ready("Mismatched.mlmodelc");
    std::size_t mismatches = 0;
    for (const auto& line : logs.messages())
        mismatches += line.find("Sortformer config mismatch") != std::string::npos;
    EXPECT_EQ(mismatches, 1u);
    bool namesTheModel = false;
    for (const auto& line : logs.messages())
        namesTheModel = namesTheModel || line.find("model(chunkLen=340") != std::string::npos;
    EXPECT_TRUE(namesTheModel);
    auto update = diarizer->process(leading(testing::twoVoiceConversation().samples, 2));
    ASSERT_TRUE(update);
    EXPECT_TRUE(*update);
}

TEST_F(SortformerDiarizerTest, EnrolmentNamesTheSlotTheVoiceLightsUp) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    korvane::testing::LogCapture logs("SortformerDiarizerPipeline");
    auto tooShort = diarizer->enrollSpeaker(leading(conversation.calibrationA, 0.5), std::nullopt, "Ann", false);
    ASSERT_TRUE(tooShort);
    EXPECT_FALSE(*tooShort);
    EXPECT_NE(logs.messages().back().find("Please provide at least 1.04 seconds of speech."),
              std::string::npos);

    auto unnamed = diarizer->enrollSpeaker(leading(conversation.calibrationA, 5), std::nullopt,
                                           std::nullopt, false);
    ASSERT_TRUE(unnamed && *unnamed);
    EXPECT_EQ((*unnamed)->index(), 0);
    EXPECT_EQ((*unnamed)->name(), std::nullopt);
    EXPECT_NE(logs.messages().back().find("Enrolled speaker"), std::string::npos);

    auto ann = diarizer->enrollSpeaker(leading(conversation.calibrationA, 5), std::nullopt, "Ann", false);
    ASSERT_TRUE(ann && *ann);
    EXPECT_EQ((*ann)->name(), "Ann");
    auto refused = diarizer->enrollSpeaker(leading(conversation.calibrationA, 5), std::nullopt, "Bob", false);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
    EXPECT_NE(logs.messages().back().find("at index 0 and overwritingAssignedSpeakerName=false"),
              std::string::npos);
    EXPECT_EQ(diarizer->timeline()->speakers().at(0)->name(), "Ann");
    auto bob = diarizer->enrollSpeaker(leading(conversation.calibrationA, 5), std::nullopt, "Bob", true);
    ASSERT_TRUE(bob && *bob);
    EXPECT_EQ((*bob)->name(), "Bob");
    auto bea = diarizer->enrollSpeaker(leading(conversation.calibrationB, 5), std::nullopt, "Bea", false);
    ASSERT_TRUE(bea && *bea);
    EXPECT_EQ((*bea)->index(), 1);
    EXPECT_FALSE(diarizer->timeline()->hasSegments());

    auto silent = diarizer->enrollSpeaker(std::vector<float>(80000, 0.0f), std::nullopt, "Cy", false);
    ASSERT_TRUE(silent);
    EXPECT_FALSE(*silent);
    EXPECT_NE(logs.messages().back().find("because no speech detected"), std::string::npos);
    EXPECT_EQ(diarizer->timeline()->speakers().size(), 2u);

    // A whole recording right after enrolling keeps the names; the voices come back to them.
    auto timeline = diarizer->processComplete(conversation.samples, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(timeline);
    EXPECT_EQ((*timeline)->speakers().at(0)->name(), "Bob");
    EXPECT_EQ((*timeline)->speakers().at(1)->name(), "Bea");
    EXPECT_TRUE((*timeline)->speakers().at(0)->hasSegments());
    // Once audio was streamed, a whole recording starts afresh and drops them.
    ASSERT_TRUE(diarizer->process(leading(conversation.samples, 2)));
    auto fresh = diarizer->processComplete(conversation.samples, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(fresh);
    EXPECT_EQ((*fresh)->speakers().at(0)->name(), std::nullopt);
}

TEST_F(SortformerDiarizerTest, EnrollingMidSessionResetsTheTimeline) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    ASSERT_TRUE(diarizer->process(leading(conversation.samples, 5)));
    ASSERT_TRUE(diarizer->timeline()->hasSegments());
    korvane::testing::LogCapture logs("SortformerDiarizerPipeline");
    auto ann = diarizer->enrollSpeaker(leading(conversation.calibrationA, 5), std::nullopt, "Ann", false);
    ASSERT_TRUE(ann && *ann);
    EXPECT_EQ(logs.messages().front(),
              "Trying to enroll a speaker while timeline has segments; timeline will be reset");
    EXPECT_FALSE(diarizer->timeline()->hasSegments());
    EXPECT_EQ(diarizer->numFramesProcessed(), 0);
}

// A scripted model whose third inference fails.
std::atomic<int> failingCalls{0};

TEST_F(SortformerDiarizerTest, ChunksBeforeAFailureStillReachTheTimeline) {
    namespace ml = platform::ml;
    const auto config = SortformerConfig::defaults();
    ml::ModelDescription description;
    ml::registerTestModelForTest(
        "sortformer_failing_third", description,
        [config](const ml::FeatureProvider&, ml::ModelState::Buffers&)
            -> Result<ml::DictionaryFeatureProvider::Features> {
            if (++failingCalls == 3)
                return fail("test", "the third inference failed");
            auto predictions = ml::MultiArray::create({1, config.spkcacheLen + config.fifoLen + 14, 4},
                                                      ml::MultiArrayDataType::Float32).value();
            auto lengths = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32).value();
            lengths->dataAs<std::int32_t>()[0] = 14;
            auto embeddings = ml::MultiArray::create({1, 14, 512}, ml::MultiArrayDataType::Float32).value();
            return ml::DictionaryFeatureProvider::Features{
                {"speaker_preds", ml::FeatureValue::fromMultiArray(predictions)},
                {"chunk_pre_encoder_lengths", ml::FeatureValue::fromMultiArray(lengths)},
                {"chunk_pre_encoder_embs", ml::FeatureValue::fromMultiArray(embeddings)}};
        });
    const auto folder = folder_->path() / "Failing.mlmodelc";
    platform::testing::writeCompiledModelFolder(folder,
                                                platform::testing::metadataFor("sortformer_failing_third"));
    auto diarizer = SortformerDiarizer::create().value();
    ASSERT_TRUE(diarizer->initialize(folder));
    failingCalls = 0;
    auto failed = diarizer->process(leading(testing::twoVoiceConversation().samples, 3));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "the third inference failed");
    // Two chunks before the failure: the first of 7 core frames (no left context), then 6.
    EXPECT_EQ(diarizer->numFramesProcessed(), 13);
    EXPECT_EQ(diarizer->timeline()->numFinalizedFrames(), 13);
    ml::unregisterTestModelForTest("sortformer_failing_third");
}

}  // namespace
}  // namespace korvane::speech
