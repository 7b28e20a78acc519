#include "app/onboarding/onboarding_navigation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

class OnboardingNavigationTest : public ::testing::Test {
protected:
    OnboardingNavigationTest() {
        watch = navigation.step.subscribe([this](const OnboardingStep& step) {
            // The direction the page transition reads when the step changes.
            arrivals.push_back({step, navigation.forward.get()});
        });
    }

    struct Arrival {
        OnboardingStep step;
        bool forward;
        bool operator==(const Arrival&) const = default;
    };

    ManualScheduler queue;
    OnboardingNavigation navigation{queue};
    std::vector<Arrival> arrivals;
    Subscription watch;
};

TEST_F(OnboardingNavigationTest, ForwardMovesAtOnceAndATurnFlipsTheDirectionBeforeTheStep) {
    navigation.goOn();
    navigation.goOn();
    EXPECT_EQ(navigation.step.get(), OnboardingStep::selection);

    navigation.goBack();
    // The direction has turned; the step follows 20 ms later, so the leaving page slides right.
    EXPECT_FALSE(navigation.forward.get());
    EXPECT_EQ(navigation.step.get(), OnboardingStep::selection);
    queue.advanceBy(19ms);
    EXPECT_EQ(navigation.step.get(), OnboardingStep::selection);
    queue.advanceBy(1ms);
    EXPECT_EQ(navigation.step.get(), OnboardingStep::voice);

    const std::vector<Arrival> expected = {{OnboardingStep::voice, true},
                                           {OnboardingStep::selection, true},
                                           {OnboardingStep::voice, false}};
    EXPECT_EQ(arrivals, expected);
}

// A move made while a turned-round move waits starts from where that one goes, and replaces it.
TEST_F(OnboardingNavigationTest, MovesDuringAPendingTurnCountFromItsTarget) {
    struct Case {
        const char* name;
        std::function<void(OnboardingNavigation&)> quickMoves;
        OnboardingStep settles;
    };
    const Case cases[] = {
        {.name = "Back then Continue comes back to the same step",
         .quickMoves = [](OnboardingNavigation& n) { n.goBack(), n.goOn(); },
         .settles = OnboardingStep::assistant},
        {.name = "two quick Backs move back twice",
         .quickMoves = [](OnboardingNavigation& n) { n.goBack(), n.goBack(); },
         .settles = OnboardingStep::voice},
        {.name = "Back then Skip Tour goes to set-up",
         .quickMoves = [](OnboardingNavigation& n) { n.goBack(), n.go(OnboardingStep::setup); },
         .settles = OnboardingStep::setup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler queue;
        OnboardingNavigation navigation(queue);
        navigation.restore(OnboardingStep::assistant);
        c.quickMoves(navigation);
        queue.advanceBy(1s);
        EXPECT_EQ(navigation.step.get(), c.settles);
        EXPECT_EQ(queue.pendingTimerCount(), 0U);
    }
}

TEST_F(OnboardingNavigationTest, TheEndsDoNotMoveAndRestoringDropsAPendingMove) {
    navigation.goBack();
    EXPECT_EQ(navigation.step.get(), OnboardingStep::welcome);
    EXPECT_TRUE(navigation.forward.get()) << "Back on the first step turned nothing";

    navigation.restore(OnboardingStep::ready);
    navigation.goOn();
    EXPECT_EQ(navigation.destination(), OnboardingStep::ready);

    navigation.goBack();
    navigation.restore(OnboardingStep::island);
    queue.advanceBy(1s);
    EXPECT_EQ(navigation.step.get(), OnboardingStep::island);
}

TEST(OnboardingStepTest, OnlyStoredValuesOfAStepAreRead) {
    EXPECT_EQ(onboardingStepFromRawValue(0), OnboardingStep::welcome);
    EXPECT_EQ(onboardingStepFromRawValue(7), OnboardingStep::ready);
    for (const std::int64_t stored : {std::int64_t{-1}, std::int64_t{8}, std::int64_t{1} << 40})
        EXPECT_FALSE(onboardingStepFromRawValue(stored)) << stored;
}

}  // namespace
}  // namespace korvane::app
