#include "core/observable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(Observable, PublishesChangesToSubscribersUntilTheTokenGoes) {
    Observable<int> value(1);
    std::vector<int> seen;
    {
        auto token = value.subscribe([&](int v) { seen.push_back(v); }, /*callNow=*/true);
        value.set(2);
        value.set(2);  // unchanged: not published again
        value.set(3);
    }
    value.set(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(value.get(), 4);
    EXPECT_EQ(value.subscriberCount(), 0u);
}

TEST(Observable, AssignPublishesEvenAnEqualValue) {
    Observable<int> value(1);
    std::vector<int> seen;
    auto token = value.subscribe([&](int v) { seen.push_back(v); });
    value.assign(1);
    value.assign(2);
    value.assign(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(value.get(), 2);
}

TEST(Observable, CallbackMayDropAnotherSubscriptionWhilePublishing) {
    Observable<int> value;
    Subscription second;
    int firstCalls = 0, secondCalls = 0;
    auto first = value.subscribe([&](int) {
        ++firstCalls;
        second.reset();
    });
    second = value.subscribe([&](int) { ++secondCalls; });
    value.set(5);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

// The subscribers of a round are kept between rounds: one that drops itself during a round is
// not called again and its callback is released once the round ends; one subscribed during a
// round is called from the next one on.
TEST(Observable, CallbackMayDropItselfAndSubscribeAnotherWhilePublishing) {
    Observable<int> value;
    std::vector<std::string> calls;
    Subscription dropping, later;
    auto witness = std::make_shared<int>(0);
    std::weak_ptr<int> held = witness;
    dropping = value.subscribe([&, witness = std::move(witness)](int v) {
        calls.push_back("dropping " + std::to_string(v));
        dropping.reset();
        later = value.subscribe([&](int w) { calls.push_back("later " + std::to_string(w)); });
    });
    auto staying = value.subscribe([&](int v) { calls.push_back("staying " + std::to_string(v)); });

    value.set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"dropping 1", "staying 1"}));
    EXPECT_TRUE(held.expired()) << "the dropped callback is not kept by the round";
    calls.clear();
    value.set(2);
    value.set(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"staying 2", "later 2", "staying 3", "later 3"}));
    EXPECT_EQ(value.subscriberCount(), 2u);
}

// A callback that sets the value again publishes the new value to everyone at once; the round
// it interrupted then goes on over the same subscribers, with the value now current.
TEST(Observable, ASetInsideACallbackReachesEverySubscriberAndTheOuterRoundGoesOn) {
    Observable<int> value;
    std::vector<std::string> calls;
    auto clamping = value.subscribe([&](int v) {
        calls.push_back("clamping " + std::to_string(v));
        if (v > 10)
            value.set(10);
    });
    Subscription dropped;
    auto watching = value.subscribe([&](int v) {
        calls.push_back("watching " + std::to_string(v));
        dropped.reset();
    });
    dropped = value.subscribe([&](int v) { calls.push_back("dropped " + std::to_string(v)); });

    value.set(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"clamping 12", "clamping 10", "watching 10",
                                               "watching 10"}));
    EXPECT_EQ(value.get(), 10);
    calls.clear();
    value.set(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"clamping 4", "watching 4"}));
}

TEST(Observable, TokenOutlivingTheObservableIsHarmless) {
    Subscription token;
    {
        Observable<std::string> text;
        token = text.subscribe([](const std::string&) {});
    }
    token.reset();
    EXPECT_FALSE(token.active());
}

}  // namespace
}  // namespace korvane
