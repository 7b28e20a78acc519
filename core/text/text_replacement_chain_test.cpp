#include "core/text/text_replacement_chain.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(TextReplacementChainTest, AppliesStepsInOrderEachOverThePreviousOutput) {
    const auto chain = TextReplacementChain::compile({
        {"cat", "dog"},
        {"dog", "wolf"},
        {"(\\w+)@(\\w+)", "$2 at $1"},
        {"A", "b", {.caseInsensitive = true}},
    });
    EXPECT_EQ(chain.size(), 4u);
    EXPECT_TRUE(chain.skipped().empty());
    EXPECT_EQ(chain.apply("cat me@home"), "wolf home bt me");
    EXPECT_EQ(chain.apply(""), "");
    EXPECT_EQ(chain.apply("r\xC3\xA9sum\xC3\xA9 \xF0\x9F\x98\x80"),
              "r\xC3\xA9sum\xC3\xA9 \xF0\x9F\x98\x80");
}

// One faulty step costs only itself: it is skipped with its error and the others still apply.
TEST(TextReplacementChainTest, AStepThatDoesNotCompileIsSkippedWithItsError) {
    const auto chain = TextReplacementChain::compile({
        {"one", "1"},
        {"(unclosed", "x"},
        {"two", "2"},
    });
    EXPECT_EQ(chain.size(), 2u);
    ASSERT_EQ(chain.skipped().size(), 1u);
    EXPECT_EQ(chain.skipped().front().index, 1u);
    EXPECT_EQ(chain.skipped().front().error.code, "invalid-regex");
    EXPECT_NE(chain.skipped().front().error.message.find("(unclosed"), std::string::npos);
    EXPECT_EQ(chain.apply("one two"), "1 2");
}

// A replacement naming a group the pattern lacks fails when it is used: that step leaves the
// text as it found it.
TEST(TextReplacementChainTest, AStepThatFailsWhileReplacingLeavesTheTextAsItWas) {
    const auto chain = TextReplacementChain::compile({{"a", "$3"}, {"b", "c"}});
    EXPECT_EQ(chain.apply("ab"), "ac");
    EXPECT_EQ(TextReplacementChain().apply("same"), "same");
}

}  // namespace
}  // namespace korvane
