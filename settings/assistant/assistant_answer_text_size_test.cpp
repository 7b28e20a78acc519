#include "settings/assistant/assistant_answer_text_size.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(AssistantAnswerTextSize, StepsStayWithinElevenToTwentyTwoFromAnyStoredValue) {
    struct Case {
        double stored;
        double points;
        double stepped;
    };
    const Case cases[] = {
        {13, +1, 14},   {22, +1, 22},        {11, -1, 11},         {30, +1, 22},
        {30, -1, 22},   {5, +1, 11},         {12.5, +1, 13.5},     {kNaN, +1, 14},
        {kNaN, -1, 12}, {kInfinity, +1, 14}, {-kInfinity, -1, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedAssistantAnswerTextSize(c.stored, c.points), c.stepped)
            << c.stored << " by " << c.points;
}

TEST(AssistantAnswerTextSize, ANonFiniteStoredSizeCountsAsThirteenAndDrawingKeepsTheRange) {
    EXPECT_EQ(effectiveAssistantAnswerTextSize(kNaN), 13);
    EXPECT_EQ(effectiveAssistantAnswerTextSize(-kInfinity), 13);
    EXPECT_EQ(effectiveAssistantAnswerTextSize(30), 30);
    EXPECT_EQ(drawnAssistantAnswerTextSize(kNaN), 13);
    EXPECT_EQ(drawnAssistantAnswerTextSize(1e300), 22);
    EXPECT_EQ(drawnAssistantAnswerTextSize(-4), 11);
    EXPECT_EQ(drawnAssistantAnswerTextSize(15.5), 15.5);
}

TEST(AssistantAnswerTextSize, ClampsBeforeTheIntegerConversion) {
    struct Case {
        double stored;
        double effective;
        int points;
        double bigger;
        double smaller;
    };
    const Case cases[] = {
        {13, 13, 13, 14, 12},        {12.9, 12.9, 12, 13.9, 11.9}, {11, 11, 11, 12, 11},
        {22, 22, 22, 22, 21},        {30, 30, 22, 22, 22},         {5, 5, 11, 11, 11},
        {1e300, 1e300, 22, 22, 22},  {-1e300, -1e300, 11, 11, 11}, {kNaN, 13, 13, 14, 12},
        {kInfinity, 13, 13, 14, 12}, {-kInfinity, 13, 13, 14, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(effectiveAssistantAnswerTextSize(c.stored), c.effective);
        EXPECT_EQ(assistantAnswerTextPoints(c.stored), c.points);
        EXPECT_DOUBLE_EQ(steppedAssistantAnswerTextSize(c.stored, +1), c.bigger);
        EXPECT_DOUBLE_EQ(steppedAssistantAnswerTextSize(c.stored, -1), c.smaller);
    }
}

}  // namespace
}  // namespace korvane
