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
    for (const auto& c : cases) {
        EXPECT_EQ(MermaidDiagramCache::segments(c.text), c.segments) << c.what;
        std::vector<std::string> blocks;
        for (const MermaidDiagramCacheSegment& segment : c.segments)
            if (segment.diagram)
                blocks.push_back(segment.text);
        EXPECT_EQ(MermaidDiagramCache::mermaidBlocks(c.text), blocks) << c.what;
    }
}

}  // namespace
}  // namespace korvane
