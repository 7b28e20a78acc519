#include "core/scheduling/cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// A download's own source listens to its caller's token and goes when the download ends: ending
// the subscription while the caller's cancel runs the callback must wait for it, or the callback
// touches the source after it is gone.
TEST(Cancellation, EndingASubscriptionWaitsForItsCallbackRunningOnAnotherThread) {
    CancellationSource source;
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    Subscription registration = source.token().onCancel([&] {
        started = true;
        while (!release)
            std::this_thread::yield();
        finished = true;
    });
    std::thread canceller([&] { source.cancel(); });
    while (!started)
        std::this_thread::yield();
    std::atomic<bool> ended{false};
    std::thread ender([&] {
        registration.reset();
        ended = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ended) << "the callback still runs";
    release = true;
    ender.join();
    EXPECT_TRUE(finished) << "the subscription ended only after its callback";
    canceller.join();

    // From inside its own callback, ending the subscription does not wait for itself.
    CancellationSource other;
    Subscription own;
    own = other.token().onCancel([&] { own.reset(); });
    other.cancel();
    EXPECT_FALSE(own.active());
}

}  // namespace
}  // namespace korvane
