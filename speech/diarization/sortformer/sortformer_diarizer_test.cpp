// The streaming Sortformer diarizer over a tiny model the runtime executes: two espeak-ng voices
// taking turns, streamed and whole, finalizing, the session rules and enrolment.

#include "speech/diarization/sortformer/sortformer_diarizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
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
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    std::shared_ptr<SortformerDiarizer> ready() {
        auto diarizer = SortformerDiarizer::create(SortformerConfig::defaults(), testTimelineConfig()).value();
        auto loaded = diarizer->initialize(folder_->path() / "Sortformer.mlmodelc");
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

}  // namespace
}  // namespace korvane::speech
