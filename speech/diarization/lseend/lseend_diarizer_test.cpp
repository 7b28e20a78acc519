// The LS-EEND diarizer over a tiny model the runtime executes: two espeak-ng voices taking turns,
// the warm-up, finalizing, whole recordings and enrolment.

#include "speech/diarization/lseend/lseend_diarizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/audio/audio_converter.h"
#include "speech/diarization/lseend/lseend_error.h"
#include "speech/diarization/lseend/testing/tiny_lseend_model.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech {
namespace {

std::vector<DERSpeakerSegment> lseendSegments(const DiarizerTimeline& timeline) {
    std::vector<DERSpeakerSegment> hypothesis;
    for (const auto& [slot, speaker] : timeline.speakers()) {
        for (const auto& segment : speaker->finalizedSegments())
            hypothesis.push_back({std::to_string(slot), segment.startTimeSeconds(), segment.endTimeSeconds()});
    }
    return hypothesis;
}

std::vector<float> opening(const std::vector<float>& samples, double seconds) {
    const auto count = std::min(samples.size(), static_cast<std::size_t>(seconds * 16000));
    return {samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count)};
}

class LSEENDDiarizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        testing::writeTinyLseendModel(folder_->path() / "tiny.mlmodelc");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    std::unique_ptr<LSEENDDiarizer> ready() {
        auto model = LSEENDModel::make(folder_->path() / "tiny.mlmodelc", platform::ml::ComputeUnits::cpuOnly);
        EXPECT_TRUE(model) << model.error().message;
        auto config = DiarizerTimelineConfig::withSpeakers(7, 0.5f);
        config.minFramesOn = 1;
        config.minFramesOff = 2;
        auto diarizer = LSEENDDiarizer::create(*model, config);
        EXPECT_TRUE(diarizer);
        return std::move(diarizer).value();
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
};

platform::testing::TempFolder* LSEENDDiarizerTest::folder_ = nullptr;

TEST_F(LSEENDDiarizerTest, TwoVoicesStreamedInPiecesBecomeTwoSlots) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    // The model's geometry replaces the caller's.
    EXPECT_EQ(diarizer->modelFrameHz(), 1 / static_cast<double>(0.1f));
    EXPECT_FLOAT_EQ(diarizer->timeline()->config().frameDurationSeconds, 0.1f);
    EXPECT_EQ(diarizer->timeline()->numSpeakers(), 3);
    const std::span<const float> audio(conversation.samples);
    for (std::size_t at = 0; at < audio.size(); at += 5000)
        ASSERT_TRUE(diarizer->process(audio.subspan(at, std::min<std::size_t>(5000, audio.size() - at))));
    ASSERT_TRUE(diarizer->finalizeSession());
    const auto der = DiarizationDER::compute(conversation.turns, lseendSegments(*diarizer->timeline()), 0.01, 0.25);
    ASSERT_TRUE(der);
    EXPECT_LT(der->der, 0.15) << "miss " << der->miss << " false alarm " << der->falseAlarm
                              << " confusion " << der->confusion;
    EXPECT_EQ(der->mapping, (std::map<std::string, std::string>{{"0", "A"}, {"1", "B"}}));
    // Every output frame of the audio and its end-of-stream silence, less the two of warm-up.
    EXPECT_EQ(diarizer->numFramesProcessed(), diarizer->timeline()->numFinalizedFrames());
    auto again = diarizer->finalizeSession();
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
}

TEST_F(LSEENDDiarizerTest, AudioAtAnotherRateIsConvertedFirst) {
    const auto& conversation = testing::twoVoiceConversation();
    for (const double rate : {8000.0, 48000.0}) {
        SCOPED_TRACE(rate);
        const auto converted = AudioConverter::withSampleRate(rate).resample(conversation.samples, 16000);
        ASSERT_TRUE(converted);
        auto diarizer = ready();
        const std::span<const float> audio(*converted);
        const std::size_t piece = static_cast<std::size_t>(rate / 4);
        for (std::size_t at = 0; at < audio.size(); at += piece)
            ASSERT_TRUE(diarizer->process(audio.subspan(at, std::min(piece, audio.size() - at)), rate));
        ASSERT_TRUE(diarizer->finalizeSession());
        const auto der =
            DiarizationDER::compute(conversation.turns, lseendSegments(*diarizer->timeline()), 0.01, 0.25);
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

TEST_F(LSEENDDiarizerTest, TheFirstOutputFramesAreWarmUp) {
    auto diarizer = ready();
    const auto& samples = testing::twoVoiceConversation().samples;
    auto none = diarizer->process();
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    auto first = diarizer->process(opening(samples, 1.01));
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->chunkResult.finalizedFrameCount, 8);
    EXPECT_EQ((*first)->chunkResult.tentativeFrameCount, 0);
    EXPECT_TRUE(diarizer->addAudio({}));
}

TEST_F(LSEENDDiarizerTest, WithoutAModelOnlyEmptyAudioAndResetsWork) {
    auto diarizer = LSEENDDiarizer::create().value();
    EXPECT_TRUE(diarizer->addAudio({}));
    diarizer->reset();
    auto refused = diarizer->process();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(LSEENDError::matches(refused.error(), LSEENDError::Kind::notInitialized));
    EXPECT_FALSE(diarizer->addAudio(std::vector<float>(100, 0.1f)));
    EXPECT_FALSE(diarizer->enrollSpeaker(std::vector<float>(100, 0.1f), std::nullopt, "Ann", false));
    auto ready = this->ready();
    ready->cleanup();
    EXPECT_FALSE(ready->isAvailable());
    EXPECT_FALSE(ready->numSpeakers());
    EXPECT_FALSE(ready->process());
}

TEST_F(LSEENDDiarizerTest, EnrolmentNamesAFreeSlotAndKeepsItForTheWholeRecording) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    auto ann = diarizer->enrollSpeaker(opening(conversation.calibrationA, 4), std::nullopt, "Ann", false);
    ASSERT_TRUE(ann) << ann.error().message;
    ASSERT_TRUE(*ann);
    EXPECT_EQ((*ann)->index(), 0);
    EXPECT_EQ((*ann)->name(), "Ann");
    EXPECT_FALSE(diarizer->timeline()->hasSegments());
    EXPECT_EQ(diarizer->timeline()->numFinalizedFrames(), 0);

    // The same voice again under another name finds its slot taken and nothing changes.
    const auto before = diarizer->timeline()->snapshot();
    auto refused = diarizer->enrollSpeaker(opening(conversation.calibrationA, 4), std::nullopt, "Bob", false);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
    EXPECT_EQ(diarizer->timeline()->speakers().at(0)->name(), "Ann");
    EXPECT_EQ(diarizer->timeline()->numFinalizedFrames(), before.numFinalizedFrames);

    auto timeline = diarizer->processComplete(conversation.samples, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(timeline);
    EXPECT_EQ((*timeline)->speakers().at(0)->name(), "Ann");
    EXPECT_TRUE((*timeline)->speakers().at(0)->hasSegments());
    // A second whole recording without the keep flag starts from no speakers.
    auto second = diarizer->processComplete(conversation.samples, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)->speakers().at(0)->name(), std::nullopt);
}

TEST_F(LSEENDDiarizerTest, AFailedEnrolmentLeavesTheStreamAndTimelineAsTheyWere) {
    const auto& conversation = testing::twoVoiceConversation();
    auto diarizer = ready();
    ASSERT_TRUE(diarizer->process(opening(conversation.samples, 6)));
    const auto segments = lseendSegments(*diarizer->timeline());
    const auto frames = diarizer->numFramesProcessed();
    korvane::testing::LogCapture logs("LSEENDDiarizer");
    // A source rate no audio has makes the resampling of the enrolment audio fail.
    auto failed = diarizer->enrollSpeaker(opening(conversation.calibrationB, 3), -1.0, "Bea", false);
    ASSERT_FALSE(failed);
    EXPECT_EQ(logs.messages().front(), "Enrolling speaker mid session. The timeline will be reset if successful.");
    EXPECT_EQ(lseendSegments(*diarizer->timeline()), segments);
    EXPECT_EQ(diarizer->numFramesProcessed(), frames);
    // The stream goes on where it was.
    auto next = diarizer->process(std::span<const float>(conversation.samples).subspan(6 * 16000, 32000));
    ASSERT_TRUE(next && *next);
    EXPECT_EQ((*next)->chunkResult.startFrame, frames);
}

}  // namespace
}  // namespace korvane::speech
