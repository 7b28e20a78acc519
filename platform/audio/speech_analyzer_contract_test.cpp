// The speech analyser's contract, over the sim and over PocketSphinx with its installed en-US
// model, both fed real speech made by espeak-ng.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/speech_analyzer.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/sim/audio/speech_analyzer_sim.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace speech_analyzer_contract {

// For the sim: a stand-in recogniser that hears utterances as runs of loud audio, guesses while
// one is spoken and settles it after half a second of quiet, as a real one does. Its words are
// made up; the suite checks how results are delivered, not what they say. Each analysis gets a
// copy of the function, and with it a fresh state.
SpeechAnalyzerSim::Recognizer utteranceRecognizer() {
    struct State {
        bool inUtterance = false;
        std::size_t quiet = 0;
        int settled = 0;
    };
    return [state = State()](std::span<const float> samples, bool final) mutable {
        std::vector<SpeechResult> results;
        const auto settle = [&] {
            results.push_back({(state.settled++ > 0 ? " " : "") + std::string("words"), true});
            state.inUtterance = false;
        };
        for (std::size_t at = 0; at < samples.size(); at += 160) {
            const auto block = samples.subspan(at, std::min<std::size_t>(160, samples.size() - at));
            const bool loud = std::any_of(block.begin(), block.end(),
                                          [](float sample) { return std::fabs(sample) > 0.02f; });
            if (loud) {
                state.inUtterance = true;
                state.quiet = 0;
            } else if (state.inUtterance && (state.quiet += block.size()) >= 8000) {
                settle();
            }
        }
        if (state.inUtterance) {
            if (final)
                settle();
            else
                results.push_back({state.settled > 0 ? " words" : "words", false});
        }
        return results;
    };
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    SimBackend() { analyzer.setRecognizer(utteranceRecognizer()); }
    SpeechAnalyzer& port() { return analyzer; }

    SpeechAnalyzerSim analyzer;
};

struct PocketSphinxBackend {
    static constexpr const char* kName = "PocketSphinx";
    SpeechAnalyzer& port() { return analyzer; }

    SpeechAnalyzerPocketSphinx analyzer;
};

// What an analysis reported, in order; results and the end may come from another thread.
struct Recorded {
    std::mutex mutex;
    std::vector<SpeechResult> results;
    int ends = 0;
    std::optional<Result<void>> outcome;

    SpeechResultHandlers handlers() {
        return {[this](const SpeechResult& result) {
                    std::lock_guard lock(mutex);
                    EXPECT_EQ(ends, 0) << "a result after the end";
                    results.push_back(result);
                    came.notify_all();
                },
                [this](Result<void> end) {
                    std::lock_guard lock(mutex);
                    ++ends;
                    outcome.emplace(std::move(end));
                    came.notify_all();
                }};
    }
    std::vector<SpeechResult> snapshot() {
        std::lock_guard lock(mutex);
        return results;
    }
    // Waits until a result came (or the analysis ended); whether one did.
    bool waitForAResult() {
        std::unique_lock lock(mutex);
        came.wait_for(lock, std::chrono::minutes(2), [&] { return !results.empty() || ends > 0; });
        return !results.empty();
    }
    std::condition_variable came;
};

// Hands the speech over in 0.1-second buffers, moved in or (`copied`) copied from the caller's.
void appendInBuffers(SpeechAnalysis& analysis, const std::vector<float>& speech,
                     bool copied = false) {
    for (std::size_t at = 0; at < speech.size(); at += 1600) {
        const std::span<const float> block =
            std::span(speech).subspan(at, std::min<std::size_t>(1600, speech.size() - at));
        if (copied)
            analysis.appendCopy(block);
        else
            analysis.append(std::vector<float>(block.begin(), block.end()));
    }
}

template <class Backend>
using SpeechAnalyzerContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, PocketSphinxBackend>;
TYPED_TEST_SUITE(SpeechAnalyzerContractTest, Backends, testing::BackendNames);

TYPED_TEST(SpeechAnalyzerContractTest, InstalledLocalesAnswerForTheirLanguage) {
    SpeechAnalyzer& analyzer = this->port();
    for (const char* locale : {"en-US", "en_GB.UTF-8", "en", "EN-us", "en_US.UTF-8"})
        EXPECT_EQ(analyzer.supportedLocale(locale), "en-US") << locale;
    EXPECT_EQ(analyzer.supportedLocale("de-DE"), std::nullopt);
    EXPECT_EQ(analyzer.supportedLocale(""), std::nullopt);
    EXPECT_EQ(analyzer.supportedLocales(), std::vector<std::string>{"en-US"});
    EXPECT_EQ(analyzer.bestAvailableAudioFormat("en-US"), (SpeechAudioFormat{16000.0, 1}));
    EXPECT_EQ(analyzer.bestAvailableAudioFormat("de-DE"), std::nullopt);
}

TYPED_TEST(SpeechAnalyzerContractTest, OnlyInstalledLocalesCanBeReservedOrStarted) {
    SpeechAnalyzer& analyzer = this->port();
    EXPECT_TRUE(analyzer.reserve("en-US"));
    const auto reserved = analyzer.reservedLocales();
    EXPECT_NE(std::find(reserved.begin(), reserved.end(), "en-US"), reserved.end());
    EXPECT_LE(reserved.size(), analyzer.maximumReservedLocales());
    EXPECT_FALSE(analyzer.reserve("de-DE"));

    auto missing = analyzer.start("de-DE", SpeechReporting::finalOnly, {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "speech.modelMissing");
}

TYPED_TEST(SpeechAnalyzerContractTest, InstalledLocalesNeedNoInstallationAndOthersAreNotAvailable) {
    SpeechAnalyzer& analyzer = this->port();
    EXPECT_EQ(analyzer.installedLocales(), std::vector<std::string>{"en-US"});
    auto installed = analyzer.assetInstallationRequest("en-US");
    ASSERT_TRUE(installed);
    EXPECT_EQ(*installed, nullptr);
    auto missing = analyzer.assetInstallationRequest("de-DE");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "speech.assetsNotAvailable");
}

TYPED_TEST(SpeechAnalyzerContractTest, LiveSpeechGivesVolatileResultsThenFinalOnes) {
    const std::vector<float> speech =
        testing::espeakSpeech("hello world, this is a test of the recogniser");
    ASSERT_FALSE(speech.empty());
    // Twice: a second analysis must start clean. The second copies its input, as live feeds do.
    for (int round = 0; round < 2; ++round) {
        Recorded recorded;
        auto analysis =
            this->port().start("en-US", SpeechReporting::volatileResults, recorded.handlers());
        ASSERT_TRUE(analysis);
        appendInBuffers(**analysis, speech, round == 1);
        ASSERT_TRUE((*analysis)->finalizeThroughEndOfInput());
        const auto results = recorded.snapshot();
        const auto firstFinal = std::find_if(results.begin(), results.end(),
                                             [](const SpeechResult& r) { return r.isFinal; });
        ASSERT_NE(firstFinal, results.end()) << "round " << round;
        EXPECT_NE(firstFinal, results.begin()) << "a volatile result comes before the final";
        EXPECT_FALSE(firstFinal->text.empty());
        EXPECT_NE(firstFinal->text.front(), ' ') << "nothing comes before the first";
        EXPECT_EQ(recorded.ends, 1);
        ASSERT_TRUE(recorded.outcome);
        EXPECT_TRUE(*recorded.outcome);
    }
}

TYPED_TEST(SpeechAnalyzerContractTest, FinalOnlyReportingAndLaterUtterancesCarryTheirSpace) {
    std::vector<float> speech = testing::espeakSpeech("good morning", 0.3, 1.5);
    const std::vector<float> second = testing::espeakSpeech("see you tomorrow", 0.0, 1.0);
    speech.insert(speech.end(), second.begin(), second.end());
    Recorded recorded;
    auto analysis = this->port().start("en-US", SpeechReporting::finalOnly, recorded.handlers());
    ASSERT_TRUE(analysis);
    (*analysis)->append(speech);
    ASSERT_TRUE((*analysis)->finalizeThroughEndOfInput());
    const auto results = recorded.snapshot();
    ASSERT_GE(results.size(), 2u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].isFinal);
        EXPECT_EQ(results[i].text.front() == ' ', i > 0) << results[i].text;
    }
    EXPECT_EQ(recorded.ends, 1);
}

TYPED_TEST(SpeechAnalyzerContractTest, AnAnalysisEndsOnceHoweverItIsEnded) {
    const std::vector<float> speech = testing::espeakSpeech("good morning", 0.2, 0.6);
    {
        Recorded finalizedTwice;
        auto analysis =
            this->port().start("en-US", SpeechReporting::finalOnly, finalizedTwice.handlers());
        ASSERT_TRUE(analysis);
        (*analysis)->append(speech);
        (*analysis)->finishInput();
        (*analysis)->append(speech);  // ignored: the input has ended
        ASSERT_TRUE((*analysis)->finalizeThroughEndOfInput());
        const auto results = finalizedTwice.snapshot().size();
        EXPECT_EQ(results, 1u) << "one utterance: the second buffer came after the end";
        EXPECT_TRUE((*analysis)->finalizeThroughEndOfInput());
        (*analysis)->cancelAndFinishNow();
        EXPECT_EQ(finalizedTwice.ends, 1);
        EXPECT_EQ(finalizedTwice.snapshot().size(), results);
    }
    Recorded dropped;
    {
        auto analysis = this->port().start("en-US", SpeechReporting::finalOnly, dropped.handlers());
        ASSERT_TRUE(analysis);
        (*analysis)->append(speech);
    }
    EXPECT_EQ(dropped.ends, 1) << "destroying an analysis cancels it";
    ASSERT_TRUE(dropped.outcome);
    EXPECT_TRUE(*dropped.outcome);
}

TYPED_TEST(SpeechAnalyzerContractTest, CancelStopsAtOnceAndEndsTheResults) {
    const std::vector<float> phrase =
        testing::espeakSpeech("one two three four five six seven eight nine ten", 0.2, 0.3);
    std::vector<float> long_;
    while (long_.size() < 16000u * 60)
        long_.insert(long_.end(), phrase.begin(), phrase.end());
    Recorded recorded;
    auto analysis =
        this->port().start("en-US", SpeechReporting::volatileResults, recorded.handlers());
    ASSERT_TRUE(analysis);
    (*analysis)->append(long_);
    (*analysis)->append(long_);
    // Decoding is under way once a result came.
    ASSERT_TRUE(recorded.waitForAResult()) << "no result";
    (*analysis)->cancelAndFinishNow();
    // The results ended with the cancel, in success.
    EXPECT_EQ(recorded.ends, 1);
    ASSERT_TRUE(recorded.outcome);
    EXPECT_TRUE(*recorded.outcome) << "a cancelled analysis ends in success";
    const std::vector<SpeechResult> seen = recorded.snapshot();
    // Nothing is decoded after it, whatever comes.
    (*analysis)->append(phrase);
    EXPECT_TRUE((*analysis)->finalizeThroughEndOfInput());
    EXPECT_EQ(recorded.snapshot().size(), seen.size());
    EXPECT_EQ(recorded.ends, 1);
}

}  // namespace speech_analyzer_contract
}  // namespace korvane::platform
