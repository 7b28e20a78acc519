#include <gtest/gtest.h>

#include "assistant/island_chat/island_chat_conversation_scroll.h"
#include "assistant/island_chat/island_chat_item.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using Direction = IslandChatSteps::Direction;
using Motion = IslandChatConversationScroll::Scroll::Motion;
using std::chrono::milliseconds;

WallTime conversationAt(int second) {
    return ManualScheduler::defaultStart() + std::chrono::seconds(second);
}

AssistantUtterance conversationLine(int second, std::string text = "q") {
    AssistantUtterance made;
    made.text = std::move(text);
    made.date = conversationAt(second);
    return made;
}

AssistantAnswer conversationReply(int second, std::string text = "a") {
    AssistantAnswer made;
    made.text = std::move(text);
    made.date = conversationAt(second);
    return made;
}

TEST(IslandChatItemTest, ListsByDateWithALineBeforeAnAnswerOfTheSameInstant) {
    const AssistantUtterance first = conversationLine(1), sameInstant = conversationLine(5),
                             late = conversationLine(9);
    const AssistantAnswer answer = conversationReply(5), twin = conversationReply(5, "b"),
                          early = conversationReply(0);
    const auto items = IslandChatItem::items({first, sameInstant, late}, {answer, twin, early});
    std::vector<Uuid> order;
    for (const IslandChatItem& item : items)
        order.push_back(item.id());
    EXPECT_EQ(order,
              (std::vector<Uuid>{early.id, first.id, sameInstant.id, answer.id, twin.id, late.id}));
}

TEST(IslandChatItemTest, EntriesStartAtTheFirstRowAndAfterEveryAnswerButTheLast) {
    const struct {
        std::vector<bool> replies;
        std::vector<std::size_t> starts;
    } cases[] = {
        {{false, true, false, false, true}, {0, 2}},
        {{true, false}, {0, 1}},
        {{true, true, true}, {0, 1, 2}},
        {{false}, {0}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandChatEntryStarts(c.replies), c.starts);
}

class IslandChatConversationScrollTest : public ::testing::Test {
protected:
    IslandChatConversationScroll& make() {
        scroll_.emplace(IslandChatConversationScroll::Inputs{
            .navigation = navigation,
            .timers = timers,
            .reduceMotion = [this] { return reduceMotion; },
            .activeSession = [this] { return session; },
            .scroll = [this](const auto& s) { scrolls.push_back(s); },
        });
        return *scroll_;
    }

    // Three exchanges with entries at 0, 400 and 800 in content 1,400 high.
    IslandChatConversationScroll& makeMeasured() {
        IslandChatConversationScroll& scroll = make();
        scroll.setEntries({a, b, c});
        scroll.rowMeasured(a, 0);
        scroll.rowMeasured(b, 400);
        scroll.rowMeasured(c, 800);
        return scroll;
    }

    ManualScheduler timers;
    IslandChatNavigation navigation;
    bool reduceMotion = false;
    std::optional<Uuid> session = Uuid::random();
    std::vector<IslandChatConversationScroll::Scroll> scrolls;
    Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random();
    std::optional<IslandChatConversationScroll> scroll_;
};

TEST_F(IslandChatConversationScrollTest, BeforeTheFirstPlaceStepsDoNothingAndAvailabilityStays) {
    navigation.stepper.available.set({.scrolls = true, .previous = true, .next = true});
    IslandChatConversationScroll& scroll = makeMeasured();
    navigation.stepper.request(Direction::previous);
    scroll.jumpToLatest();
    EXPECT_TRUE(scrolls.empty());
    EXPECT_EQ(navigation.stepper.available.get(),
              (IslandChatSteps::Available{.scrolls = true, .previous = true, .next = true}));
}

TEST_F(IslandChatConversationScrollTest, ScrollingNotifiesOnlyWhenAStepOrTheLatestButtonChanges) {
    IslandChatConversationScroll& scroll = makeMeasured();
    int availableChanges = 0, latestChanges = 0;
    Subscription watchAvailable =
        navigation.stepper.available.subscribe([&](const auto&) { ++availableChanges; });
    Subscription watchLatest = scroll.showsLatest.subscribe([&](bool) { ++latestChanges; });
    for (int top = 1100; top >= 900; top -= 2)
        scroll.placeChanged(IslandChatScrollPlace::of(top, 300, 1400));
    // At the bottom: previous and the latest-ness set once; then scrolled up past 12 points.
    EXPECT_EQ(availableChanges, 2);  // previous only, then next too
    EXPECT_EQ(latestChanges, 1);
    EXPECT_TRUE(scroll.showsLatest.get());
    EXPECT_DOUBLE_EQ(navigation.reading.offset, 900);
    EXPECT_FALSE(navigation.reading.followsLatest);
    EXPECT_EQ(navigation.reading.session, session);
}

TEST_F(IslandChatConversationScrollTest,
       RapidPreviousStepsScrollThenFlushTheNewestWhenTheFirstEnds) {
    IslandChatConversationScroll& scroll = makeMeasured();
    scroll.placeChanged(IslandChatScrollPlace::of(1100, 300, 1400));
    for (int press = 0; press < 3; ++press) {
        navigation.stepper.requestIfAvailable(Direction::previous);
        timers.advanceBy(milliseconds(50));
    }
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0], (IslandChatConversationScroll::Scroll{IslandChatStepTarget::to(c),
                                                                Motion::easeInOut}));
    // The step queue now counts from A: nothing above it.
    EXPECT_FALSE(navigation.stepper.available.get().previous);
    timers.advanceBy(milliseconds(150));  // 0.3 s after the first press
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[1].target, IslandChatStepTarget::to(a));
    timers.advanceBy(milliseconds(1000));
    EXPECT_EQ(scrolls.size(), 2u);
}

TEST_F(IslandChatConversationScrollTest, UnderReduceMotionEveryStepScrollsAtOnceWithoutAnimation) {
    reduceMotion = true;
    IslandChatConversationScroll& scroll = makeMeasured();
    scroll.placeChanged(IslandChatScrollPlace::of(1100, 300, 1400));
    navigation.stepper.request(Direction::previous);
    scroll.placeChanged(IslandChatScrollPlace::of(800, 300, 1400));  // where the scroll ended
    navigation.stepper.request(Direction::previous);
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[1],
              (IslandChatConversationScroll::Scroll{IslandChatStepTarget::to(b), Motion::none}));
}

TEST_F(IslandChatConversationScrollTest, AViewportShrinkingAtTheBottomPinsItThereOnTheNextTurn) {
    IslandChatConversationScroll& scroll = makeMeasured();
    scroll.placeChanged(IslandChatScrollPlace::of(1100, 300, 1400));
    scroll.placeChanged(IslandChatScrollPlace::of(1100, 250, 1400));  // no longer at the bottom
    EXPECT_TRUE(navigation.reading.followsLatest);
    EXPECT_TRUE(scrolls.empty());
    timers.runPending();
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0],
              (IslandChatConversationScroll::Scroll{IslandChatStepTarget::latest(), Motion::none}));
}

TEST_F(IslandChatConversationScrollTest, AddedLinesAndAnotherChatGoToTheLatestRemovalsDoNot) {
    IslandChatConversationScroll& scroll = make();
    scroll.utteranceCountChanged(2);  // the first count only sets where it starts
    scroll.utteranceCountChanged(1);
    EXPECT_TRUE(scrolls.empty());
    scroll.utteranceCountChanged(2);
    scroll.activeSessionChanged();
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].motion, Motion::spring);
    EXPECT_EQ(scrolls[1].motion, Motion::none);
    EXPECT_TRUE(scrolls[0].target.isLatest() && scrolls[1].target.isLatest());
}

TEST_F(IslandChatConversationScrollTest, TheLatestButtonScrollsToTheEndThroughTheQueue) {
    IslandChatConversationScroll& scroll = makeMeasured();
    scroll.placeChanged(IslandChatScrollPlace::of(100, 300, 1400));
    EXPECT_TRUE(scroll.showsLatest.get());
    scroll.jumpToLatest();
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_TRUE(scrolls[0].target.isLatest());
    ASSERT_TRUE(scroll.track().queue.heading());
    EXPECT_DOUBLE_EQ(scroll.track().queue.heading()->top, 1100);
    scroll.placeChanged(IslandChatScrollPlace::of(1095, 300, 1400));
    EXPECT_FALSE(scroll.showsLatest.get());
}

TEST_F(IslandChatConversationScrollTest, AFlushDueAfterTheViewIsGoneDoesNothing) {
    IslandChatConversationScroll& scroll = makeMeasured();
    scroll.placeChanged(IslandChatScrollPlace::of(1100, 300, 1400));
    navigation.stepper.request(Direction::previous);
    navigation.stepper.request(Direction::previous);
    scroll_.reset();
    timers.advanceBy(milliseconds(500));
    EXPECT_EQ(scrolls.size(), 1u);
    navigation.stepper.request(Direction::previous);  // nobody listens any more
    EXPECT_EQ(scrolls.size(), 1u);
}

}  // namespace
}  // namespace korvane
