// The program's objects reached through their accessors: what the root registers is what the
// accessor gives, for as long as the registration lasts; an accessor read without a registration,
// or a second object for one type, stops the process with a line naming the accessor.

#include "core/program_instance.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvane {
namespace {

struct Counter {
    int value = 0;
};

enum class Side { left, right };

struct Unwired {};
struct Twice {};

TEST(ProgramInstanceTest, TheAccessorReachesTheRegisteredObjectWhileItsRegistrationLasts) {
    EXPECT_FALSE(ProgramInstance<Counter>::registered());
    Counter first;
    std::optional<ProgramInstance<Counter>::Registration> registration;
    registration.emplace(first, "Counter::shared()");
    ASSERT_TRUE(ProgramInstance<Counter>::registered());
    ProgramInstance<Counter>::get("Counter::shared()").value = 7;
    EXPECT_EQ(first.value, 7);

    // Once the registration ends another object may be registered, and the accessor follows.
    registration.reset();
    EXPECT_FALSE(ProgramInstance<Counter>::registered());
    Counter second;
    registration.emplace(second, "Counter::shared()");
    EXPECT_EQ(&ProgramInstance<Counter>::get("Counter::shared()"), &second);
}

TEST(ProgramInstanceTest, ObjectsOfOneTypeUnderTwoKeysAreReachedApart) {
    using Left = ProgramInstance<Counter, Side::left>;
    using Right = ProgramInstance<Counter, Side::right>;
    Counter left;
    Counter right;
    const Left::Registration leftRegistration(left, "left()");
    const Right::Registration rightRegistration(right, "right()");
    EXPECT_EQ(&Left::get("left()"), &left);
    EXPECT_EQ(&Right::get("right()"), &right);
    EXPECT_FALSE(ProgramInstance<Counter>::registered());
}

TEST(ProgramInstanceDeathTest, AMissingOrDoubledWiringStopsTheProcessNamingTheAccessor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ProgramInstance<Unwired>::get("Unwired::shared()"),
                 "Unwired::shared\\(\\) was used before the program built its object");
    EXPECT_DEATH(
        {
            Twice one;
            Twice two;
            ProgramInstance<Twice>::Registration first(one, "Twice::shared()");
            ProgramInstance<Twice>::Registration second(two, "Twice::shared()");
        },
        "Twice::shared\\(\\) was given a second object");
}

}  // namespace
}  // namespace korvane
