#include "dictation/engines/local/llama_chat_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "dictation/engines/local/llama_library.h"
#include "dictation/engines/local/testing/tiny_gguf_model.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

const LlamaLibrary& library() {
    auto opened = LlamaLibrary::open();
    if (!opened)
        ADD_FAILURE() << opened.error().message;
    return **opened;
}

class LlamaChatSessionTest : public ::testing::Test {
protected:
    std::filesystem::path writeModel(const std::string& name, testing::TinyGgufModel model = {}) {
        const auto file = folder.path() / name;
        testing::writeTinyGgufModel(file, model);
        return file;
    }

    std::unique_ptr<LlamaChatSession> load(const std::filesystem::path& file,
                                           LlamaSessionParameters parameters = {8192, 2048, 1}) {
        auto session =
            LlamaChatSession::load(library(), file, parameters, {{"system", "Fix the text."}});
        if (!session) {
            ADD_FAILURE() << session.error().code << ": " << session.error().message;
            return nullptr;
        }
        return std::move(*session);
    }

    testing::TempFolder folder;
};

// The declarations must match the library's structures byte for byte: its own defaults, read
// through them, land in the fields they belong to.
TEST(LlamaApiLayoutTest, TheLibrarysDefaultsReadBackFieldByField) {
    const auto& api = library().api();
    const auto context = api.llama_context_default_params();
    EXPECT_EQ(context.contextLength, 512U);
    EXPECT_EQ(context.batchSize, 2048U);
    EXPECT_EQ(context.microBatchSize, 512U);
    EXPECT_EQ(context.maxSequences, 1U);
    EXPECT_EQ(context.maxOutputsPerSequence, 1U);
    EXPECT_EQ(context.threads, 4);
    EXPECT_EQ(context.batchThreads, 4);
    EXPECT_EQ(context.flashAttentionType, -1);
    EXPECT_EQ(context.yarnExtensionFactor, -1.0F);
    EXPECT_EQ(context.defragmentThreshold, -1.0F);
    EXPECT_EQ(context.keyCacheType, 1);  // F16
    EXPECT_EQ(context.valueCacheType, 1);
    EXPECT_EQ(context.abortCallback, nullptr);
    EXPECT_FALSE(context.embeddings);
    EXPECT_TRUE(context.offloadKqv);
    EXPECT_TRUE(context.noPerformanceTimings);
    EXPECT_TRUE(context.opOffload);
    EXPECT_TRUE(context.fullSlidingWindowCache);
    EXPECT_FALSE(context.unifiedKvCache);
    EXPECT_EQ(context.samplers, nullptr);
    EXPECT_EQ(context.samplerCount, 0U);
    EXPECT_EQ(context.otherContext, nullptr);

    const auto model = api.llama_model_default_params();
    EXPECT_EQ(model.devices, nullptr);
    EXPECT_EQ(model.gpuLayerCount, -1);
    EXPECT_EQ(model.splitMode, 1);
    EXPECT_EQ(model.loadMode, -1);
    EXPECT_EQ(model.lazyMode, 1);
    EXPECT_EQ(model.mainGpu, 0);
    EXPECT_EQ(model.tensorSplit, nullptr);
    EXPECT_FALSE(model.vocabOnly);
    EXPECT_FALSE(model.checkTensors);
    EXPECT_TRUE(model.useExtraBufferTypes);
    EXPECT_FALSE(model.noHost);
    EXPECT_FALSE(model.noAlloc);
    EXPECT_FALSE(model.loadMtp);
}

TEST(LlamaLibraryTest, AFolderWithoutTheLibraryIsAClearError) {
    testing::TempFolder empty;
    const auto opened = LlamaLibrary::open(empty.path());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code, "llamaLibraryMissing");
    EXPECT_NE(opened.error().message.find("scripts/bootstrap"), std::string::npos);
}

TEST_F(LlamaChatSessionTest, LoadsAGeneratedModelAndRepliesInItsChatTemplate) {
    auto session = load(writeModel("tiny.gguf"));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->contextLength(), 8192U);

    const auto prompt = session->renderPrompt("helo wrld");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(*prompt,
              "<|im_start|>system\nFix the text.<|im_end|>\n<|im_start|>user\nhelo wrld<|im_end|>\n"
              "<|im_start|>assistant\n");

    for (const char* text : {"helo wrld", "a second job starts from an empty context"}) {
        const auto answer = session->reply(text);
        ASSERT_TRUE(answer) << answer.error().message;
        EXPECT_EQ(*answer, "OK") << text;
    }

    session->setMessages({{"system", "Another prompt."}});
    const auto prompt2 = session->renderPrompt("x");
    ASSERT_TRUE(prompt2);
    EXPECT_EQ(prompt2->rfind("<|im_start|>system\nAnother prompt.<|im_end|>", 0), 0U);
}

TEST_F(LlamaChatSessionTest, RendersTheModelsOwnChatTemplateElseChatMl) {
    const std::string chatMl =
        "<|im_start|>system\nFix the text.<|im_end|>\n<|im_start|>user\nhelo<|im_end|>\n"
        "<|im_start|>assistant\n";
    struct Case {
        const char* name;
        std::string chatTemplate;
        std::string prompt;
        bool warned;
    };
    const Case cases[] = {
        {"gemma",
         "{{ bos_token }}{% for message in messages %}{{ '<start_of_turn>' + message['role'] + "
         "'\n' + message['content'] + '<end_of_turn>\n' }}{% endfor %}",
         "<start_of_turn>user\nFix the text.\n\nhelo<end_of_turn>\n<start_of_turn>model\n", false},
        {"unknown", "{{ messages | tojson }}", chatMl, true},
        {"empty", "", chatMl, true},
    };
    for (const auto& testCase : cases) {
        testing::LogCapture log("PolishEngine");
        testing::TinyGgufModel model;
        model.chatTemplate = testCase.chatTemplate;
        auto session = load(writeModel(std::string(testCase.name) + ".gguf", model));
        ASSERT_TRUE(session) << testCase.name;
        const auto prompt = session->renderPrompt("helo");
        ASSERT_TRUE(prompt) << testCase.name;
        EXPECT_EQ(*prompt, testCase.prompt) << testCase.name;
        EXPECT_EQ(!log.lines().empty(), testCase.warned) << testCase.name;
        const auto answer = session->reply("helo");
        ASSERT_TRUE(answer) << testCase.name;
        EXPECT_EQ(*answer, "OK") << testCase.name;
    }
}

TEST_F(LlamaChatSessionTest, AReplyWithoutAnEndStopsWhenTheContextIsFull) {
    testing::TinyGgufModel endless;
    endless.reply = "ab";
    endless.endless = true;
    // llama.cpp rounds a small context up (to 256 tokens here); the session says what it got.
    auto session = load(writeModel("endless.gguf", endless), {64, 32, 1});
    ASSERT_TRUE(session);
    const auto context = session->contextLength();
    ASSERT_GE(context, 64U);
    ASSERT_LE(context, 512U);

    const auto answer = session->reply("hi");
    ASSERT_TRUE(answer) << answer.error().message;
    // Every token of the context not taken by the prompt (about 50) is one letter of the answer.
    EXPECT_GT(answer->size(), context - 80);
    EXPECT_LT(answer->size(), context);
    EXPECT_EQ(answer->find_first_not_of("ab"), std::string::npos);
    EXPECT_EQ(answer->substr(0, 6), "ababab");

    // A prompt that leaves no room at all is refused.
    const auto tooLong = session->reply(std::string(context + 10, 'x'));
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.error().code, "promptTooLong");
}

TEST_F(LlamaChatSessionTest, CancellationAndTheDeadlineStopAReplyPromptly) {
    testing::TinyGgufModel endless;
    endless.reply = "xy";
    endless.endless = true;
    auto session = load(writeModel("endless.gguf", endless));
    ASSERT_TRUE(session);

    // Left alone, the endless model answers once its whole context is full: an error ends it
    // before that.
    CancellationSource source;
    LlamaReplyLimits cancelled{source.token()};
    std::thread canceller([&] {
        std::this_thread::sleep_for(milliseconds(100));
        source.cancel();
    });
    const auto stopped = session->reply("go on", cancelled);
    canceller.join();
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().code, "cancelled");

    LlamaReplyLimits timed;
    timed.deadline = steady_clock::now() + milliseconds(100);
    const auto late = session->reply("go on", timed);
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().code, "timedOut");

    // A token cancelled before the reply starts stops it before any work.
    const auto before = session->reply("go on", cancelled);
    ASSERT_FALSE(before);
    EXPECT_EQ(before.error().code, "cancelled");
}

TEST_F(LlamaChatSessionTest, AFileThatIsNotAWholeGgufModelIsAClearError) {
    const auto whole = writeModel("whole.gguf");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100000U);

    struct Case {
        const char* name;
        std::string content;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"empty.gguf", "", "notGguf", "The model file is not a GGUF file."},
        {"text.gguf", "This is a text file, not a model.\n", "notGguf",
         "The model file is not a GGUF file."},
        // Cut off within the metadata: refused before llama.cpp reads it (checkGgufStructure).
        {"magic-only.gguf", "GGUF", "damaged", "The model file is damaged: its header does not read."},
        {"header.gguf", bytes.substr(0, 2000), "damaged",
         "The model file is damaged: its metadata is cut off or of an unknown type."},
        {"half.gguf", bytes.substr(0, bytes.size() / 2), "loadFailed",
         "The model file is truncated or damaged: tensor 'blk.0.ffn_gate.weight' data is not "
         "within the file bounds, model is corrupted or incomplete"},
        {"last-byte.gguf", bytes.substr(0, bytes.size() - 1), "loadFailed",
         "The model file is truncated or damaged: tensor 'blk.1.ffn_up.weight' data is not "
         "within the file bounds, model is corrupted or incomplete"},
    };
    for (const auto& testCase : cases) {
        const auto file = folder.path() / testCase.name;
        std::ofstream(file, std::ios::binary) << testCase.content;
        const auto session = LlamaChatSession::load(library(), file, {}, {});
        ASSERT_FALSE(session) << testCase.name;
        EXPECT_EQ(session.error().code, testCase.code) << testCase.name;
        EXPECT_EQ(session.error().message, testCase.message) << testCase.name;
    }
    const auto missing = LlamaChatSession::load(library(), folder.path() / "absent.gguf", {}, {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "unreadable");
}

}  // namespace
}  // namespace korvane
