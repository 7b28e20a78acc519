#include "assistant/island_chat/island_chat_answer_row.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/island_chat/island_chat_answer_copies.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

AssistantAnswer answerRowAnswer(std::string text) {
    AssistantAnswer made;
    made.text = std::move(text);
    made.model = "gpt-4o";
    made.date = ManualScheduler::defaultStart() + std::chrono::hours(15) + std::chrono::minutes(7);
    return made;
}

TEST(IslandChatAnswerRowTest, OnlyTheTextModelAndSizeOfTheSameAnswerDecideARedraw) {
    const AssistantAnswer base = answerRowAnswer("**Yes.**");
    const IslandChatAnswerRow row = IslandChatAnswerRow::of(base, 13);
    AssistantAnswer later = base;
    later.date += std::chrono::minutes(3);
    AssistantAnswer edited = base;
    edited.text = "**No.**";
    AssistantAnswer otherModel = base;
    otherModel.model = "claude";
    AssistantAnswer other = answerRowAnswer("**Yes.**");
    const struct {
        IslandChatAnswerRow row;
        bool equal;
    } cases[] = {
        {IslandChatAnswerRow::of(later, 13), true},
        {IslandChatAnswerRow::of(edited, 13), false},
        {IslandChatAnswerRow::of(otherModel, 13), false},
        {IslandChatAnswerRow::of(base, 15), false},
        {IslandChatAnswerRow::of(other, 13), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].row == row, cases[i].equal) << i;
}

TEST(IslandChatAnswerRowTest, MetaLineIsTheShortTimeAndTheModel) {
    const IslandChatAnswerRow row = IslandChatAnswerRow::of(answerRowAnswer("Hi"), 13);
    EXPECT_EQ(row.metaLine("en_US", "UTC"), "3:07\u202fPM \u00b7 gpt-4o");
    EXPECT_EQ(row.metaLine("de_DE", "UTC"), "15:07 \u00b7 gpt-4o");
}

TEST(IslandChatPictureLabelTest, NamesTheSourceOrWhetherTheMissingPictureIsComing) {
    EXPECT_EQ(islandChatPictureLabel(true), "Image");
    EXPECT_EQ(islandChatPictureLabel(false), "Screenshot");
    EXPECT_EQ(islandChatMissingPictureLabel(true), "Screenshot");
    EXPECT_EQ(islandChatMissingPictureLabel(false), "Screenshot (not saved)");
}

TEST(IslandChatAnswerCopiesTest, EachPressWritesTheTextAndEndsItsOwnLook) {
    ManualScheduler timers;
    platform::PasteboardSim pasteboard;
    IslandChatAnswerCopies copies(pasteboard, timers);
    const Uuid first = Uuid::random();
    const Uuid second = Uuid::random();
    std::vector<Uuid> changes;
    copies.onChange = [&](const Uuid& id) { changes.push_back(id); };

    const std::int64_t before = pasteboard.changeCount();
    copies.copy(first, "one");
    timers.advanceBy(milliseconds(1000));
    copies.copy(first, "one");
    EXPECT_EQ(pasteboard.changeCount(), before + 2);
    EXPECT_EQ(pasteboard.text(), "one");
    EXPECT_TRUE(copies.copied(first));
    EXPECT_FALSE(copies.copied(second));

    timers.advanceBy(milliseconds(499));
    EXPECT_TRUE(copies.copied(first));
    timers.advanceBy(milliseconds(1));  // 1.5 s after the first press
    EXPECT_FALSE(copies.copied(first));

    copies.copy(first, "one");  // a third press at 1.5 s: the second press ends it at 2.5 s
    timers.advanceBy(milliseconds(1000));
    EXPECT_FALSE(copies.copied(first));
    EXPECT_EQ(changes, (std::vector<Uuid>{first, first, first, first}));

    copies.copy(second, "two");
    EXPECT_EQ(pasteboard.text(), "two");
    EXPECT_TRUE(copies.copied(second));
    EXPECT_FALSE(copies.copied(first));
}

}  // namespace
}  // namespace korvane
