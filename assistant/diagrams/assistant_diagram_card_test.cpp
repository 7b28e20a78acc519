#include "assistant/diagrams/assistant_diagram_card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assistant/diagrams/mermaid_renderer.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/mermaid_drawer_sim.h"

namespace korvane {
namespace {

constexpr const char* kFlowchart = "flowchart TD\n  Budget --> Review";
constexpr const char* kGantt = "gantt\n  title Release\n  Schema :a1, 2026-01-05, 3d";

class AssistantDiagramCardTest : public ::testing::Test {
protected:
    std::unique_ptr<AssistantDiagramCard> card(std::string source, double textSize = 13) {
        auto made = std::make_unique<AssistantDiagramCard>(
            AssistantDiagramCardEnvironment{
                renderer, pasteboard, mainQueue,
                [this](const MermaidRequest& request, const MermaidPicture&) {
                    opened.push_back(request);
                }},
            std::move(source), textSize);
        made->onChange = [this] { ++changes; };
        return made;
    }
    void settle() { mainQueue.runPending(); }

    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    MermaidRenderer renderer{drawer, mainQueue};
    platform::PasteboardSim pasteboard;
    std::vector<MermaidRequest> opened;
    int changes = 0;
};

TEST_F(AssistantDiagramCardTest, FontSizeRoundsHalvesUpFromASizeClampedToTheAnswerSizes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double textSize;
        int fontSize;
        double codeSize;
    } cases[] = {{12.5, 13, 10.5}, {12.49, 12, 10.49}, {13.5, 14, 11.5}, {nan, 13, 11},
                 {inf, 13, 11},    {-inf, 13, 11},     {1e300, 22, 20},  {-4, 11, 10}};
    for (const auto& c : cases) {
        const auto made = card(kFlowchart, c.textSize);
        EXPECT_EQ(made->currentRequest().fontSize, c.fontSize) << c.textSize;
        EXPECT_DOUBLE_EQ(made->codeFontSize(), c.codeSize) << c.textSize;
    }
}

TEST_F(AssistantDiagramCardTest, GanttChartWaitsForItsWidthAndRedrawsOnlyAcrossFortyPointSteps) {
    const auto gantt = card(kGantt);
    gantt->appear();
    settle();
    EXPECT_EQ(drawer.drawsForTest(), 0u) << "drawn before its width was known";
    EXPECT_TRUE(gantt->showsPlaceholder());

    gantt->setAvailableWidth(700);
    settle();
    ASSERT_EQ(drawer.drawsForTest(), 1u);
    EXPECT_EQ(drawer.drawingsForTest().back().width, 680);
    EXPECT_TRUE(gantt->showsPicture());
    for (double width : {701.0, 719.5, 681.0})
        gantt->setAvailableWidth(width);
    settle();
    EXPECT_EQ(drawer.drawsForTest(), 1u);
    gantt->setAvailableWidth(300);
    settle();
    EXPECT_EQ(drawer.drawingsForTest().back().width, 320);
    EXPECT_EQ(drawer.drawsForTest(), 2u);
}

TEST_F(AssistantDiagramCardTest, FlowchartIsDrawnOnceAtItsNaturalWidthWhateverTheCardsWidth) {
    const auto flowchart = card(kFlowchart);
    flowchart->appear();
    for (double width = 0; width <= 1200; width += 7)
        flowchart->setAvailableWidth(width);
    settle();
    EXPECT_EQ(drawer.drawsForTest(), 1u);
    EXPECT_EQ(drawer.drawingsForTest().back().width, 0);
}

TEST_F(AssistantDiagramCardTest, OldPictureStaysUntilTheNewAppearanceIsDrawnUnlessItIsCached) {
    const auto flowchart = card(kFlowchart);
    flowchart->setAppearance(MermaidAppearance::light);
    flowchart->appear();
    settle();
    ASSERT_TRUE(flowchart->showsPicture());

    drawer.holding = true;
    flowchart->setAppearance(MermaidAppearance::dark);
    settle();
    ASSERT_TRUE(flowchart->displayed());
    EXPECT_EQ(flowchart->displayed()->request.appearance, MermaidAppearance::light);
    EXPECT_TRUE(flowchart->showsPicture());
    drawer.releaseHeld();
    settle();
    EXPECT_EQ(flowchart->displayed()->request.appearance, MermaidAppearance::dark);

    // Back to light: drawn before, so it shows at once, with no drawing.
    drawer.holding = true;
    flowchart->setAppearance(MermaidAppearance::light);
    EXPECT_EQ(flowchart->displayed()->request.appearance, MermaidAppearance::light);
    EXPECT_EQ(drawer.drawsForTest(), 2u);

    // Another card of the same diagram shows the cached picture without a placeholder.
    const auto twin = card(kFlowchart);
    twin->setAppearance(MermaidAppearance::light);
    EXPECT_TRUE(twin->showsPicture());
}

TEST_F(AssistantDiagramCardTest, SearchOpensTheCodeUntilTheReaderChoosesAndFailuresAlwaysShowIt) {
    const auto flowchart = card(kFlowchart);
    flowchart->appear();
    settle();
    flowchart->setHighlightTerm("BUDGET");
    EXPECT_TRUE(flowchart->showsCode());
    flowchart->setHighlightTerm("invoice");
    EXPECT_FALSE(flowchart->showsCode());
    flowchart->setHighlightTerm("review");
    flowchart->chooseCode(false);
    EXPECT_TRUE(flowchart->showsPicture());
    flowchart->setHighlightTerm("budget");
    EXPECT_TRUE(flowchart->showsPicture()) << "the reader's choice holds";

    // The sim fails a source that names no diagram type.
    const auto failing = card("nonsense\n  A --> B");
    failing->chooseCode(false);
    failing->appear();
    settle();
    EXPECT_TRUE(failing->failed());
    EXPECT_TRUE(failing->showsCode());
    EXPECT_FALSE(failing->showsPicture());
    EXPECT_EQ(failing->failureSummary(), "Parse error on line 1:");
}

TEST_F(AssistantDiagramCardTest, CopyPutsThePictureOrElseTheSourceOnThePasteboard) {
    const auto flowchart = card(kFlowchart);
    drawer.holding = true;
    flowchart->appear();
    ASSERT_TRUE(flowchart->showsPlaceholder());
    flowchart->copy();
    EXPECT_EQ(pasteboard.text(), kFlowchart);

    drawer.releaseHeld();
    settle();
    ASSERT_TRUE(flowchart->showsPicture());
    flowchart->copy();
    EXPECT_EQ(pasteboard.png(), std::get<MermaidPicture>(flowchart->displayed()->outcome).png);
    EXPECT_FALSE(pasteboard.text());

    flowchart->chooseCode(true);
    flowchart->copy();
    EXPECT_EQ(pasteboard.text(), kFlowchart);

    flowchart->chooseCode(false);
    flowchart->openFullSize();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], flowchart->currentRequest());
}

TEST_F(AssistantDiagramCardTest, CopiedShowsForOneAndAHalfSecondsFromTheFirstOfTwoClicks) {
    const auto flowchart = card(kFlowchart);
    flowchart->copy();
    EXPECT_TRUE(flowchart->copied());
    mainQueue.advanceBy(std::chrono::seconds(1));
    flowchart->copy();
    mainQueue.advanceBy(std::chrono::milliseconds(499));
    EXPECT_TRUE(flowchart->copied());
    mainQueue.advanceBy(std::chrono::milliseconds(1));
    EXPECT_FALSE(flowchart->copied());
}

TEST_F(AssistantDiagramCardTest, AnswerOfARequestNoLongerShownIsDropped) {
    const auto flowchart = card(kFlowchart);
    drawer.holding = true;
    flowchart->appear();
    flowchart->disappear();
    drawer.releaseHeld();
    settle();
    EXPECT_FALSE(flowchart->displayed() &&
                 flowchart->displayed()->request.appearance == MermaidAppearance::light);
    // The drawing itself landed in the cache, so the card shows it through the cache.
    EXPECT_TRUE(flowchart->showsPicture());
    EXPECT_EQ(changes, 0) << "a dropped answer changes nothing";
}

TEST(FittedPictureSizeTest, ScalesDownToTheWidthAndMaximumHeightAndNeverUp) {
    const struct {
        Size natural;
        std::optional<double> width;
        Size shown;
    } cases[] = {
        {{400, 1200}, 600, {300, 900}},
        {{200, 100}, 600, {200, 100}},
        {{200, 100}, 5000, {200, 100}},
        {{1000, 500}, 500, {500, 250}},
        {{1000, 500}, std::nullopt, {1000, 500}},
        {{1000, 500}, -20, {0, 0}},
        {{0, 500}, 500, {0, 0}},
        {{300, -1}, 500, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedPictureSize(c.natural, c.width, 900), c.shown)
            << c.natural.width << "x" << c.natural.height;
}

}  // namespace
}  // namespace korvane
