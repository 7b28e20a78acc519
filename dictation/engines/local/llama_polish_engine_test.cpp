#include "dictation/engines/local/llama_polish_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/sha256.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "dictation/engines/local/testing/tiny_gguf_model.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

class LlamaPolishEngineTest : public ::testing::Test {
protected:
    LlamaPolishEngineTest() {
        testing::writeTinyGgufModel(folder.path() / "tiny.gguf");
        selection = {.key = "tiny@rev1", .file = folder.path() / "tiny.gguf"};
    }

    LlamaPolishEngineEnvironment environment() {
        LlamaPolishEngineEnvironment env;
        env.selectedModel = [this] { return selection; };
        env.threadCount = 2;
        return env;
    }

    // Runs one job to its end on the test's executor and gives its answer.
    std::optional<std::string> polish(const std::string& input) {
        std::optional<std::optional<std::string>> answer;
        engine.generate("Fix the text.", input,
                        [&](std::optional<std::string> text) { answer = std::move(text); });
        queue.runAll();
        EXPECT_TRUE(answer) << "the job answered";
        return answer ? *answer : std::nullopt;
    }

    std::optional<std::string> complete(ChatMessages messages) {
        std::optional<std::optional<std::string>> answer;
        engine.generate(std::move(messages),
                        [&](std::optional<std::string> text) { answer = std::move(text); });
        queue.runAll();
        EXPECT_TRUE(answer) << "the job answered";
        return answer ? *answer : std::nullopt;
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Error)
                lines.push_back(line.message);
        return lines;
    }

    testing::TempFolder folder;
    testing::LogCapture log{"PolishEngine"};
    LocalModelSelection selection;
    ManualExecutor queue;
    LlamaPolishEngine engine{queue, environment()};
};

TEST_F(LlamaPolishEngineTest, JobsWithTheSameModelLoadItOnceAndARevisionChangeReloads) {
    EXPECT_EQ(polish("helo wrld"), "OK");
    EXPECT_EQ(complete({"Answer briefly.", "What is this?"}), "OK");
    EXPECT_EQ(engine.loadCountForTest(), 1);
    EXPECT_EQ(engine.loadedModelKey(), "tiny@rev1");

    selection.key = "tiny@rev2";  // the same id, another installed revision
    EXPECT_EQ(polish("helo wrld"), "OK");
    EXPECT_EQ(engine.loadCountForTest(), 2);
    EXPECT_EQ(engine.loadedModelKey(), "tiny@rev2");
    EXPECT_TRUE(errors().empty());
    const auto lines = log.messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Loaded polish model tiny@rev2 into memory (2 threads)"),
              lines.end());
}

TEST_F(LlamaPolishEngineTest, WithoutTheModelFileAJobGivesNothingAndLoadingSaysNotDownloaded) {
    selection.file = folder.path() / "absent.gguf";
    EXPECT_EQ(polish("helo"), std::nullopt);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Generation failed: The on-device model is not downloaded."});

    const auto loaded = engine.loadIfNeeded(selection);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, LocalModelLoadError::Kind::notDownloaded);
    EXPECT_FALSE(engine.loadedModelKey());
}

TEST_F(LlamaPolishEngineTest, ADamagedModelGivesNothingAndIsTriedAgainOnTheNextJob) {
    std::ofstream(folder.path() / "tiny.gguf", std::ios::trunc) << "GGUF but not much more";
    EXPECT_EQ(polish("helo"), std::nullopt);
    ASSERT_EQ(errors().size(), 1U);
    EXPECT_EQ(errors()[0].rfind("Generation failed: The model file is damaged", 0), 0U)
        << errors()[0];
    EXPECT_FALSE(engine.loadedModelKey());

    testing::writeTinyGgufModel(folder.path() / "tiny.gguf");
    EXPECT_EQ(polish("helo"), "OK");
}

TEST_F(LlamaPolishEngineTest, AFileThatNoLongerMatchesItsInstallRecordIsNeverLoaded) {
    const auto digest = sha256Hex(selection.file);
    ASSERT_TRUE(digest);
    selection.expectedBytes = static_cast<std::int64_t>(std::filesystem::file_size(selection.file));
    selection.expectedSha256 = std::string(64, '0');  // damaged since its download
    EXPECT_EQ(polish("helo"), std::nullopt);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Generation failed: The model file is damaged: its contents are not "
                            "those it was installed with."});
    EXPECT_EQ(engine.loadCountForTest(), 0) << "llama.cpp never saw it";

    selection.expectedBytes += 1;
    EXPECT_EQ(polish("helo"), std::nullopt);
    EXPECT_EQ(errors().back(),
              "Generation failed: The model file is damaged: it is not the size it was installed "
              "at.");

    selection.expectedBytes -= 1;
    selection.expectedSha256 = *digest;
    EXPECT_EQ(polish("helo"), "OK");
    EXPECT_EQ(engine.loadCountForTest(), 1);
}

TEST_F(LlamaPolishEngineTest, AJobPastItsLimitGivesNothingAndTheNextJobLoadsAgain) {
    testing::TinyGgufModel endless;
    endless.reply = "ab";
    endless.endless = true;
    testing::writeTinyGgufModel(folder.path() / "endless.gguf", endless);
    selection = {.key = "endless@1", .file = folder.path() / "endless.gguf"};
    engine.setTimeLimitsForTest(milliseconds(150), milliseconds(150));

    // Unbounded, the endless model would answer once its context is full.
    EXPECT_EQ(polish("go"), std::nullopt);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Generation failed: The on-device model did not answer in time."});
    EXPECT_FALSE(engine.loadedModelKey()) << "the model is dropped after a time-out";

    EXPECT_EQ(complete({"Answer.", "go"}), std::nullopt);
    EXPECT_EQ(engine.loadCountForTest(), 2);
}

TEST_F(LlamaPolishEngineTest, AFreeFormJobOverTheTokenBudgetGivesNothingWithoutTheModel) {
    // An empty system prompt and N ASCII characters: N / 4 rounded up, plus 8 for each message.
    const std::string over(4 * (kLocalChatTokenBudget - 16) + 1, 'x');
    ASSERT_EQ(estimatedChatTokens({"", over}), kLocalChatTokenBudget + 1);
    EXPECT_EQ(complete({"", over}), std::nullopt);
    EXPECT_EQ(engine.loadCountForTest(), 0);
    EXPECT_TRUE(log.lines().empty());

    // At the budget the model is asked (and refuses a prompt longer than its context).
    const std::string at(4 * (kLocalChatTokenBudget - 16), 'x');
    ASSERT_EQ(estimatedChatTokens({"", at}), kLocalChatTokenBudget);
    EXPECT_EQ(complete({"", at}), std::nullopt);
    EXPECT_EQ(engine.loadCountForTest(), 1);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Generation failed: The text is too long for the on-device model."});
}

TEST_F(LlamaPolishEngineTest, AnAnswerThatCleansToNothingIsNoAnswer) {
    testing::TinyGgufModel thinking;
    thinking.reply = "<think>";
    testing::writeTinyGgufModel(folder.path() / "thinking.gguf", thinking);
    selection = {.key = "thinking@1", .file = folder.path() / "thinking.gguf"};
    EXPECT_EQ(polish("helo"), std::nullopt);
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(engine.loadedModelKey()) << "an empty answer is no failure of the model";
}

TEST_F(LlamaPolishEngineTest, PrepareLoadsAheadAndUnloadReleasesAfterQueuedWork) {
    engine.prepare();
    queue.runAll();
    EXPECT_EQ(engine.loadedModelKey(), "tiny@rev1");

    std::vector<std::string> trace;
    queue.post([&] { trace.push_back(engine.loadedModelKey() ? "job with model" : "job"); });
    engine.unload(
        [&] { trace.push_back(engine.loadedModelKey() ? "released with model" : "released"); });
    EXPECT_TRUE(trace.empty()) << "unload waits for the engine's executor";
    queue.runAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"job with model", "released"}));

    bool releasedAgain = false;
    engine.unload([&] { releasedAgain = true; });
    queue.runAll();
    EXPECT_TRUE(releasedAgain) << "unloading without a model still answers";
}

TEST(LocalModelThreadCountTest, AllPerformanceCoresButOneAndAtLeastTwo) {
    struct Case {
        std::optional<int> performanceCores;
        unsigned activeProcessors;
        int threads;
    };
    const Case cases[] = {
        {std::nullopt, 8, 3},
        {std::nullopt, 2, 2},
        {std::nullopt, 3, 2},
        {std::nullopt, 4, 2},
        {std::nullopt, 16, 7},
        {0, 8, 3},
        {-1, 8, 3},
        {6, 12, 5},
        {2, 12, 2},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(localModelThreadCount(testCase.performanceCores, testCase.activeProcessors),
                  testCase.threads)
            << testCase.performanceCores.value_or(-99) << " / " << testCase.activeProcessors;
    }
}

TEST(LocalChatTokenEstimateTest, UsesTheSharedEstimate) {
    // Four CJK radicals (U+2E80, below U+3000) count half a token each: 2, plus 8 per message.
    EXPECT_EQ(estimatedChatTokens({"\u2E80\u2E81\u2E82\u2E83", ""}), 18U);
    EXPECT_EQ(estimatedChatTokens({"\u4E00\u4E01", "abcde"}), 2U + 8U + 2U + 8U);
}

}  // namespace
}  // namespace korvane
