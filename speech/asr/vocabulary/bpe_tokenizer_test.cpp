// The byte-pair tokenizer and the CTC tokenizer over real "tokenizer.json" files: lower-casing
// before NFKC, word-start marks, merge ranks, id fall-backs, and every load failure.

#include "speech/asr/vocabulary/bpe_tokenizer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/vocabulary/ctc_tokenizer.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

const std::string kMark = "\u2581";

class BpeTokenizerTest : public ::testing::Test {
protected:
    std::shared_ptr<const BpeTokenizer> loadWith(const nlohmann::json& json) {
        const fs::path folder = folder_.path() / std::to_string(counter_++);
        platform::testing::writeBytes(folder / "tokenizer.json", json.dump());
        auto tokenizer = BpeTokenizer::load(folder);
        EXPECT_TRUE(tokenizer) << (tokenizer ? "" : tokenizer.error().message);
        return tokenizer ? *tokenizer : nullptr;
    }
    static nlohmann::json bpe(nlohmann::json vocab, nlohmann::json merges,
                              nlohmann::json added = nullptr) {
        nlohmann::json root{{"model", {{"type", "BPE"}, {"vocab", vocab}, {"merges", merges}}}};
        if (!added.is_null())
            root["added_tokens"] = added;
        return root;
    }

    platform::testing::TempFolder folder_;
    int counter_ = 0;
};

TEST_F(BpeTokenizerTest, TextIsLowerCasedNormalisedMarkedAndMerged) {
    const auto tokenizer =
        loadWith(bpe({{"<unk>", 1},
                      {kMark, 2},
                      {"h", 3},
                      {"e", 4},
                      {"l", 5},
                      {"o", 6},
                      {"w", 7},
                      {"r", 8},
                      {"d", 9},
                      {"he", 10},
                      {"hel", 11},
                      {"hell", 12},
                      {"hello", 13},
                      {kMark + "hello", 14},
                      {"a", 15},
                      {kMark + "w", 16}},
                     {"h e", "he l", "hel l", "hell o", kMark + " hello", kMark + " w"}));
    ASSERT_TRUE(tokenizer);
    struct Case {
        std::string text;
        bool prefix;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {"Hello World", false, {13, 16, 6, 8, 5, 9}},
        {"Hello World", true, {14, 16, 6, 8, 5, 9}},
        {"hello  world", false, {13, 2, 16, 6, 8, 5, 9}},
        {"", false, {}},
        {"", true, {2}},
        // Lower-casing before NFKC: the full-width capital A becomes a plain small a.
        {"\uFF21", false, {15}},
        // A character no map holds becomes "<unk>"; a tab stays a character of its own.
        {"h\tz", false, {3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.prefix ? " (prefix)" : ""));
        EXPECT_EQ(tokenizer->encode(c.text, c.prefix), c.ids);
    }
}

TEST_F(BpeTokenizerTest, RanksAddedTokensAndFallBacks) {
    // The pair (x, x) merges left to right in one pass; its second listing does not count.
    const auto tokenizer = loadWith(bpe({{"x", 1}, {"xx", 2}, {"y", 3}, {"xy", 4}, {"z", 7}},
                                        {"x x", "x y", "x x", "bad", "q ", "  y z"},
                                        {{{"content", "z"}, {"id", 9}},
                                         {{"content", "y"}, {"id", "not a number"}},
                                         "not an object"}));
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->encode("xxx", false), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(tokenizer->encode("xxy", false), (std::vector<std::int64_t>{2, 3}));
    // An added token wins over the vocabulary; nothing holds "<unk>", so an unknown piece is 0.
    EXPECT_EQ(tokenizer->encode("zq", false), (std::vector<std::int64_t>{9, 0}));
    const std::vector<std::pair<std::string, std::string>> merges{
        {"x", "x"}, {"x", "y"}, {"x", "x"}, {"y", "z"}};
    EXPECT_EQ(tokenizer->merges(), merges);
    // Canonically equivalent pieces are one piece: "é" precomposed and decomposed.
    const auto accents = loadWith(bpe({{"\u00E9", 5}}, nlohmann::json::array()));
    ASSERT_TRUE(accents);
    EXPECT_EQ(accents->encode("e\u0301", false), (std::vector<std::int64_t>{5}));
}

TEST_F(BpeTokenizerTest, LoadFailuresNameWhatIsWrong) {
    struct Case {
        const char* name;
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"array", "[1, 2]", "Invalid JSON: Root is not a dictionary"},
        {"no model", R"({"x": 1})", "Missing required field: model"},
        {"no type", R"({"model": {"vocab": {}, "merges": []}})",
         "Missing required field: model.type"},
        {"unigram", R"({"model": {"type": "Unigram", "vocab": {}, "merges": []}})",
         "Unsupported tokenizer type: Unigram. Only 'BPE' is supported."},
        {"bpe in lower case", R"({"model": {"type": "bpe", "vocab": {}, "merges": []}})",
         "Unsupported tokenizer type: bpe. Only 'BPE' is supported."},
        {"vocab of texts", R"({"model": {"type": "BPE", "vocab": {"a": "1"}, "merges": []}})",
         "Missing required field: model.vocab"},
        {"merges as pairs",
         R"({"model": {"type": "BPE", "vocab": {"a": 1}, "merges": [["a", "b"]]}})",
         "Missing required field: model.merges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_.path() / c.name;
        platform::testing::writeBytes(folder / "tokenizer.json", c.file);
        auto direct = BpeTokenizer::load(folder);
        ASSERT_FALSE(direct);
        EXPECT_EQ(direct.error().message, c.message);
        // Through the CTC tokenizer the same failure is wrapped.
        auto wrapped = CtcTokenizer::load(folder);
        ASSERT_FALSE(wrapped);
        EXPECT_EQ(wrapped.error().code, "ctc-tokenizer.initialization-failed");
        EXPECT_EQ(wrapped.error().message,
                  "Failed to initialize HuggingFace tokenizer: " + c.message);
    }
    // Not JSON at all: the parser's error, passed on (and wrapped by the CTC tokenizer).
    platform::testing::writeBytes(folder_.path() / "cut" / "tokenizer.json", R"({"model": {)");
    auto cut = BpeTokenizer::load(folder_.path() / "cut");
    ASSERT_FALSE(cut);
    EXPECT_FALSE(cut.error().code.starts_with("bpe-tokenizer.")) << cut.error().code;

    const fs::path empty = folder_.path() / "empty";
    fs::create_directories(empty);
    auto missing = BpeTokenizer::load(empty);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message,
              "tokenizer.json not found at " + (empty / "tokenizer.json").string());
    auto missingCtc = CtcTokenizer::load(empty);
    ASSERT_FALSE(missingCtc);
    EXPECT_EQ(missingCtc.error().message, "tokenizer.json not found at " + empty.string());
}

TEST_F(BpeTokenizerTest, CtcTokenizerEncodesWithAndWithoutTheMark) {
    testing::SimSpeechEnvironment environment;
    auto folder = CtcTokenizer::defaultModelDirectory();
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(folder->filename(), "parakeet-ctc-110m-coreml");
    EXPECT_EQ(folder->parent_path().filename(), "Models");
    platform::testing::writeBytes(
        *folder / "tokenizer.json",
        bpe({{kMark, 2}, {"a", 3}, {"b", 4}, {kMark + "a", 5}, {kMark + "b", 4}},
            {kMark + " a", kMark + " b"})
            .dump());
    auto tokenizer = CtcTokenizer::load();
    ASSERT_TRUE(tokenizer) << tokenizer.error().message;
    EXPECT_EQ((*tokenizer)->encode("A"), (std::vector<std::int64_t>{5}));
    EXPECT_EQ((*tokenizer)->encodeWithoutPrefix("A"), (std::vector<std::int64_t>{3}));
    EXPECT_EQ((*tokenizer)->encodeVariants("A"),
              (std::vector<std::vector<std::int64_t>>{{5}, {3}}));
    // "▁b" and "b" share an id: both encodings agree, and one list stands for both.
    EXPECT_EQ((*tokenizer)->encodeVariants("b"), (std::vector<std::vector<std::int64_t>>{{4}}));
}

TEST(CtcTokenizerErrorTest, WithoutFoldersTheDefaultFolderIsUnknown) {
    auto folder = CtcTokenizer::defaultModelDirectory();
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().message, "Application Support directory not found");
    CtcTokenizer::Error missing;
    missing.kind = CtcTokenizer::Error::Kind::missingFile;
    missing.fileName = "tokenizer.json";
    missing.folder = "/models/ctc";
    EXPECT_EQ(missing.description(), "Missing required file 'tokenizer.json' in /models/ctc");
}

}  // namespace
}  // namespace korvane::speech
