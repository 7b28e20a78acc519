#include "assistant/coordinator/capture/echoed_lines.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

WallTime at(double secondsIn) {
    return WallTime{} + std::chrono::duration_cast<WallTime::duration>(
                            std::chrono::duration<double>(1000.0 + secondsIn));
}

TEST(EchoedLinesTest, NormalisesCaseAccentsAndPunctuation) {
    EXPECT_EQ(echoNormalizedText("  Ça va, Zoë?  Très BIEN!! 42 "), "ca va zoe tres bien 42");
    EXPECT_EQ(echoNormalizedText("—…"), "");
    EXPECT_DOUBLE_EQ(textSimilarity(echoNormalizedText("What is the PLAN for Q3? Déjà vu!"),
                                    echoNormalizedText("what is the plan, for q3 -- deja vu")),
                     1.0);
    EXPECT_EQ(echoNormalizedText("What's"), "what s") << "an apostrophe separates runs too";
}

TEST(EchoedLinesTest, SimilarityUsesTheLengthRatioBeforeTheEditDistance) {
    EXPECT_EQ(textSimilarity("", "abc"), 0.0);
    const std::string hundred(100, 'a');
    EXPECT_DOUBLE_EQ(textSimilarity(hundred, std::string(84, 'a')), 0.84);
    EXPECT_DOUBLE_EQ(textSimilarity(hundred, std::string(85, 'a')), 0.85);
    EXPECT_DOUBLE_EQ(textSimilarity("kitten sitting on", "sitten sittinh on"), 1.0 - 2.0 / 17.0);
    EXPECT_DOUBLE_EQ(textSimilarity("café au lait ici", "cafe au lait ici"), 1.0 - 1.0 / 16.0)
        << "counted in user-perceived characters";
}

TEST(EchoedLinesTest, FindsTheOtherSpeakersEchoWithinEightSeconds) {
    const std::string question = "Could you share the quarterly numbers, please?";
    AssistantUtterance picture =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, question, at(14.0));
    picture.screenshot = AssistantScreenshot{.id = Uuid::random()};
    const std::vector<AssistantUtterance> lines = {
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, question,
                                   at(0.0)),  // 0: too early
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "Something else entirely",
                                   at(1.0)),  // 1: stops the walk
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, question,
                                   at(12.0)),  // 2: match
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, question,
                                   at(13.0)),  // 3: other speaker
        picture,                               // 4: screenshot
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them,
                                   "could you share the quarterly numbers please", at(15.0)),
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "could you share the numbers",
                                   at(16.0)),  // 6: too short
    };
    EXPECT_EQ(echoMatches(question, AssistantUtteranceSpeaker::them, lines, at(17.0)),
              (std::vector<std::size_t>{2, 5}));
    EXPECT_EQ(echoMatches(question, AssistantUtteranceSpeaker::you, lines, at(17.0)),
              (std::vector<std::size_t>{3}));
    EXPECT_TRUE(echoMatches(question, AssistantUtteranceSpeaker::them, lines, at(30.0)).empty())
        << "the last line is already more than 8 s away";
}

TEST(EchoedLinesTest, AShortNewLineNeverMatches) {
    const std::vector<AssistantUtterance> lines = {
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Yes, of course.", WallTime{})};
    EXPECT_TRUE(
        echoMatches("Yes, of course.", AssistantUtteranceSpeaker::them, lines, WallTime{}).empty());
}

}  // namespace
}  // namespace korvane
