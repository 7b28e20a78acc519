// The calendar reader's budget: steps bound a file's work whatever the time, and time, read on the
// caller's clock, is a last resort that ends an event, a file or a fetch only once that level has
// taken longer than its own limit.

#include "platform/linux/files/internal/ics_expansion_budget.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"

namespace korvane::platform::internal {
namespace {

using Bound = IcsExpansionBudget::Bound;
using std::chrono::milliseconds;

TEST(IcsExpansionBudgetTest, TimeOnTheCallersClockEndsOnlyALevelPastItsLimit) {
    const CalendarReadLimits limits;
    struct Case {
        const char* what;
        std::size_t steps;
        Duration apart;                        // on the clock, before each step
        void (IcsExpansionBudget::*begins)();  // a level begun before each step, if any
        Bound bound;
    };
    const Case cases[] = {
        {.what = "a rule on a clock that stands still, to its steps' end",
         .steps = limits.stepsPerRule + 1,
         .apart = {},
         .begins = nullptr,
         .bound = Bound::rule},
        {.what = "an event of exactly its time",
         .steps = 2,
         .apart = limits.timePerEvent / 2,
         .begins = nullptr,
         .bound = Bound::none},
        {.what = "an event past its time",
         .steps = 2,
         .apart = limits.timePerEvent / 2 + milliseconds(1),
         .begins = nullptr,
         .bound = Bound::event},
        {.what = "events within their time, in a file past its time",
         .steps = 3,
         .apart = limits.timePerFile / 3 + milliseconds(1),
         .begins = &IcsExpansionBudget::beginEvent,
         .bound = Bound::file},
        {.what = "files within their time, in a fetch of exactly its time",
         .steps = 5,
         .apart = limits.timePerFetch / 5,
         .begins = &IcsExpansionBudget::beginFile,
         .bound = Bound::none},
        {.what = "files within their time, in a fetch past its time",
         .steps = 5,
         .apart = limits.timePerFetch / 5 + milliseconds(1),
         .begins = &IcsExpansionBudget::beginFile,
         .bound = Bound::fetch},
    };
    ASSERT_GT(limits.timePerFile / 3, limits.timePerEvent / 2) << "the cases need these limits";
    ASSERT_LT(limits.timePerFetch / 5, limits.timePerFile);
    for (const Case& c : cases) {
        ManualScheduler clock;
        IcsExpansionBudget budget(limits, clock);
        budget.beginFile();
        bool going = true;
        for (std::size_t step = 0; step < c.steps && going; ++step) {
            clock.advanceBy(c.apart);
            if (c.begins)
                (budget.*c.begins)();
            going = budget.step();
        }
        EXPECT_EQ(budget.bound(), c.bound) << c.what;
    }
}

}  // namespace
}  // namespace korvane::platform::internal
