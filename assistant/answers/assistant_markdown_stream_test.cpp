#include "assistant/answers/assistant_markdown_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace korvane {
namespace {

// Answers whose later lines change how earlier ones read: a paragraph line that the next line
// makes a table's head, rows that extend a table, list items that join a list across a blank
// line (and a list that a later line's table takes back), fences that turn everything after them
// into code until they close, line ends with carriage returns, and a line that grows a pipe only at
// its end.
constexpr std::string_view kAnswers[] = {
    "# Plan\n\nFirst a paragraph\nthat goes on.\n\n- one\n- two\n\n- three after a gap\n"
    "1. first\n2) second\n\nName | Role\n:--- | ---:\nAda | lead\nBob | dev\nafter the table\n",
    "Intro\n```mermaid\nflowchart LR\n  A --> B\n```\nText\n~~~python\nprint(1)\n~~~~\n"
    "```\nunclosed code\n\nstill code\n",
    "Line one\r\nLine two\r\n\r\n| a | b |\r\n|---|---|\r\n| 1 | 2 |\r\n\r\n## End\r\n",
    "plain words then a pipe | at the end\n--- | ---\nx | y\n\n* star item\n  - nested\n",
    "- a | b\n|--|--|\n| 1 | 2 |\n- c\n\n- d\n  - d.1\n1. x\n\n2. y\n   continued\n- e\n# h\n- f\n",
    "",
};

TEST(AssistantMarkdownStreamTest, EveryPrefixReadsAsTheWholeTextDoes) {
    for (const std::string_view answer : kAnswers) {
        for (const std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{64}}) {
            AssistantMarkdownStream stream;
            for (std::size_t length = 0;; length = std::min(answer.size(), length + step)) {
                const std::string_view prefix = answer.substr(0, length);
                ASSERT_EQ(stream.read(prefix), AssistantMarkdown::parse(prefix))
                    << "prefix of " << length << " bytes, step " << step << ":\n"
                    << prefix;
                if (length == answer.size())
                    break;
            }
        }
    }
}

TEST(AssistantMarkdownStreamTest, AnEditedOrShortenedTextIsReadWhole) {
    AssistantMarkdownStream stream;
    const std::string first = "- one\n- two\n\nA paragraph\n\n| a | b |\n|---|---|\n| 1 | 2 |\n";
    stream.read(first);
    for (const std::string& next :
         {std::string("- one\n"), std::string("* one\n- two\n\nA paragraph\n"), std::string(),
          first + "| 3 | 4 |\n", std::string("# Other\n") + first}) {
        EXPECT_EQ(stream.read(next), AssistantMarkdown::parse(next)) << next;
    }
}

}  // namespace
}  // namespace korvane
