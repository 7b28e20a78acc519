#include "platform/linux/speech_analyzer_pocketsphinx.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>

#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

// What an analysis reported, in order.
struct Recorded {
    std::mutex mutex;
    std::vector<SpeechResult> results;
    int ends = 0;
    std::optional<Result<void>> outcome;

    SpeechResultHandlers handlers() {
        return {[this](const SpeechResult& result) {
                    std::lock_guard lock(mutex);
                    results.push_back(result);
                },
                [this](Result<void> end) {
                    std::lock_guard lock(mutex);
                    ++ends;
                    outcome.emplace(std::move(end));
                }};
    }
    std::vector<SpeechResult> snapshot() {
        std::lock_guard lock(mutex);
        return results;
    }
};

// A model folder for `name` whose files are present but hold no model.
void writeEmptyModel(const fs::path& root, const std::string& name) {
    fs::create_directories(root / name / name);
    std::ofstream(root / name / (name + ".lm.bin")) << "";
    std::ofstream(root / name / ("cmudict-" + name + ".dict")) << "";
}

TEST(SpeechAnalyzerPocketSphinxTest, InstalledLocalesAnswerForTheirLanguage) {
    testing::TempFolder root;
    writeEmptyModel(root.path(), "en-us");
    fs::create_directories(root.path() / "de-de");  // incomplete: not installed
    SpeechAnalyzerPocketSphinx analyzer(root.path());
    for (const char* locale : {"en-US", "en_GB.UTF-8", "en", "EN-us"})
        EXPECT_EQ(analyzer.supportedLocale(locale), "en-US") << locale;
    EXPECT_EQ(analyzer.supportedLocale("de-DE"), std::nullopt);
    EXPECT_EQ(analyzer.supportedLocale(""), std::nullopt);
    EXPECT_EQ(analyzer.bestAvailableAudioFormat("en-US"), (SpeechAudioFormat{16000.0, 1}));
    EXPECT_EQ(analyzer.bestAvailableAudioFormat("de-DE"), std::nullopt);
    EXPECT_EQ(analyzer.reservedLocales(), std::vector<std::string>{"en-US"});
    EXPECT_TRUE(analyzer.reserve("en-US"));
    EXPECT_FALSE(analyzer.reserve("de-DE"));
    auto missing = analyzer.start("de-DE", SpeechReporting::finalOnly, {});
    EXPECT_FALSE(missing);

    SpeechAnalyzerPocketSphinx system;
    EXPECT_EQ(system.supportedLocale("en_US.UTF-8"), "en-US");
}

TEST(SpeechAnalyzerPocketSphinxTest, AModelThatDoesNotLoadFailsTheAnalysis) {
    testing::TempFolder root;
    writeEmptyModel(root.path(), "en-us");
    SpeechAnalyzerPocketSphinx analyzer(root.path());
    Recorded recorded;
    auto analysis = analyzer.start("en-US", SpeechReporting::finalOnly, recorded.handlers());
    ASSERT_TRUE(analysis);
    (*analysis)->append(std::vector<float>(1600, 0.f));
    auto finalized = (*analysis)->finalizeThroughEndOfInput();
    ASSERT_FALSE(finalized);
    EXPECT_EQ(finalized.error().code, "speech.modelUnreadable");
    EXPECT_EQ(recorded.ends, 1);
    ASSERT_TRUE(recorded.outcome);
    EXPECT_FALSE(*recorded.outcome);
}

TEST(SpeechAnalyzerPocketSphinxTest, LiveSpeechGivesVolatileResultsThenFinalOnes) {
    const std::vector<float> speech =
        testing::espeakSpeech("hello world, this is a test of the recogniser");
    ASSERT_FALSE(speech.empty());
    SpeechAnalyzerPocketSphinx analyzer;
    // Twice: the second analysis reuses the loaded decoder and must start clean.
    for (int round = 0; round < 2; ++round) {
        Recorded recorded;
        auto analysis =
            analyzer.start("en-US", SpeechReporting::volatileResults, recorded.handlers());
        ASSERT_TRUE(analysis);
        for (std::size_t at = 0; at < speech.size(); at += 1600)
            (*analysis)->append(std::vector<float>(
                speech.begin() + static_cast<std::ptrdiff_t>(at),
                speech.begin() + static_cast<std::ptrdiff_t>(std::min(at + 1600, speech.size()))));
        ASSERT_TRUE((*analysis)->finalizeThroughEndOfInput());
        const auto results = recorded.snapshot();
        const auto firstFinal = std::find_if(results.begin(), results.end(),
                                             [](const SpeechResult& r) { return r.isFinal; });
        ASSERT_NE(firstFinal, results.end()) << "round " << round;
        EXPECT_NE(firstFinal, results.begin()) << "a volatile result comes before the final";
        EXPECT_FALSE(firstFinal->text.empty());
        EXPECT_NE(firstFinal->text.front(), ' ');
        EXPECT_EQ(recorded.ends, 1);
        ASSERT_TRUE(recorded.outcome);
        EXPECT_TRUE(*recorded.outcome);
    }
}

TEST(SpeechAnalyzerPocketSphinxTest, FinalOnlyReportingAndLaterUtterancesCarryTheirSpace) {
    std::vector<float> speech = testing::espeakSpeech("good morning", 0.3, 1.5);
    const std::vector<float> second = testing::espeakSpeech("see you tomorrow", 0.0, 1.0);
    speech.insert(speech.end(), second.begin(), second.end());
    SpeechAnalyzerPocketSphinx analyzer;
    Recorded recorded;
    auto analysis = analyzer.start("en-US", SpeechReporting::finalOnly, recorded.handlers());
    ASSERT_TRUE(analysis);
    (*analysis)->append(speech);
    ASSERT_TRUE((*analysis)->finalizeThroughEndOfInput());
    const auto results = recorded.snapshot();
    ASSERT_GE(results.size(), 2u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].isFinal);
        EXPECT_EQ(results[i].text.front() == ' ', i > 0) << results[i].text;
    }
}

TEST(SpeechAnalyzerPocketSphinxTest, CancelStopsAtOnceAndEndsTheResults) {
    const std::vector<float> phrase =
        testing::espeakSpeech("one two three four five six seven eight nine ten", 0.2, 0.3);
    std::vector<float> long_;
    while (long_.size() < 16000u * 60)
        long_.insert(long_.end(), phrase.begin(), phrase.end());
    SpeechAnalyzerPocketSphinx analyzer;
    Recorded recorded;
    auto analysis = analyzer.start("en-US", SpeechReporting::volatileResults, recorded.handlers());
    ASSERT_TRUE(analysis);
    (*analysis)->append(long_);
    (*analysis)->append(long_);
    // Decoding two minutes takes far longer than the limit below; cancelling must not wait for it.
    const auto started = std::chrono::steady_clock::now();
    (*analysis)->cancelAndFinishNow();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(recorded.ends, 1);
    ASSERT_TRUE(recorded.outcome);
    EXPECT_TRUE(*recorded.outcome);
    const std::size_t seen = recorded.snapshot().size();
    (*analysis)->append(phrase);
    EXPECT_TRUE((*analysis)->finalizeThroughEndOfInput());
    EXPECT_EQ(recorded.snapshot().size(), seen);
    EXPECT_EQ(recorded.ends, 1);
}

}  // namespace
}  // namespace korvane::platform
