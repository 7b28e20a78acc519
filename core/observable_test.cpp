#include "core/observable.h"

#include <gtest/gtest.h>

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
