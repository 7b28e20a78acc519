#include "assistant/diagrams/mermaid_source_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(MermaidSourceRulesTest, DiagramKindIsTheFirstWordOfTheFirstMeaningfulLine) {
    struct Case {
        const char* source;
        std::optional<std::string> kind;
    };
    const Case cases[] = {
        {"gantt\n  title Plan", "gantt"},
        {"  \n\t Flowchart TD\n  A --> B", "flowchart"},
        {"%% a comment\n%%{init: {}}%%\nsequenceDiagram\n", "sequencediagram"},
        {"---\ntitle: Gantt\n---\ngraph LR", "graph"},
        {"---\ntitle: never closed\ngantt", std::nullopt},
        {"pie\n---\n", "pie"},
        {"x\n---\ngantt", "x"},   // "---" opens a front matter only on the first line
        {"\n---\ngantt", "---"},  // nor is a later one skipped: it is the first line left
        {"", std::nullopt},
        {"  \n%% only comments\n", std::nullopt},
        {"GANTT\tdateFormat", "gantt"},
        {"graph;A-->B", "graph"},
        {"  ;; \ngantt", std::nullopt},  // a line of only ";" ends the search with no kind
        {"---\r\ntitle: Windows\r\n---\r\n\r\npie\r\n", "pie"},
        {"\t%%{init: {}}%%\n  \n  xychart-beta\n", "xychart-beta"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mermaidDiagramKind(c.source), c.kind) << c.source;
}

TEST(MermaidSourceRulesTest, OnlyGanttChartsTakeTheWidthInFortyPointStepsOfAtLeast320) {
    struct Case {
        const char* source;
        double available;
        int width;
    };
    const Case cases[] = {
        {"gantt", 700, 680},
        {"gantt", 300, 320},
        {"gantt", 359, 320},
        {"gantt", 360, 360},
        {"gantt", 399.9, 360},
        {"gantt", 0, 0},
        {"gantt", -5, 0},
        {"flowchart TD", 700, 0},
        {"graph LR", 1200, 0},
        {"gantt", std::numeric_limits<double>::quiet_NaN(), 0},
        {"gantt", std::numeric_limits<double>::infinity(), 1'000'000},
        {"gantt", 1000, 1000},
        {"gantt", 1019, 1000},
        {"gantt", 350, 320},
        {"gantt", 100, 320},
        {"---\ntitle: x\n---\n%% plan\ngantt\n", 700, 680},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ganttWidth(c.source, c.available), c.width) << c.source << " at " << c.available;
}

// Log lines name a diagram only by a keyword Mermaid knows, never by a word of the user's text.
TEST(MermaidSourceRulesTest, LogLinesNameOnlyKnownKindsAndOtherwiseOther) {
    struct Case {
        const char* source;
        const char* kind;
    };
    const Case cases[] = {
        {"sequenceDiagram\n  A->>B: hi", "sequencediagram"},
        {"C4Deployment\n", "c4deployment"},
        {"zenuml\n", "zenuml"},
        {"flowchart-elk TD", "flowchart-elk"},
        {"", "other"},
        {"MyPrivateProjectName --> Thing", "other"},
        {"---\nx\n", "other"},
        {";", "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mermaidLogKind(c.source), c.kind) << c.source;
    EXPECT_TRUE(isKnownMermaidDiagramKind("treemap-beta"));
    EXPECT_FALSE(isKnownMermaidDiagramKind("Gantt")) << "keywords are compared lower-cased";
}

}  // namespace
}  // namespace korvane
