#include "core/cancellation.h"

#include <gtest/gtest.h>

#include <thread>

namespace korvane {
namespace {

TEST(Cancellation, CallbacksRunOnceAndLateRegistrationsRunAtOnce) {
    CancellationSource source;
    auto token = source.token();
    int calls = 0;
    auto registration = token.onCancel([&] { ++calls; });
    EXPECT_FALSE(token.cancelled());
    source.cancel();
    source.cancel();
    EXPECT_TRUE(token.cancelled());
    EXPECT_EQ(calls, 1);

    int late = 0;
    auto lateRegistration = token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(Cancellation, DroppedRegistrationIsNotCalledAndDefaultTokenNeverCancels) {
    CancellationSource source;
    int calls = 0;
    {
        auto registration = source.token().onCancel([&] { ++calls; });
    }
    source.cancel();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(CancellationToken().cancelled());
}

TEST(Cancellation, CancelFromAnotherThreadIsSeen) {
    CancellationSource source;
    auto token = source.token();
    std::thread canceller([&] { source.cancel(); });
    canceller.join();
    EXPECT_TRUE(token.cancelled());
}

}  // namespace
}  // namespace korvane
