#include "core/json/boxed_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace korvane {
namespace {

TEST(BoxedJson, HoldsNullUntilGivenAValue) {
    const BoxedJson empty;
    EXPECT_TRUE(empty.json().is_null());
    EXPECT_EQ(empty, BoxedJson(nlohmann::json()));
    EXPECT_NE(empty, BoxedJson(nlohmann::json::object()));
}

TEST(BoxedJson, CopiesAreIndependentValues) {
    BoxedJson original(nlohmann::json{{"folder", "/home/ana"}, {"maxTurns", 20}});
    BoxedJson copy = original;
    EXPECT_EQ(copy, original);
    copy.json()["maxTurns"] = 5;
    EXPECT_EQ(original.json().at("maxTurns"), 20);
    EXPECT_NE(copy, original);
    original = copy;
    EXPECT_EQ(original.json().at("maxTurns"), 5);
    EXPECT_EQ(original, copy);
}

TEST(BoxedJson, MovedFromBoxHoldsNullAndTakesANewValue) {
    BoxedJson source(nlohmann::json::array({1, 2}));
    const BoxedJson target = std::move(source);
    EXPECT_EQ(target.json(), nlohmann::json::array({1, 2}));
    EXPECT_TRUE(source.json().is_null());  // NOLINT(bugprone-use-after-move): stated above
    source.json().push_back(3);
    EXPECT_EQ(source.json(), nlohmann::json::array({3}));
}

}  // namespace
}  // namespace korvane
