#include "speech/tts/neutts/neutts_bpe_tokenizer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "speech/tts/neutts/neutts_error.h"
#include "speech/tts/neutts/neutts_prompt.h"
#include "speech/tts/neutts/testing/tiny_neutts_models.h"

namespace korvane::speech {
namespace {

using Ids = std::vector<std::int64_t>;

// A vocabulary over the byte characters of "a", "b", "c", " " (U+0120) and two merged symbols.
nlohmann::json smallTokenizer() {
    return {
        {"model",
         {{"vocab",
           {{"a", 1},
            {"b", 2},
            {"c", 3},
            {"\u0120", 4},
            {"ab", 5},
            {"abc", 6},
            {"\u0120a", 7},
            {"half", 2.5},
            {"x", "9"}}},
          {"merges", nlohmann::json::array({"a b", nlohmann::json::array({"ab", "c"}),
                                            nlohmann::json::array({"\u0120", "a"})})}}},
        {"added_tokens", {{{"id", 40}, {"content", "<|only|>"}}, {{"id", 41}, {"content", "a"}}}},
    };
}

std::shared_ptr<const NeuTtsBpeTokenizer> parsed(const nlohmann::json& json) {
    auto tokenizer = NeuTtsBpeTokenizer::parse(json.dump());
    EXPECT_TRUE(tokenizer.ok()) << tokenizer.error().message;
    return tokenizer.ok() ? *tokenizer : nullptr;
}

TEST(NeuTtsBpeTokenizerTest, BytesMergeByRankAndUnknownSymbolsAreDropped) {
    const auto tokenizer = parsed(smallTokenizer());
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->splitPattern(), NeuTtsBpeTokenizer::kDefaultPattern);
    EXPECT_EQ(tokenizer->splitPattern().size(), 110u);
    const struct {
        const char* text;
        Ids ids;
    } cases[] = {
        {"", {}},
        // Merges as strings and as two-element lists give the same ranks.
        {"abc", {6}},
        {"ab", {5}},
        {"ba", {2, 1}},
        // The space before a word is part of its piece, as the byte character U+0120.
        {"c a", {3, 7}},
        // "d" has no id; a symbol whose value was not an integer is dropped too.
        {"dab", {5}},
        {"x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tokenizer->encode(c.text), c.ids) << c.text;
    // Added tokens win over the vocabulary and are not used while encoding.
    EXPECT_EQ(tokenizer->tokenID("a"), 41);
    EXPECT_EQ(tokenizer->tokenID("<|only|>"), 40);
    EXPECT_EQ(tokenizer->tokenID("ab"), 5);
    EXPECT_EQ(tokenizer->tokenID("half"), std::nullopt);
    EXPECT_EQ(tokenizer->encode("a"), Ids{1});
}

TEST(NeuTtsBpeTokenizerTest, EqualRanksMergeLeftmostFirstAndLongPiecesStayFast) {
    nlohmann::json json = smallTokenizer();
    json["model"]["vocab"]["aa"] = 10;
    json["model"]["vocab"]["aaa"] = 11;
    json["model"]["merges"] = {"a a", "aa a"};
    const auto tokenizer = parsed(json);
    ASSERT_TRUE(tokenizer);
    // "aaaa": the leftmost "a a" first, then the next "a a" (rank 0 beats "aa a").
    EXPECT_EQ(tokenizer->encode("aaaa"), (Ids{10, 10}));
    EXPECT_EQ(tokenizer->encode("aaa"), (Ids{11}));
    // A quarter megabyte of one letter is one piece: merged in n log n, not n squared.
    const auto ids = tokenizer->encode(std::string(1 << 18, 'a'));
    EXPECT_EQ(ids.size(), std::size_t{1} << 17);
    // Invalid UTF-8 is cut into pieces too and gives no crash.
    (void)tokenizer->encode("\xff\xfe a\xc3");
}

TEST(NeuTtsBpeTokenizerTest, TheSplitEntryOfThePreTokenizerGivesThePattern) {
    nlohmann::json json = smallTokenizer();
    json["pre_tokenizer"] = {
        {"type", "Sequence"},
        {"pretokenizers",
         {{{"type", "ByteLevel"}}, {{"type", "Split"}, {"pattern", {{"Regex", "[abc]"}}}}}}};
    auto tokenizer = parsed(json);
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->splitPattern(), "[abc]");
    // Each letter its own piece; text between matches is ignored.
    EXPECT_EQ(tokenizer->encode("ab c"), (Ids{1, 2, 3}));
    // A pattern given as a plain string does not qualify.
    json["pre_tokenizer"] = {{"type", "Split"}, {"pattern", "[abc]"}};
    tokenizer = parsed(json);
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->splitPattern(), NeuTtsBpeTokenizer::kDefaultPattern);
    json["pre_tokenizer"] = {{"type", "Split"}, {"pattern", {{"Regex", "(unclosed"}}}};
    EXPECT_EQ(NeuTtsBpeTokenizer::parse(json.dump()).error().code, "invalid-regex");
}

TEST(NeuTtsBpeTokenizerTest, MalformedFilesAreRefusedWithTheirReason) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"[1, 2]", "Malformed tokenizer.json: root is not an object"},
        {"{}", "Malformed tokenizer.json: missing model.vocab"},
        {R"({"model": {"vocab": []}})", "Malformed tokenizer.json: missing model.vocab"},
        {R"({"model": {"vocab": {}}})", "Malformed tokenizer.json: missing model.merges"},
        {R"({"model": {"vocab": {}, "merges": {}}})",
         "Malformed tokenizer.json: missing model.merges"},
    };
    for (const auto& c : cases) {
        const auto result = NeuTtsBpeTokenizer::parse(c.text);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error().message, c.message);
        EXPECT_TRUE(
            NeuTtsError::matches(result.error(), NeuTtsError::Kind::malformedTokenizerJson));
    }
    EXPECT_EQ(NeuTtsBpeTokenizer::parse("{\"model\":").error().code, "invalid-json");
    EXPECT_FALSE(NeuTtsBpeTokenizer::load("/nonexistent/tokenizer.json").ok());
}

// ----- the prompt -----

class NeuTtsPromptTest : public ::testing::Test {
protected:
    NeuTtsPromptTest() {
        auto made = NeuTtsBpeTokenizer::parse(testing::tinyNeuTtsTokenizerJson());
        EXPECT_TRUE(made.ok());
        tokenizer_ = *made;
    }
    Ids bytes(std::string_view text) const { return tokenizer_->encode(text); }

    std::shared_ptr<const NeuTtsBpeTokenizer> tokenizer_;
};

TEST_F(NeuTtsPromptTest, ThePromptFramesTheTextsAndTheReferenceSpeech) {
    const NeuTtsPrompt::SpeakerReference reference{{0, 5}, "Hi \u201Cyou\u2019re\u201D"};
    auto neutral = NeuTtsPrompt::build(*tokenizer_, "\uFF21b", reference, "neutral");
    ASSERT_TRUE(neutral.ok()) << neutral.error().message;
    // Curly quotes straightened, the full-width letter folded, one space between the texts.
    Ids expected{256};
    for (const auto id : bytes("Hi \"you're\" Ab"))
        expected.push_back(id);
    expected.insert(expected.end(), {257, 258, 266, 271});
    EXPECT_EQ(*neutral, expected);

    auto happy = NeuTtsPrompt::build(*tokenizer_, "ok", {{}, "Hi "}, "happy");
    ASSERT_TRUE(happy.ok());
    Ids joined{256};
    for (const auto id : bytes("Hi "))
        joined.push_back(id);
    joined.push_back(*tokenizer_->tokenID("<|HAPPY|>"));
    for (const auto id : bytes("ok"))
        joined.push_back(id);
    // No codes: the prompt ends with the speech part's start.
    joined.insert(joined.end(), {257, 258});
    EXPECT_EQ(*happy, joined);
}

TEST_F(NeuTtsPromptTest, PromptFaultsAreReportedInOrder) {
    const NeuTtsPrompt::SpeakerReference reference{{1}, "Hi"};
    for (const char* emotion : {"Neutral", "HAPPY", ""}) {
        const auto refused = NeuTtsPrompt::build(*tokenizer_, "x", reference, emotion);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().message,
                  std::string("Unknown emotion '") + emotion +
                      "'. Available: angry, disgusted, fearful, happy, neutral, sad, surprise");
    }
    // Exactly the window passes; one more fails with the count.
    // ("H " is two tokens: the letter and the trailing space.)
    const std::vector<std::int64_t> fill(768 - 3 - 2, 7);
    EXPECT_TRUE(NeuTtsPrompt::build(*tokenizer_, "", {fill, "H"}, "neutral").ok());
    const auto over =
        NeuTtsPrompt::build(*tokenizer_, "", {std::vector<std::int64_t>(764, 7), "H"}, "neutral");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().message,
              "Prompt is 769 tokens; prefill window is 768. Use shorter text.");
    // A code that would give no 32-bit id is refused, not wrapped.
    EXPECT_TRUE(NeuTtsError::matches(
        NeuTtsPrompt::build(*tokenizer_, "x", {{std::int64_t{1} << 40}, "H"}, "neutral").error(),
        NeuTtsError::Kind::invalidSpeakerReference));

    // Without its marker the emotion fails before the speech base is looked up.
    nlohmann::json bare = nlohmann::json::parse(testing::tinyNeuTtsTokenizerJson());
    bare["added_tokens"] = nlohmann::json::array();
    const auto plain = NeuTtsBpeTokenizer::parse(bare.dump());
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(NeuTtsPrompt::build(**plain, "x", reference, "happy").error().message,
              "Special token <|HAPPY|> missing from tokenizer vocabulary");
    EXPECT_EQ(NeuTtsPrompt::build(**plain, "x", reference, "neutral").error().message,
              "Special token <|speech_0|> missing from tokenizer vocabulary");
}

TEST_F(NeuTtsPromptTest, SpeechCodesAreTheTokensInTheSpeechRange) {
    const auto codes = NeuTtsPrompt::speechCodes(Ids{266 + 5, 259, 266 + 65535, 266 + 65536, 12, -5,
                                                     std::numeric_limits<std::int64_t>::min()},
                                                 *tokenizer_);
    ASSERT_TRUE(codes.ok());
    EXPECT_EQ(*codes, (Ids{5, 65535}));
}

TEST(NeuTtsSpeakerReferenceTest, ReferenceFilesReadBackAndBadOnesAreRefused) {
    const NeuTtsPrompt::SpeakerReference reference{{3, 1, 4}, "Hello."};
    const std::string json = NeuTtsPrompt::referenceJson(reference);
    EXPECT_LT(json.find("codes"), json.find("text"));
    EXPECT_EQ(NeuTtsPrompt::parseReference(json).value(), reference);
    EXPECT_EQ(NeuTtsPrompt::parseReference(R"({"codes": [], "text": "", "other": 1})")->text, "");
    for (const char* bad :
         {R"([])", R"({"text": "a"})", R"({"codes": [1.5], "text": "a"})",
          R"({"codes": "1", "text": "a"})", R"({"codes": [1]})", R"({"codes": [1], "text": 2})"}) {
        EXPECT_TRUE(NeuTtsError::matches(NeuTtsPrompt::parseReference(bad).error(),
                                         NeuTtsError::Kind::invalidSpeakerReference))
            << bad;
    }
    EXPECT_EQ(NeuTtsPrompt::parseReference("{\"codes\"").error().code, "invalid-json");
}

}  // namespace
}  // namespace korvane::speech
