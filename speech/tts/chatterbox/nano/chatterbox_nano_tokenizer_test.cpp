#include "speech/tts/chatterbox/nano/chatterbox_nano_tokenizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// "Ġ" is the byte character of the space.
constexpr const char* kNanoVocab =
    R"({"h": 1, "i": 2, "hi": 3, "Ġ": 4, "Ġhi": 5, "!": 6, ".": 7, "<x>": 8, "<xy>": 9})";
constexpr const char* kNanoMerges = "#version: 0.2\nh i\n\nĠ hi\n";
constexpr const char* kNanoAdded = R"({"<x>": 8, "<xy>": 9})";

std::shared_ptr<const ChatterboxNanoTokenizer> makeNano(std::string_view merges = kNanoMerges,
                                                        std::string_view added = kNanoAdded) {
    auto tokenizer = ChatterboxNanoTokenizer::parse(kNanoVocab, merges, added);
    EXPECT_TRUE(tokenizer.ok()) << tokenizer.error().message;
    return tokenizer.ok() ? *tokenizer : nullptr;
}

TEST(ChatterboxNanoTokenizerTest, TheByteTableIsGpt2s) {
    const auto& chars = ChatterboxNanoTokenizer::byteCharacters();
    EXPECT_EQ(chars[' '], "\u0120");
    EXPECT_EQ(chars['A'], "A");
    EXPECT_EQ(chars[0], "\u0100");
    EXPECT_EQ(chars[173], "\u0143");
    EXPECT_EQ(chars[0xE9], "\u00E9");
    EXPECT_EQ(std::set<std::string>(chars.begin(), chars.end()).size(), 256u);
}

TEST(ChatterboxNanoTokenizerTest, EncodesPiecesByRankedMergesAndDropsUnknownSymbols) {
    const auto tokenizer = makeNano();
    // "hi" (rank 0 after the header), " hi" (rank 1), "!"; "z" has no id and is dropped.
    EXPECT_THAT(tokenizer->encode("hi hi!z"), ElementsAre(3, 5, 6));
    EXPECT_TRUE(tokenizer->encode("").empty());
    // Added tokens are cut out anywhere, the longer one first.
    EXPECT_THAT(tokenizer->encode("hi<xy>hi<x>"), ElementsAre(3, 9, 3, 8));
    // Without merges the letters stay single.
    EXPECT_THAT(makeNano("")->encode("hi"), ElementsAre(1, 2));
    // A CR LF file keeps the CR in its lines, so none of them matches a pair.
    EXPECT_THAT(makeNano("h i\r\n")->encode("hi"), ElementsAre(1, 2));
    // With no added tokens the whole text is one piece of text.
    EXPECT_THAT(makeNano(kNanoMerges, "{}")->encode("<x>"), ::testing::IsEmpty());
}

TEST(ChatterboxNanoTokenizerTest, FormatFaultsNameTheFile) {
    struct Case {
        std::string vocab;
        std::string merges;
        std::string added;
        std::string message;
    };
    for (const Case& c : {
             Case{"[1]", "", "{}", "vocab.json: not an object"},
             Case{R"({"a": "one"})", "", "{}", "vocab.json: non-integer id for 'a'"},
             Case{"{}", "", "[]", "added_tokens.json: not an object"},
             Case{"{}", "", R"({"<x>": 1.5})", "added_tokens.json: non-integer id for '<x>'"},
         }) {
        const auto tokenizer = ChatterboxNanoTokenizer::parse(c.vocab, c.merges, c.added);
        ASSERT_FALSE(tokenizer.ok()) << c.message;
        EXPECT_TRUE(
            ChatterboxError::matches(tokenizer.error(), ChatterboxError::Kind::malformedAsset));
        EXPECT_THAT(tokenizer.error().message, HasSubstr(c.message));
    }
    EXPECT_FALSE(ChatterboxNanoTokenizer::parse("{}", "h \xff\n", "{}").ok());
    EXPECT_FALSE(ChatterboxNanoTokenizer::parse("{", "", "{}").ok());
}

TEST(ChatterboxNanoTokenizerTest, ValidateNamesTheFirstIdOutOfRange) {
    EXPECT_TRUE(makeNano()->validate(10).ok());
    const auto checked = makeNano(kNanoMerges, R"({"<big>": 20})")->validate(10);
    ASSERT_FALSE(checked.ok());
    EXPECT_THAT(checked.error().message, HasSubstr("added-token id 20 for '<big>' outside 0..<10"));
    EXPECT_THAT(makeNano()->validate(9).error().message, HasSubstr("outside 0..<9"));
}

TEST(ChatterboxNanoTokenizerTest, RefusesAnOversizedMergesFileBeforeReadingIt) {
    platform::testing::TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "vocab.json", kNanoVocab).ok());
    ASSERT_TRUE(writeFileAtomically(folder.path() / "added_tokens.json", kNanoAdded).ok());
    ASSERT_TRUE(
        writeFileAtomically(folder.path() / "merges.txt",
                            std::string(ChatterboxNanoTokenizer::kMaximumFileBytes + 1, 'a'))
            .ok());
    const auto tokenizer =
        ChatterboxNanoTokenizer::load(folder.path() / "vocab.json", folder.path() / "merges.txt",
                                      folder.path() / "added_tokens.json");
    ASSERT_FALSE(tokenizer.ok());
    EXPECT_THAT(tokenizer.error().message, HasSubstr("merges.txt: larger than"));
}

TEST(ChatterboxNanoTokenizerTest, PrepareTextCleansUpRequests) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const Case& c : {
             Case{"", "You need to add some text for me to talk."},
             Case{" \t ", ""},
             Case{" hello", "hello."},
             Case{"hello", "Hello."},
             Case{"so\u2026 well", "So,  well."},
             Case{"end\u2026", "End,"},
             Case{"a , b: c", "A, b, c."},
             Case{"one; two...", "One; two..."},
         }) {
        EXPECT_EQ(ChatterboxNanoTokenizer::prepareText(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace korvane::speech
