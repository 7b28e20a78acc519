#include "assistant/mermaid_diagram_cache.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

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
