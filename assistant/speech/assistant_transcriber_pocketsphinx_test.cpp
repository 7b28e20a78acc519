// The live transcriber over the real PocketSphinx analyser, fed speech made by espeak-ng: finals
// hold the spoken key words (loosely, recognition is not exact), and the volatile text is cleared
// after each of them.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/text/text_characters.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

// Texts given from the decoder's thread, in order.
struct Received {
    std::mutex mutex;
    std::vector<std::pair<bool, std::string>> texts;  // (final, text)

    AssistantTranscriber::TextCallback record(bool final) {
        return [this, final](const std::string& text) {
            std::lock_guard lock(mutex);
            texts.emplace_back(final, text);
        };
    }
    std::vector<std::pair<bool, std::string>> snapshot() {
        std::lock_guard lock(mutex);
        return texts;
    }
    std::size_t finalCount() {
        std::lock_guard lock(mutex);
        return static_cast<std::size_t>(
            std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.first; }));
    }
};

class AssistantTranscriberOnPocketSphinxTest : public ::testing::Test {
protected:
    explicit AssistantTranscriberOnPocketSphinxTest(
        std::filesystem::path modelRoot = platform::SpeechAnalyzerPocketSphinx::kSystemModelRoot)
        : analyzer_(std::move(modelRoot)) {}

    Result<void> start() {
        std::optional<Result<void>> outcome;
        transcriber_.start(received_.record(true), received_.record(false),
                           [&](Result<void> result) { outcome.emplace(std::move(result)); });
        executor_.runAll();
        return outcome.value_or(fail("test.noOutcome", "start gave no outcome"));
    }
    void feedInBlocks(const std::vector<float>& speech) {
        for (std::size_t at = 0; at < speech.size(); at += 1600)
            transcriber_.feed(std::span(speech).subspan(at, std::min<std::size_t>(1600, speech.size() - at)));
    }
    // Waits, up to the event deadline, until `count` finals came.
    bool waitForFinals(std::size_t count) {
        const auto limit = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (received_.finalCount() < count) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    platform::SpeechAnalyzerPocketSphinx analyzer_;
    ManualScheduler scheduler_;
    ManualExecutor worker_;
    ManualExecutor executor_;
    SpeechAssets assets_{{analyzer_, scheduler_, worker_, [] { return std::string("en-GB"); }}};
    Received received_;
    AssistantTranscriber transcriber_{"en", Logger("app.korvane", "AssistantASR"),
                                      {assets_, executor_}};
};

// True when `text` holds at least `needed` of `words`.
bool holdsWords(const std::string& text, const std::vector<std::string>& words,
                std::size_t needed) {
    return static_cast<std::size_t>(std::count_if(words.begin(), words.end(), [&](const auto& w) {
               return text.find(w) != std::string::npos;
           })) >= needed;
}

TEST_F(AssistantTranscriberOnPocketSphinxTest, FinalsHoldTheSpokenWordsAndClearTheVolatileText) {
    // Three utterances, each followed by silence. The recogniser adapts to the synthetic voice
    // over the first, so the words are looked for in the finals together.
    const auto phrase = platform::testing::espeakSpeech("good morning everybody", 0.3, 1.5);
    ASSERT_FALSE(phrase.empty());
    std::vector<float> speech;
    for (int i = 0; i < 3; ++i)
        speech.insert(speech.end(), phrase.begin(), phrase.end());
    ASSERT_TRUE(start());
    EXPECT_EQ(analyzer_.reservedLocales(), std::vector<std::string>{"en-US"});
    feedInBlocks(speech);
    ASSERT_TRUE(waitForFinals(3)) << "one final per utterance";
    transcriber_.stop();
    executor_.runAll();

    const auto texts = received_.snapshot();
    std::string finals;
    bool sawVolatile = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [final, text] = texts[i];
        EXPECT_FALSE(final && text.empty()) << "an empty final";
        EXPECT_EQ(text, trimmed(text, CharacterClass::WhiteSpace)) << "untrimmed text";
        sawVolatile = sawVolatile || (!final && !text.empty());
        if (final) {
            finals += text + "\n";
            ASSERT_LT(i + 1, texts.size());
            EXPECT_EQ(texts[i + 1], std::make_pair(false, std::string())) << "volatile cleared";
        }
    }
    EXPECT_TRUE(sawVolatile) << "the utterance shows while it is spoken";
    EXPECT_TRUE(holdsWords(finals, {"good", "morning", "everybody"}, 2)) << finals;
}

TEST_F(AssistantTranscriberOnPocketSphinxTest, StoppingDropsTheUtteranceUnderWay) {
    // No silence after the words: the utterance is still under way when the stop comes.
    const auto speech = platform::testing::espeakSpeech(
        "one two three four five six seven eight nine ten", 0.2, 0.0);
    ASSERT_TRUE(start());
    feedInBlocks(speech);
    const auto limit = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (received_.snapshot().empty() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(received_.snapshot().empty()) << "the utterance shows while it is spoken";
    transcriber_.stop();
    executor_.runAll();
    const std::size_t given = received_.snapshot().size();
    feedInBlocks(speech);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(received_.snapshot().size(), given) << "nothing after the stop";
    EXPECT_EQ(received_.finalCount(), 0u) << "the utterance under way is not settled";
}

// A model folder whose files are present but hold no model: the analysis starts, then fails.
class AssistantTranscriberBrokenModelTest : public AssistantTranscriberOnPocketSphinxTest {
protected:
    AssistantTranscriberBrokenModelTest() : AssistantTranscriberOnPocketSphinxTest(writeEmptyModel()) {}

    static std::filesystem::path writeEmptyModel() {
        static platform::testing::TempFolder root;
        std::filesystem::create_directories(root.path() / "en-us" / "en-us");
        std::ofstream(root.path() / "en-us" / "en-us.lm.bin") << "";
        std::ofstream(root.path() / "en-us" / "cmudict-en-us.dict") << "";
        return root.path();
    }
};

TEST_F(AssistantTranscriberBrokenModelTest, AFailedResultsStreamIsOnlyLogged) {
    testing::LogCapture log("AssistantASR");
    ASSERT_TRUE(start());
    feedInBlocks(std::vector<float>(3200, 0.f));
    const auto limit = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    auto failed = [&] {
        for (const auto& line : log.lines()) {
            if (line.level == LogLevel::Error &&
                line.message.starts_with("Assistant results stream failed: "))
                return true;
        }
        return false;
    };
    while (!failed() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(failed());
    EXPECT_TRUE(received_.snapshot().empty());
    transcriber_.stop();
    executor_.runAll();
}

}  // namespace
}  // namespace korvane
