#include <gtest/gtest.h>

#include "assistant/services/assistant_service.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;
using EngineActivityEventKind = EngineActivityEvent::Kind;
using Throttle = AssistantService::ActivityThrottle;

struct Timed {
    int atMs;
    EngineActivityEvent event;
};

// Posts each event at its time and gives what reached the destination.
std::vector<EngineActivityEvent> passed(const std::vector<Timed>& events) {
    ManualScheduler mainQueue;
    Throttle throttle(mainQueue, mainQueue);
    std::vector<EngineActivityEvent> shown;
    const auto destination = [&](const EngineActivityEvent& event) { shown.push_back(event); };
    int now = 0;
    for (const auto& timed : events) {
        mainQueue.advanceBy(milliseconds(timed.atMs - now));
        now = timed.atMs;
        const std::size_t before = shown.size();
        throttle.post(timed.event, destination);
        EXPECT_EQ(shown.size(), before) << "the destination is called in a task of its own";
        mainQueue.runPending();
    }
    return shown;
}

TEST(ActivityThrottleTest, AnswerTextPassesAtMostOncePerTenthOfASecond) {
    const EngineActivityEvent a{EngineActivityEventKind::text, "a"},
        b{EngineActivityEventKind::text, "ab"}, c{EngineActivityEventKind::text, "abc"};
    const struct {
        const char* name;
        std::vector<Timed> events;
        std::vector<EngineActivityEvent> expected;
    } cases[] = {
        {"50 ms apart", {{0, a}, {50, b}}, {a}},
        {"150 ms apart", {{0, a}, {150, b}}, {a, b}},
        {"exactly 100 ms apart", {{0, a}, {100, b}}, {a, b}},
        // Measured from the last event that passed, not from the dropped one.
        {"after a dropped one", {{0, a}, {60, b}, {110, c}}, {a, c}},
        {"after a dropped one, too soon", {{0, a}, {60, b}, {90, c}}, {a}},
        {"the first of a run always", {{5000, a}}, {a}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(passed(example.events), example.expected) << example.name;
}

TEST(ActivityThrottleTest, OtherKindsAlwaysPassAndLeaveTheTextPaceAlone) {
    const EngineActivityEvent text{EngineActivityEventKind::text, "a"},
        later{EngineActivityEventKind::text, "ab"};
    const EngineActivityEvent retry{EngineActivityEventKind::retry, "Retrying"},
        activity{EngineActivityEventKind::activity, "Reading"};
    const EngineActivityEvent bare{EngineActivityEventKind::other, ""};
    EXPECT_EQ(passed({{0, text}, {1, retry}, {2, activity}, {3, bare}, {50, later}}),
              (std::vector<EngineActivityEvent>{text, retry, activity, bare}));
    // The other kinds do not move the mark: text 100 ms after the first text passes.
    EXPECT_EQ(passed({{0, text}, {90, activity}, {100, later}}),
              (std::vector<EngineActivityEvent>{text, activity, later}));
}

TEST(ActivityThrottleTest, WithoutADestinationPassedEventsPostATaskThatDoesNothing) {
    ManualScheduler mainQueue;
    Throttle throttle(mainQueue, mainQueue);
    throttle.post({EngineActivityEventKind::text, "a"}, {});
    throttle.post({EngineActivityEventKind::text, "b"}, {});  // dropped: no task
    throttle.post({EngineActivityEventKind::retry, "r"}, {});
    EXPECT_EQ(mainQueue.runPending(), 2u);
}

}  // namespace
}  // namespace korvane
