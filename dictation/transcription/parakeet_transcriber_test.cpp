#include "dictation/transcription/parakeet_transcriber.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "core/localized.h"
#include "dictation/transcription/transcription_error.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/asr_manager_test_support.h"

namespace korvane {
namespace {

using speech::testing::tinySpeech;

class ParakeetTranscriberTest : public ::testing::Test {
protected:
    // The environment over a tiny bundle loaded from the test's folder, counting loads; each load
    // first waits for `gate` when one is set.
    ParakeetEnvironment tinyEnvironment() {
        ParakeetEnvironment environment;
        environment.modelsDirectory = temp_.path();
        environment.modelsExist = [](const std::filesystem::path&) { return true; };
        environment.loadModels =
            [this](const std::filesystem::path& folder) -> Result<speech::AsrModels> {
            ++loads_;
            if (gate_)
                gate_->wait();
            speech::testing::TinyParakeetOptions options;
            options.version = speech::AsrModelVersion::ultra;
            options.vocabulary = speech::testing::tinyVocabulary();
            auto bundle = speech::testing::TinyParakeet::create(
                folder / ("bundle" + std::to_string(loads_.load())), options);
            if (!bundle)
                return fail(bundle.error());
            // The bundle's programs stay registered while the fixture keeps it.
            std::lock_guard lock(bundlesMutex_);
            bundles_.push_back(std::move(*bundle));
            return bundles_.back().models();
        };
        return environment;
    }

    platform::testing::TempFolder temp_;
    std::atomic<int> loads_{0};
    std::optional<std::shared_future<void>> gate_;
    std::mutex bundlesMutex_;
    std::vector<speech::testing::TinyParakeet> bundles_;
};

TEST_F(ParakeetTranscriberTest, MissingModelFailsEveryUseBeforeAnythingElse) {
    ParakeetTranscriber transcriber(ParakeetEnvironment::standard(temp_.path()));
    const std::vector<float> none;
    const std::vector<float> speech(16000, 0.1f);
    for (const auto* recording : {&none, &speech}) {
        auto text = transcriber.transcribe(*recording, "en");
        ASSERT_FALSE(text);
        EXPECT_TRUE(isModelNotDownloaded(text.error()));
    }
    auto warmed = transcriber.prewarm();
    ASSERT_FALSE(warmed);
    EXPECT_TRUE(isModelNotDownloaded(warmed.error()));

    // The island shows the message as it comes, so it comes in the interface language.
    const Localizer previous = installLocalizer(
        [](const char* context, const char* text) { return std::string(context) + "/" + text; });
    const auto shown = transcriber.prewarm();
    installLocalizer(previous);
    ASSERT_FALSE(shown);
    EXPECT_TRUE(isModelNotDownloaded(shown.error()));
    EXPECT_EQ(shown.error().message,
              "TranscriptionError/The speech model isn't downloaded yet. Open Settings \u25B8 "
              "Dictation \u25B8 Speech Model and download it.");
}

TEST_F(ParakeetTranscriberTest, TranscribesWithTheLoadedBundleAndKeepsIt) {
    ParakeetTranscriber transcriber(tinyEnvironment());
    ASSERT_TRUE(transcriber.prewarm());
    EXPECT_EQ(transcriber.transcribe({}, "auto").valueOr("failed"), "");
    const auto speech = tinySpeech({12, 13, 14});
    EXPECT_EQ(transcriber.transcribe(speech, "de").valueOr("failed"), "hello world.");
    EXPECT_EQ(transcriber.transcribe(speech, "auto").valueOr("failed"), "hello world.");
    EXPECT_EQ(loads_, 1);
}

TEST_F(ParakeetTranscriberTest, AFailedLoadStoresNothingAndTheNextUseTriesAgain) {
    ParakeetEnvironment environment = tinyEnvironment();
    auto load = environment.loadModels;
    environment.loadModels =
        [&, load](const std::filesystem::path& folder) -> Result<speech::AsrModels> {
        if (loads_ == 0) {
            ++loads_;
            return fail("load", "bundle unreadable");
        }
        return load(folder);
    };
    ParakeetTranscriber transcriber(std::move(environment));
    auto first = transcriber.prewarm();
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error().message, "bundle unreadable");
    EXPECT_EQ(transcriber.transcribe(tinySpeech({20, 21}), "en").valueOr("failed"), "goodbye");
    EXPECT_EQ(loads_, 2);
}

// Overlapping first uses (a prewarm still loading when the dictation starts) share one load: the
// second waits for the first one's recogniser instead of loading another one that would replace
// it under the running dictation.
TEST_F(ParakeetTranscriberTest, OverlappingFirstUsesShareOneLoad) {
    std::promise<void> open;
    gate_ = open.get_future().share();
    ParakeetTranscriber transcriber(tinyEnvironment());
    std::promise<std::shared_ptr<speech::AsrManager>> firstManager;
    std::thread prewarm([&] {
        auto manager = transcriber.loadIfNeeded();
        firstManager.set_value(manager ? *manager : nullptr);
    });
    while (loads_ == 0)
        std::this_thread::yield();
    std::promise<Result<std::string>> text;
    std::thread dictation([&] {
        text.set_value(transcriber.transcribe(tinySpeech({12, 13, 14}), "en"));
    });
    open.set_value();
    prewarm.join();
    dictation.join();
    EXPECT_EQ(text.get_future().get().valueOr("failed"), "hello world.");
    EXPECT_EQ(loads_, 1);
    auto kept = transcriber.loadIfNeeded();
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, firstManager.get_future().get());
}

TEST(ParakeetLanguageTest, OnlyThePackageLanguagesGiveAHint) {
    EXPECT_EQ(parakeetLanguage("de"), speech::Language::german);
    EXPECT_EQ(parakeetLanguage("el"), speech::Language::greek);
    EXPECT_EQ(parakeetLanguage("bs"), speech::Language::bosnian);
    for (const char* none : {"auto", "ja", "", "DE", "de-DE", "zh"})
        EXPECT_EQ(parakeetLanguage(none), std::nullopt) << none;
}

}  // namespace
}  // namespace korvane
