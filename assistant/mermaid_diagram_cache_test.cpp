#include "assistant/mermaid_diagram_cache.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using MermaidDiagramCacheSegment = MermaidDiagramCache::Segment;

TEST(MermaidDiagramSegmentsTest, TextIsCutAtEachMermaidBlockAndOtherBlocksStayText) {
    const struct {
        const char* what;
        const char* text;
        std::vector<MermaidDiagramCacheSegment> segments;
    } cases[] = {
        {"no diagram", "Just text\nover two lines", {{false, "Just text\nover two lines"}}},
        {"between paragraphs",
         "Before\n```mermaid\ngraph LR\n  A --> B\n```\nAfter",
         {{false, "Before"}, {true, "graph LR\n  A --> B"}, {false, "After"}}},
        {"two in a row, tildes and upper case",
         "```mermaid\npie\n```\n~~~ MERMAID\ngantt\n~~~",
         {{true, "pie"}, {true, "gantt"}}},
        {"other fenced block stays as written",
         "```python\nprint('```mermaid')\n```",
         {{false, "```python\nprint('```mermaid')\n```"}}},
        {"unclosed block runs to the end",
         "Intro\n```mermaid\ngraph TD\n  A",
         {{false, "Intro"}, {true, "graph TD\n  A"}}},
        {"a longer closing fence closes",
         "````mermaid\ngraph TD\n```\n````",
         {{true, "graph TD\n```"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MermaidDiagramCache::segments(c.text), c.segments) << c.what;
}

// The cache keeps what the answer view draws: the diagram blocks of the answer reader, and only
// those.
TEST(MermaidDiagramSourcesTest, StoredAnswersReferToTheDiagramsTheirViewsDraw) {
    AssistantSessionRecord record;
    AssistantSessionAnswer edited;
    edited.text = "Now:\n```mermaid\npie\n```";
    edited.originalText = "Was:\n~~~ MERMAID\ngantt\n~~~";
    AssistantSessionAnswer others;
    others.text =
        "```python\nprint('```mermaid')\n```\n"  // code, not a diagram
        "```mermaid\n\n```\n"                    // blank: shown as code
        "````mermaid\ngraph TD\n```\n````\n"     // a longer fence closes a shorter one
        "```mermaid\nunclosed";                  // unclosed: shown as code
    record.answers = {edited, others};
    EXPECT_EQ(MermaidDiagramCache::referencedSources({record}),
              (std::set<std::string>{"pie", "gantt", "graph TD\n```"}));
    EXPECT_EQ(MermaidDiagramCache::mermaidBlocks(others.text),
              (std::vector<std::string>{"graph TD\n```"}));
}

}  // namespace
}  // namespace korvane
