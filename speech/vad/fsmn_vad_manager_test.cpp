#include "speech/vad/fsmn_vad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/files/atomic_file.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/repo.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/vad/testing/tiny_fsmn_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

class FsmnVadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyFsmnPrograms();
        testing::clearTinyFsmnCalls();
    }

    std::unique_ptr<FsmnVadManager> detector(const std::string& suffix = "",
                                             const std::vector<std::string>& packages = {}) {
        const fs::path folder = folder_.path() / ("fsmn" + suffix + std::to_string(++folders_));
        testing::writeTinyFsmnFolder(folder, suffix, packages);
        auto models = FsmnVadModels::load(folder);
        EXPECT_TRUE(models) << (models ? "" : models.error().message);
        testing::clearTinyFsmnCalls();
        return models ? std::make_unique<FsmnVadManager>(std::move(*models)) : nullptr;
    }

    static std::vector<float> loud(std::size_t count) {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = 0.3f * std::sin(0.2f * static_cast<float>(i));
        return samples;
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    int folders_ = 0;
};

TEST_F(FsmnVadManagerTest, RecordingsAreScoredInOverlappingWindowsAtTheSmallestBucket) {
    auto vad = detector();
    struct Case {
        std::size_t samples;
        std::vector<std::int64_t> waveforms;
        std::vector<std::int64_t> buckets;
        std::size_t scores;
    };
    const Case cases[] = {
        {0, {}, {}, 0},
        {160 * 512, {160 * 512}, {512}, 512},
        {160 * 513, {160 * 513}, {1024}, 513},
        // One window, then one that starts two frames before the end of its frames and gives
        // nothing new.
        {488320, {488320}, {3072}, 3052},
        {488321, {488320, 321}, {3072, 512}, 3052},
        // A second window of 1,000 frames: 998 new ones.
        {488000 + 160000, {488320, 160000}, {3072, 1024}, 3052 + 998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        testing::clearTinyFsmnCalls();
        auto scores = vad->frameScores(loud(c.samples));
        ASSERT_TRUE(scores) << scores.error().message;
        EXPECT_EQ(scores->size(), c.scores);
        const auto calls = testing::tinyFsmnCalls();
        EXPECT_EQ(calls.waveformLengths, c.waveforms);
        EXPECT_EQ(calls.buckets, c.buckets);
    }
    auto none = vad->detectSpeech(std::vector<float>{});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(FsmnVadManagerTest, PreprocessorOutputsTheScorerCannotTakeAreRefused) {
    struct Case {
        const char* suffix;
        testing::TinyFsmnOptions options;
        const char* message;
    };
    const Case cases[] = {
        {"_long",
         {.forcedFrames = 3073},
         "ASR processing failed: FSMN-VAD preprocessor produced 3073 frames, more than the "
         "scorer's 3072"},
        {"_flat",
         {.flatFeatures = true},
         "ASR processing failed: FSMN-VAD preprocessor produced `features` of shape [100, 400], "
         "not [1, T, 400]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        testing::registerTinyFsmnPrograms(c.options, c.suffix);
        auto vad = detector(c.suffix);
        auto scores = vad->windowScores(loud(16000));
        ASSERT_FALSE(scores);
        EXPECT_EQ(scores.error().message, c.message);
        EXPECT_TRUE(testing::tinyFsmnCalls().buckets.empty());
    }
    testing::registerTinyFsmnPrograms({.forcedFrames = 0}, "_none");
    auto silent = detector("_none")->windowScores(loud(16000));
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->empty());
}

TEST_F(FsmnVadManagerTest, ModelsLoadFromCompiledFoldersOrPackagesCompiledOnce) {
    auto packaged = detector("", {"FsmnVad"});
    ASSERT_TRUE(packaged);
    EXPECT_TRUE(
        fs::exists(folder_.path() / ("fsmn" + std::to_string(folders_)) / "FsmnVad.mlmodelc"));
    auto scores = packaged->frameScores(loud(16000));
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->size(), 100u);

    const fs::path empty = folder_.path() / "empty";
    fs::create_directories(empty);
    auto missing = FsmnVadModels::load(empty);
    ASSERT_FALSE(missing);
    EXPECT_EQ(
        missing.error(),
        ASRError::processingFailed("FSMN-VAD model not found: FsmnVadPreprocessor").toError());
}

TEST_F(FsmnVadManagerTest, TheModelsAreFetchedOnceAndAgainWhenForced) {
    testing::LoopbackHub hub;
    const fs::path published = folder_.path() / "published";
    testing::writeTinyFsmnFolder(published);
    for (const auto& entry : fs::recursive_directory_iterator(published)) {
        if (entry.is_regular_file())
            hub.put(repositoryId(Repo::fsmnVad),
                    entry.path().lexically_relative(published).generic_string(),
                    readFile(entry.path()).value());
    }
    korvane::testing::LogCapture logs("FsmnVadModels");
    auto vad = FsmnVadManager::load({}, &hub.context());
    ASSERT_TRUE(vad) << vad.error().message;
    const fs::path folder = *FsmnVadModels::defaultFolder();
    EXPECT_TRUE(FsmnVadModels::modelsExist(folder));
    const int fetched = hub.totalFileRequests();

    ASSERT_TRUE(FsmnVadModels::download(false, {}, &hub.context()));
    EXPECT_EQ(hub.totalFileRequests(), fetched);
    const auto messages = logs.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
        return m.starts_with("FSMN-VAD models already present at: ");
    }));

    platform::testing::writeBytes(folder / "stray.txt", "old");
    ASSERT_TRUE(FsmnVadModels::download(true, {}, &hub.context()));
    EXPECT_GT(hub.totalFileRequests(), fetched);
    EXPECT_FALSE(fs::exists(folder / "stray.txt"));
    EXPECT_TRUE(FsmnVadModels::modelsExist(folder));
}

// Spoken words between silences: one segment around them, in milliseconds.
TEST_F(FsmnVadManagerTest, SpeechBetweenSilencesIsOneSegment) {
    const std::vector<float> speech =
        platform::testing::espeakSpeech("The quick brown fox jumps over the lazy dog.", 1.0, 1.5);
    const auto first =
        std::find_if(speech.begin(), speech.end(), [](float v) { return std::abs(v) > 1e-3f; });
    const auto last =
        std::find_if(speech.rbegin(), speech.rend(), [](float v) { return std::abs(v) > 1e-3f; });
    ASSERT_NE(first, speech.end());
    const double voiceStartMs = static_cast<double>(first - speech.begin()) / 16.0;
    const double voiceEndMs = static_cast<double>(speech.rend() - last) / 16.0;
    auto segments = detector()->detectSpeech(speech);
    ASSERT_TRUE(segments) << segments.error().message;
    ASSERT_EQ(segments->size(), 1u);
    // The start is placed 350 ms before the frame that confirmed speech, the end 700 ms before the
    // 80th quiet frame.
    EXPECT_LE(segments->front().startMs, voiceStartMs);
    EXPECT_GT(segments->front().startMs, voiceStartMs - 400);
    EXPECT_GE(segments->front().endMs, voiceEndMs - 200);
    EXPECT_LT(segments->front().endMs, voiceEndMs + 300);
}

}  // namespace
}  // namespace korvane::speech
