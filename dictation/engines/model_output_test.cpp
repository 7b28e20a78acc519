#include "dictation/engines/model_output.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ModelOutputTest, CleanRemovesTheWrappingOfAnAnswer) {
    struct Case {
        const char* raw;
        std::optional<std::string> cleaned;
    };
    const Case cases[] = {
        {"<THINK>plan</THINK>Hello!", "Hello!"},
        {"Hello <think> the rest", "the rest"},  // unclosed: everything up to the tag goes
        {"<think>a</think>x<thinking>b</thinking>y<reasoning>c</reasoning>", "xy"},
        {"<think>only thoughts</think>", std::nullopt},
        {"   \n ", std::nullopt},
        {"```text\nfirst\nsecond\n```", "first\nsecond"},
        {"```\n```", std::nullopt},  // a fence around nothing
        {"TRANSLATION:   Hola", "Hola"},
        {"outputs: kept", "outputs: kept"},
        {"\"Quoted line\"", "Quoted line"},
        {"\u00ABa \u00AB b \u00BB c\u00BB", "\u00ABa \u00AB b \u00BB c\u00BB"},
        {"\"two\nlines\"", "\"two\nlines\""},
        {"\u201CCurly\u201D", "Curly"},
        {"'x'", "x"},
        {"\"", "\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanModelOutput(c.raw), c.cleaned) << c.raw;
}

TEST(ModelOutputTest, EachPassLeavesTextItDoesNotApplyToAsItCame) {
    EXPECT_EQ(stripCodeFence("``````"), "``````");  // two fences, 6 characters
    EXPECT_EQ(stripCodeFence("  plain  "), "  plain  ");
    EXPECT_EQ(stripCodeFence("```python\nprint(1)\n  ```  "), "print(1)");
    EXPECT_EQ(stripPreamble("  Answer:\tyes "), "yes");
    EXPECT_EQ(stripPreamble(" no label "), " no label ");
    EXPECT_EQ(stripWrappingQuotes(" \"a\"b\" "), " \"a\"b\" ");
    EXPECT_EQ(stripThinking("  <think>x</think>  kept  "), "kept");
}

}  // namespace
}  // namespace korvane
