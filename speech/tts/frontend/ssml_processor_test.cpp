#include "speech/tts/frontend/ssml_processor.h"

#include <gtest/gtest.h>

#include "speech/tts/frontend/ssml_tag_parser.h"

namespace korvane::speech {
namespace {

using TokenList = std::vector<std::string>;

TEST(SSMLProcessorTest, APhonemeElementBecomesItsWordWithAnOverride) {
    const std::string ph = "t \u0259 m \u0251 t o\u028A";
    const auto result = SSMLProcessor::process("I say <phoneme alphabet=\"ipa\" ph=\"" + ph +
                                               "\">tomato</phoneme>.");
    EXPECT_EQ(result.text, "I say tomato.");
    ASSERT_EQ(result.phoneticOverrides.size(), 1u);
    const TtsPhoneticOverride& override = result.phoneticOverrides[0];
    EXPECT_EQ(override.wordIndex, 2u);
    EXPECT_EQ(override.tokens, (TokenList{"t", "\u0259", "m", "\u0251", "t", "o\u028A"}));
    EXPECT_EQ(override.raw, ph);
    EXPECT_EQ(override.word, "tomato");
    // One per scalar, blanks included: 6 symbols of 7 scalars and 5 blanks.
    ASSERT_EQ(override.scalarTokens.size(), 12u);
    EXPECT_EQ(override.scalarTokens[1], " ");
    EXPECT_EQ(override.scalarTokens[11], "\u028A");
}

TEST(SSMLProcessorTest, ElementsAreFoundWhateverTheirCase) {
    const auto upper = SSMLProcessor::process("<PHONEME PH='x y'> a </PHONEME>");
    EXPECT_EQ(upper.text, " a ");
    ASSERT_EQ(upper.phoneticOverrides.size(), 1u);
    EXPECT_EQ(upper.phoneticOverrides[0].word, "a");
    EXPECT_EQ(upper.phoneticOverrides[0].tokens, (TokenList{"x", "y"}));
}

TEST(SSMLProcessorTest, MarkupItCannotReadStaysAsWritten) {
    const char* kept[] = {
        "a <phoneme ph=\"x\"/> b",
        "a <phoneme>word</phoneme> b",
        "a <phoneme alphabet=\"ipa\">word</phoneme> b",
        "an <phoneme ph=\"x\">unclosed element",
        "<sub>no alias</sub>",
        "<say-as format=\"mdy\">12/25/2024</say-as>",
        "plain &amp; simple, no markup",
    };
    for (const char* text : kept) {
        SCOPED_TRACE(text);
        const auto result = SSMLProcessor::process(text);
        EXPECT_EQ(result.text, text);
        EXPECT_TRUE(result.phoneticOverrides.empty());
    }
    // Of nested elements only the inner one is read.
    EXPECT_EQ(SSMLProcessor::process("<sub alias=\"x\">a <sub alias=\"b\">c</sub></sub>").text,
              "<sub alias=\"x\">a b</sub>");
    EXPECT_EQ(SSMLProcessor::process("<speak>Hi <break time=\"1s\"/> there</speak>").text,
              "<speak>Hi <break time=\"1s\"/> there</speak>");
}

TEST(SSMLProcessorTest, SubAndSayAsAreReplacedByTheirReadings) {
    EXPECT_EQ(SSMLProcessor::process("<sub alias=\"World Wide Web\">WWW</sub> and "
                                     "<sub alias='Doctor'>Dr.</sub>")
                  .text,
              "World Wide Web and Doctor");
    EXPECT_EQ(SSMLProcessor::process("On <say-as interpret-as=\"date\" format=\"mdy\">12/25/2024"
                                     "</say-as> at <say-as interpret-as='time'>3:05</say-as>, "
                                     "<say-as interpret-as=\"ordinal\">21</say-as>.")
                  .text,
              "On December twenty-fifth twenty twenty-four at three oh five, twenty-first.");
    EXPECT_EQ(SSMLProcessor::process("<say-as interpret-as=\"date\">02/30/2024</say-as>").text,
              "February thirtieth twenty twenty-four");
}

TEST(SSMLProcessorTest, LaterIndicesCountEarlierMarkupAsWords) {
    const auto result = SSMLProcessor::process(
        "<phoneme ph=\"a\">one</phoneme> two <phoneme ph=\"b\">three</phoneme>");
    EXPECT_EQ(result.text, "one two three");
    ASSERT_EQ(result.phoneticOverrides.size(), 2u);
    EXPECT_EQ(result.phoneticOverrides[0].wordIndex, 0u);
    // phoneme, ph, a, one, phoneme and two stand before the second element in the input.
    EXPECT_EQ(result.phoneticOverrides[1].wordIndex, 6u);
    EXPECT_EQ(result.phoneticOverrides[1].raw, "b");
}

TEST(SSMLProcessorTest, WordsAreClosedByWhatFollowsThem) {
    const std::string text = "Say hello";
    EXPECT_EQ(SSMLProcessor::wordCount(text.size(), text), 1u);
    EXPECT_EQ(SSMLProcessor::wordCount(text.size() + 1, text + " "), 2u);
    // The listed apostrophe-like marks and emoji are word characters ("#" is an emoji
    // character); the right single quotation mark is none of them and splits "don" from "t".
    EXPECT_EQ(SSMLProcessor::wordCount(100, "don\u2019t it\u02BCs #1 \U0001F600 ok "), 6u);
}

TEST(SSMLTagParserTest, TagsComeLastFirstWithTheirValues) {
    const auto tags = SSMLTagParser::parse(
        "<say-as interpret-as=\"digits\">12</say-as><phoneme ph=\"p\">x</phoneme><sub "
        "alias=\"y\">z</sub>");
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<SSMLParsedTag::Sub>(tags[0].type));
    EXPECT_EQ(std::get<SSMLParsedTag::Phoneme>(tags[1].type),
              (SSMLParsedTag::Phoneme{"ipa", "p", "x"}));
    EXPECT_EQ(std::get<SSMLParsedTag::SayAs>(tags[2].type),
              (SSMLParsedTag::SayAs{"digits", std::nullopt, "12"}));
    EXPECT_EQ(tags[2].range.offset, 0u);
    EXPECT_EQ(tags[2].range.length, 41u);
}

}  // namespace
}  // namespace korvane::speech
