#include "speech/tts/chatterbox/chatterbox_tokenizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Letters a to e are ids 10 to 14, "ab" is 20 (a merge), "[UNK]" 1; "[en]", "[SPACE]" and
// "xyz" are added tokens.
nlohmann::json tinyTokenizer() {
    return {{"model",
             {{"vocab",
               {{"[UNK]", 1},
                {"a", 10},
                {"b", 11},
                {"c", 12},
                {"d", 13},
                {"e", 14},
                {"\u0301", 15},
                {"ab", 20},
                {"abc", 21},
                {"!", 30}}},
              {"merges", {"a b", nlohmann::json::array({"ab", "c"})}}}},
            {"added_tokens",
             {{{"content", "[en]"}, {"id", 40}},
              {{"content", "[SPACE]"}, {"id", 41}},
              {{"content", "xyz"}, {"id", 42}}}}};
}

std::shared_ptr<const ChatterboxTokenizer> makeTokenizer(
    const nlohmann::json& json = tinyTokenizer()) {
    auto tokenizer = ChatterboxTokenizer::parse(json.dump());
    EXPECT_TRUE(tokenizer.ok()) << tokenizer.error().message;
    return tokenizer.ok() ? *tokenizer : nullptr;
}

TEST(ChatterboxTokenizerTest, EncodesTagWordsAndSpaces) {
    const auto tokenizer = makeTokenizer();
    // "[en]", "abc" (two merges), "[SPACE]", "d", "e", "!" (a run of non-word characters).
    EXPECT_THAT(tokenizer->encode("ABC de!", "EN"), ElementsAre(40, 21, 41, 13, 14, 30));
    // Without a merge for the pair, letters stay single; unknown code points get [UNK].
    EXPECT_THAT(tokenizer->encode("ba q", "en"), ElementsAre(40, 11, 10, 41, 1));
    // An added token not starting with "[" is never cut out.
    EXPECT_THAT(tokenizer->encode("xyz", "en"), ElementsAre(40, 1, 1, 1));
    // A tab is dropped by the word split.
    EXPECT_THAT(tokenizer->encode("a\tb", "en"), ElementsAre(40, 10, 11));
}

TEST(ChatterboxTokenizerTest, PrecomposedAndDecomposedLettersEncodeAlike) {
    const auto tokenizer = makeTokenizer();
    EXPECT_EQ(tokenizer->encode("\u00E9", "en"), tokenizer->encode("e\u0301", "en"));
    EXPECT_THAT(tokenizer->encode("\u00E9", "en"), ElementsAre(40, 14, 15));
}

TEST(ChatterboxTokenizerTest, ReadsMergesOfBothFormsAndSkipsOthersKeepingPositions) {
    auto json = tinyTokenizer();
    // "a b" rank 0 is shadowed by a later duplicate; the three-string element uses rank 1.
    json["model"]["merges"] = {nlohmann::json::array({"x", "y", "z"}), "b c", "a b",
                               nlohmann::json::array({"ab", "c"})};
    json["model"]["vocab"]["bc"] = 22;
    const auto tokenizer = makeTokenizer(json);
    // "b c" (rank 1) beats "a b" (rank 2): a + bc.
    EXPECT_THAT(tokenizer->encode("abc", "en"), ElementsAre(40, 10, 22));
}

TEST(ChatterboxTokenizerTest, FormatFaultsAreMalformedAssets) {
    struct Case {
        nlohmann::json json;
        std::string message;
    };
    auto nonInteger = tinyTokenizer();
    nonInteger["model"]["vocab"]["a"] = "ten";
    auto badAdded = tinyTokenizer();
    badAdded["added_tokens"] = {{{"content", "[x]"}}};
    for (const Case& c : {Case{nlohmann::json::object(), "tokenizer json missing model.vocab"},
                          Case{{{"model", {{"vocab", 3}}}}, "tokenizer json missing model.vocab"},
                          Case{nonInteger, "tokenizer json: non-integer id for vocab entry 'a'"},
                          Case{badAdded, "tokenizer json: malformed added_tokens entry"}}) {
        const auto tokenizer = ChatterboxTokenizer::parse(c.json.dump());
        ASSERT_FALSE(tokenizer.ok());
        EXPECT_TRUE(
            ChatterboxError::matches(tokenizer.error(), ChatterboxError::Kind::malformedAsset));
        EXPECT_THAT(tokenizer.error().message, HasSubstr(c.message));
    }
    // Added tokens of another shape are ignored.
    auto otherShape = tinyTokenizer();
    otherShape["added_tokens"] = {1, 2};
    EXPECT_THAT(makeTokenizer(otherShape)->encode("a", "en"), ElementsAre(1, 14, 1, 1, 10));
    EXPECT_FALSE(ChatterboxTokenizer::parse("{\"model\":").ok());
}

TEST(ChatterboxTokenizerTest, ValidateChecksEveryIdAgainstTheTable) {
    const auto tokenizer = makeTokenizer();
    EXPECT_TRUE(tokenizer->validate(43).ok());
    const auto tooSmall = tokenizer->validate(42);
    ASSERT_FALSE(tooSmall.ok());
    EXPECT_THAT(tooSmall.error().message,
                HasSubstr("tokenizer added-token id 42 for 'xyz' outside 0..<42"));
    auto json = tinyTokenizer();
    json["model"]["vocab"].erase("[UNK]");
    const auto noUnknown = makeTokenizer(json);
    EXPECT_EQ(noUnknown->unknownId(), 1);
    json["model"]["vocab"] = {{"a", 0}};
    json["added_tokens"] = nlohmann::json::array();
    EXPECT_THAT(makeTokenizer(json)->validate(1).error().message,
                HasSubstr("tokenizer [UNK] id 1 out of range"));
}

TEST(ChatterboxTokenizerTest, RefusesAnOversizedFileBeforeParsing) {
    platform::testing::TempFolder folder;
    const auto path = folder.path() / "tokenizer.json";
    ASSERT_TRUE(
        writeFileAtomically(path, std::string(ChatterboxTokenizer::kMaximumFileBytes + 1, ' '))
            .ok());
    const auto tokenizer = ChatterboxTokenizer::load(path);
    ASSERT_FALSE(tokenizer.ok());
    EXPECT_TRUE(ChatterboxError::matches(tokenizer.error(), ChatterboxError::Kind::malformedAsset));
}

TEST(ChatterboxTokenizerTest, PrepareTextCleansUpRequests) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const Case& c : {
             Case{"", "You need to add some text for me to talk."},
             Case{" \n\u00A0 ", "."},
             Case{"hello world", "Hello world."},
             Case{" hello", "hello."},
             Case{"one - two; three...four", "One, two,  three, four."},
             Case{"wait\u2026", "Wait,"},
             Case{"note: \u201Cyes\u201D , \u2018no\u2019", "Note, \"yes\", 'no'."},
             Case{"\u4F60\u597D\u3002", "\u4F60\u597D\u3002"},
             Case{"x \u2014 y\u2013z", "X - y-z."},
             Case{"\u00DFa", "SSa."},
         }) {
        EXPECT_EQ(ChatterboxTokenizer::prepareText(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace korvane::speech
