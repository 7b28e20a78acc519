#include "assistant/answers/assistant_markdown.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Block = AssistantMarkdown::Block;
using Alignment = AssistantMarkdown::Table::Alignment;

const std::string kTicks = "```";

std::vector<Block> paragraphs(std::initializer_list<const char*> texts) {
    std::vector<Block> blocks;
    for (const char* text : texts)
        blocks.push_back(Block::paragraph(text));
    return blocks;
}

TEST(AssistantMarkdownTest, LinesBecomeParagraphsHeadingsAndLists) {
    const struct {
        const char* what;
        std::string text;
        std::vector<Block> blocks;
    } cases[] = {
        {"empty text", "", {}},
        {"blank lines only", "\n  \n\t\n", {}},
        {"paragraph lines are trimmed and keep their breaks", "  one \ntwo\u00a0\n\nthree",
         paragraphs({"one\ntwo", "three"})},
        {"carriage returns go with the line feed",
         "a\r\nb\r\n\r\n# T\r\n",
         {Block::paragraph("a\nb"), Block::heading("T")}},
        {"blank lines do not end a list",
         "Intro\n\n- a\n- b\n\n- c",
         {Block::paragraph("Intro"), Block::bulletList({{0, "a"}, {0, "b"}, {0, "c"}})}},
        {"a wrapped item line splits the list",
         "- a\nmore\n- b",
         {Block::bulletList({{0, "a"}}), Block::paragraph("more"), Block::bulletList({{0, "b"}})}},
        {"a bullet between numbered items splits them",
         "1. one\n   - sub\n2. two",
         {Block::numberedList({{"1", "one"}}), Block::bulletList({{1, "sub"}}),
          Block::numberedList({{"2", "two"}})}},
        {"bullet levels from spaces and tabs",
         "- a\n  - b\n\t- c\n      - d\n        - e\n\u2022 f\n+ g\n* h",
         {Block::bulletList(
             {{0, "a"}, {1, "b"}, {1, "c"}, {3, "d"}, {3, "e"}, {0, "f"}, {0, "g"}, {0, "h"}})}},
        {"a dash alone is text, a dash and space an empty item",
         "-\n\n- ",
         {Block::paragraph("-"), Block::bulletList({{0, ""}})}},
        {"emphasis at the start is no bullet", "**bold** text\n*emphasis*",
         paragraphs({"**bold** text\n*emphasis*"})},
        {"headings need a space and at most six hashes", "#Title\n\n####### x\n\n#",
         paragraphs({"#Title", "####### x", "#"})},
        {"closing hashes stay in the heading", "   ## Title ##", {Block::heading("Title ##")}},
        {"numbered items keep their numbers as written",
         "3) x\n02. y\n\u0663. z",
         {Block::numberedList({{"3", "x"}, {"02", "y"}, {"\u0663", "z"}})}},
        {"not numbered items", "1.\n\n1.5 litres\n\n1234. x",
         paragraphs({"1.", "1.5 litres", "1234. x"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantMarkdown::parse(c.text), c.blocks) << c.what;
}

TEST(AssistantMarkdownTest, FencesHoldCodeAndMermaidDiagrams) {
    const struct {
        const char* what;
        std::string text;
        std::vector<Block> blocks;
    } cases[] = {
        {"code with its language",
         kTicks + "json\nlet a = 1\n" + kTicks,
         {Block::code("let a = 1", "json")}},
        {"closed on the next line", kTicks + "\n" + kTicks, {Block::code("", std::nullopt)}},
        {"the language as written, wrappers removed",
         " " + kTicks + " {.JSON} title=x\nx\n" + kTicks,
         {Block::code("x", "JSON")}},
        {"content loses at most the fence's indent",
         "  " + kTicks + "\n    deep\n x\n  " + kTicks,
         {Block::code("  deep\nx", std::nullopt)}},
        {"a shorter run does not close",
         "````\n" + kTicks + "\n````",
         {Block::code(kTicks, std::nullopt)}},
        {"backticks never close tildes",
         "~~~~\n" + kTicks + "\n~~~~~",
         {Block::code(kTicks, std::nullopt)}},
        {"a closing fence carries no info",
         kTicks + "\na\n" + kTicks + "js\n" + kTicks,
         {Block::code("a\n" + kTicks + "js", std::nullopt)}},
        {"mermaid in any case is a diagram",
         "Before\n" + kTicks + "Mermaid\ngraph TD\n  A\n" + kTicks + "\nAfter",
         {Block::paragraph("Before"), Block::diagram("graph TD\n  A"), Block::paragraph("After")}},
        {"a blank mermaid fence is code",
         kTicks + "mermaid\n\n" + kTicks,
         {Block::code("", "mermaid")}},
        {"an unclosed mermaid fence is code",
         kTicks + "mermaid\ngraph TD",
         {Block::code("graph TD", "mermaid")}},
        {"an unclosed fence without lines adds nothing",
         "text\n" + kTicks + "py",
         {Block::paragraph("text")}},
        {"three backticks around text are a code span", kTicks + "x" + kTicks,
         paragraphs({"```x```"})},
        {"inside a fence nothing else is read",
         "~~~\n# no\n| a | b |\n|---|---|\n~~~",
         {Block::code("# no\n| a | b |\n|---|---|", std::nullopt)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantMarkdown::parse(c.text), c.blocks) << c.what;
}

TEST(AssistantMarkdownTest, PipeTablesAreReadWithTheirAlignments) {
    AssistantMarkdown::Table filled{
        {"A", "B"}, {Alignment::leading, Alignment::trailing}, {{"1", "2"}, {"x", ""}}};
    AssistantMarkdown::Table bare{{"A", "B"}, {Alignment::leading, Alignment::leading}, {}};
    AssistantMarkdown::Table centred{{"a | b", "c"}, {Alignment::center, Alignment::leading}, {}};
    const struct {
        const char* what;
        std::string text;
        std::vector<Block> blocks;
    } cases[] = {
        {"rows padded and cut to the header",
         "| A | B |\n|:--|--:|\n| 1 | 2 | 3 |\n| x |\nafter",
         {Block::tableBlock(filled), Block::paragraph("after")}},
        {"outer pipes optional, one dash enough", "A | B\n- | -", {Block::tableBlock(bare)}},
        {"escaped pipes stay in cells", "| a \\| b | c |\n|:-:|---|", {Block::tableBlock(centred)}},
        {"cell counts must agree", "| a | b |\n| --- |", paragraphs({"| a | b |\n| --- |"})},
        {"a space between dashes is no separator", "a | b\n-- -- | --",
         paragraphs({"a | b\n-- -- | --"})},
        {"text right before a table is its own paragraph",
         "Look:\nA | B\n- | -",
         {Block::paragraph("Look:"), Block::tableBlock(bare)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantMarkdown::parse(c.text), c.blocks) << c.what;
}

TEST(AssistantMarkdownTest, TableCellsSplitAtUnescapedPipes) {
    const struct {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"| a | b |", {"a", "b"}},
        {"a|b", {"a", "b"}},
        {"|", {""}},
        {"||", {""}},
        {"| a \\|", {"a |"}},
        {"| a \\ b |", {"a \\ b"}},
        {"| a || b |", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantMarkdown::tableCells(c.line), c.cells) << c.line;
}

TEST(AssistantMarkdownTest, MalformedInputStillGivesBlocks) {
    std::string deep;
    for (int i = 0; i < 2000; ++i)
        deep += std::string(static_cast<std::size_t>(i % 40), ' ') + "- > [" + kTicks + "`\n";
    deep += "\xff\xfe | \xc3\n|-|\n" + kTicks + "mermaid\n\xe2\x80";
    const std::vector<Block> blocks = AssistantMarkdown::parse(deep);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().kind, Block::Kind::bullets);
    EXPECT_EQ(blocks.back(), Block::code("\xe2\x80", "mermaid"));
}

}  // namespace
}  // namespace korvane
