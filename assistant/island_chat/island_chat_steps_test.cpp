#include "assistant/island_chat/island_chat_steps.h"

#include <gtest/gtest.h>

#include "assistant/island_chat/island_chat_navigation.h"

namespace korvane {
namespace {

using Direction = IslandChatSteps::Direction;
using StepActionKind = IslandChatSteps::Queue::Action::Kind;

const Uuid kStepsA = Uuid::random();
const Uuid kStepsB = Uuid::random();
const Uuid kStepsC = Uuid::random();

// Three entries at 0, 400 and 800 in content 1,400 high seen through a 300-point viewport.
struct StepsThreeEntries {
    std::vector<Uuid> entries{kStepsA, kStepsB, kStepsC};
    IslandChatSteps::Tops tops{{kStepsA, 0}, {kStepsB, 400}, {kStepsC, 800}};
    IslandChatScrollPlace at(double top) const { return IslandChatScrollPlace::of(top, 300, 1400); }
};

TEST(IslandChatScrollPlaceTest, ReportsTheBottomWithinTwelvePointsAndNeverANegativeEnd) {
    const struct {
        double top, visible, content;
        bool atLatest;
        double end;
    } cases[] = {
        {1100, 300, 1400, true, 1100},  {1088, 300, 1400, true, 1100},
        {1087, 300, 1400, false, 1100}, {0, 300, 200, true, 0},
        {0, 300, 300.4, true, 0.4},
    };
    for (const auto& c : cases) {
        const IslandChatScrollPlace place = IslandChatScrollPlace::of(c.top, c.visible, c.content);
        EXPECT_EQ(place.atLatest, c.atLatest) << c.top << " of " << c.content;
        EXPECT_NEAR(place.end, c.end, 1e-9) << c.top << " of " << c.content;
        EXPECT_DOUBLE_EQ(place.offset, c.top);
        EXPECT_DOUBLE_EQ(place.height, c.visible);
    }
}

TEST(IslandChatStepsTest, AvailabilityCountsTwelvePointsOnEitherSide) {
    const StepsThreeEntries chat;
    const struct {
        double reference;
        IslandChatSteps::Available available;
    } cases[] = {
        {0, {true, false, true}},     // at the first entry
        {12, {true, false, true}},    // within the margin below the first entry's top
        {12.5, {true, true, true}},   // just past it: the first entry lies above
        {1088, {true, true, false}},  // within 12 of the end: no next
        {1100, {true, true, false}}, {1087, {true, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IslandChatSteps::availability(chat.entries, chat.tops, chat.at(c.reference),
                                                c.reference),
                  c.available)
            << c.reference;
}

TEST(IslandChatStepsTest, ContentNoTallerThanItsViewportPlusHalfAPointDoesNotScroll) {
    const StepsThreeEntries chat;
    EXPECT_FALSE(IslandChatSteps::availability(chat.entries, chat.tops,
                                               IslandChatScrollPlace::of(0, 300, 300.5), 0)
                     .scrolls);
    EXPECT_TRUE(IslandChatSteps::availability(chat.entries, chat.tops,
                                              IslandChatScrollPlace::of(0, 300, 300.6), 0)
                    .scrolls);
}

TEST(IslandChatStepsTest, StepsGoToTheNeighbouringEntryOrTheLatest) {
    const StepsThreeEntries chat;
    const auto entry = IslandChatStepTarget::to;
    const struct {
        Direction direction;
        double reference;
        std::optional<IslandChatSteps::Goal> goal;
    } cases[] = {
        {Direction::previous, 500, IslandChatSteps::Goal{entry(kStepsB), 400}},
        {Direction::previous, 410, IslandChatSteps::Goal{entry(kStepsA), 0}},  // just below B: A
        {Direction::previous, 12, std::nullopt},
        {Direction::next, 0, IslandChatSteps::Goal{entry(kStepsB), 400}},
        {Direction::next, 390, IslandChatSteps::Goal{entry(kStepsC), 800}},  // within 12 above B
        {Direction::next, 800, IslandChatSteps::Goal{IslandChatStepTarget::latest(), 1100}},
        {Direction::next, 1090, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IslandChatSteps::target(c.direction, chat.entries, chat.tops,
                                          chat.at(c.reference), c.reference),
                  c.goal)
            << (c.direction == Direction::previous ? "previous from " : "next from ")
            << c.reference;
}

TEST(IslandChatStepsTest, TopsBeyondTheEndOrAboveZeroAreClampedAndNearTheEndGiveWayToTheLatest) {
    const std::vector<Uuid> entries{kStepsA, kStepsB, kStepsC};
    // C's top lies past the end (1,100) and A's above the content.
    const IslandChatSteps::Tops tops{{kStepsA, -20}, {kStepsB, 1095}, {kStepsC, 1300}};
    const IslandChatScrollPlace place = IslandChatScrollPlace::of(1100, 300, 1400);
    EXPECT_EQ(IslandChatSteps::target(Direction::previous, entries, tops, place, 1100),
              (IslandChatSteps::Goal{IslandChatStepTarget::to(kStepsA), 0}));
    // From the top: B lies within 12 of the end, so the step goes to the latest (not to C).
    const IslandChatScrollPlace top = IslandChatScrollPlace::of(0, 300, 1400);
    EXPECT_EQ(IslandChatSteps::target(Direction::next, entries, tops, top, 0),
              (IslandChatSteps::Goal{IslandChatStepTarget::latest(), 1100}));
    // An entry past the end is clamped to it when it is the previous stop.
    const IslandChatSteps::Tops far{{kStepsA, 0}, {kStepsC, 1300}};
    EXPECT_EQ(IslandChatSteps::target(Direction::previous, {kStepsA, kStepsC}, far,
                                      IslandChatScrollPlace::of(1100, 300, 1400), 1200),
              (IslandChatSteps::Goal{IslandChatStepTarget::to(kStepsC), 1100}));
}

TEST(IslandChatStepsTest, UnmeasuredEntriesAreNoStops) {
    const std::vector<Uuid> entries{kStepsA, kStepsB, kStepsC};
    const IslandChatSteps::Tops tops{{kStepsA, 0}, {kStepsC, 800}};
    const IslandChatScrollPlace place = IslandChatScrollPlace::of(0, 300, 1400);
    EXPECT_EQ(IslandChatSteps::target(Direction::next, entries, tops, place, 0),
              (IslandChatSteps::Goal{IslandChatStepTarget::to(kStepsC), 800}));
}

TEST(IslandChatStepsQueueTest, ThreeRapidStepsScrollOnceThenFlushTheLastOnly) {
    const StepsThreeEntries chat;
    IslandChatSteps::Queue queue;
    IslandChatScrollPlace place = chat.at(1100);
    double now = 100;
    std::vector<IslandChatSteps::Queue::Action> actions;
    for (int press = 0; press < 3; ++press) {
        const double reference = IslandChatSteps::referenceTop(place, queue, now);
        const auto goal =
            IslandChatSteps::target(Direction::previous, chat.entries, chat.tops, place, reference);
        ASSERT_TRUE(goal) << press;
        actions.push_back(queue.request(goal->target, goal->top, now, IslandChatSteps::kAnimation));
        now += 0.05;
    }
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].kind, StepActionKind::scroll);
    EXPECT_EQ(actions[0].target, IslandChatStepTarget::to(kStepsC));
    EXPECT_EQ(actions[1].kind, StepActionKind::flush);
    EXPECT_NEAR(actions[1].after, 0.25, 1e-9);  // due when the first animation ends
    EXPECT_EQ(actions[2].kind, StepActionKind::waits);
    ASSERT_TRUE(queue.waiting());
    EXPECT_EQ(queue.waiting()->target, IslandChatStepTarget::to(kStepsA));

    const auto flushed = queue.flush(100.3, IslandChatSteps::kAnimation);
    EXPECT_EQ(flushed, (IslandChatSteps::Goal{IslandChatStepTarget::to(kStepsA), 0}));
    EXPECT_FALSE(queue.waiting());
    ASSERT_TRUE(queue.heading());
    EXPECT_DOUBLE_EQ(queue.heading()->until, 100.6);
    EXPECT_EQ(queue.flush(100.7, IslandChatSteps::kAnimation), std::nullopt);
}

TEST(IslandChatStepsQueueTest, ReferenceFollowsTheWaitingStepThenTheHeadingThenThePlace) {
    IslandChatSteps::Queue queue;
    const IslandChatScrollPlace place = IslandChatScrollPlace::of(700, 300, 1400);
    EXPECT_DOUBLE_EQ(IslandChatSteps::referenceTop(place, queue, 0), 700);
    queue.request(IslandChatStepTarget::to(kStepsB), 400, 10, 0.3);
    EXPECT_DOUBLE_EQ(IslandChatSteps::referenceTop(place, queue, 10.1), 400);
    EXPECT_DOUBLE_EQ(IslandChatSteps::referenceTop(place, queue, 10.3), 700);  // over
    queue.request(IslandChatStepTarget::to(kStepsB), 400, 11, 0.3);
    queue.request(IslandChatStepTarget::to(kStepsA), 0, 11.1, 0.3);
    EXPECT_DOUBLE_EQ(IslandChatSteps::referenceTop(place, queue, 20), 0);  // waits until flushed
}

TEST(IslandChatStepsQueueTest, UnderReduceMotionEveryStepScrollsAtOnce) {
    IslandChatSteps::Queue queue;
    for (int press = 0; press < 3; ++press)
        EXPECT_EQ(queue.request(IslandChatStepTarget::latest(), 1100, 5, 0).kind,
                  StepActionKind::scroll);
    EXPECT_FALSE(queue.waiting());
}

TEST(IslandChatReadingTest, SavedOffsetOnlyForTheSameSessionAwayFromTheLatest) {
    const Uuid session = Uuid::random();
    const struct {
        std::optional<Uuid> taken;
        bool followsLatest;
        std::optional<Uuid> active;
        std::optional<double> offset;
    } cases[] = {
        {session, false, session, 240.0},
        {session, true, session, std::nullopt},
        {session, false, Uuid::random(), std::nullopt},
        {std::nullopt, false, std::nullopt, std::nullopt},
        {session, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const IslandChatReading reading{c.taken, 240, c.followsLatest};
        EXPECT_EQ(reading.savedOffset(c.active), c.offset);
    }
}

TEST(IslandChatStepperTest, SendsARequestOnlyInAnAvailableDirection) {
    IslandChatStepper stepper;
    std::vector<Direction> sent;
    Subscription watch = stepper.requests.subscribe([&](const auto& d) { sent.push_back(*d); });
    EXPECT_FALSE(stepper.requestIfAvailable(Direction::previous));
    stepper.available.set({.scrolls = true, .previous = true, .next = false});
    EXPECT_TRUE(stepper.requestIfAvailable(Direction::previous));
    EXPECT_TRUE(stepper.requestIfAvailable(Direction::previous));
    EXPECT_FALSE(stepper.requestIfAvailable(Direction::next));
    EXPECT_EQ(sent, (std::vector<Direction>{Direction::previous, Direction::previous}));
}

}  // namespace
}  // namespace korvane
