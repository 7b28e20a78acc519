#include "assistant/views/assistant_answer_model.h"

#include <gtest/gtest.h>

#include "assistant/mermaid_renderer.h"
#include "core/manual_scheduler.h"
#include "platform/sim/mermaid_drawer_sim.h"
#include "platform/sim/pasteboard_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class AssistantAnswerModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The card of each diagram block, null for text blocks.
    static std::vector<QObject*> cards(const AssistantAnswerModel& model) {
        std::vector<QObject*> found;
        for (const QVariant& block : model.blocks())
            found.push_back(block.toMap().value("card").value<QObject*>());
        return found;
    }

    ManualScheduler mainQueue;
    platform::MermaidDrawerSim drawer{mainQueue};
    MermaidRenderer renderer{drawer, mainQueue};
    platform::PasteboardSim pasteboard;
    AssistantDiagrams diagrams{{renderer, pasteboard, mainQueue, {}}};
};

TEST_F(AssistantAnswerModelTest, DiagramCardsKeepTheirIdentityWhileTheAnswerGrows) {
    AssistantAnswerModel model;
    model.setDiagrams(&diagrams);
    const QString answer = "Plan:\n```mermaid\ngantt\n  title Plan\n```\n";
    model.setText(answer);
    const auto first = cards(model);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], nullptr);
    ASSERT_NE(first[1], nullptr);

    model.setText(answer + "Then the <b>review</b>.");
    const auto grown = cards(model);
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_EQ(grown[1], first[1]) << "a streaming answer must not redraw its diagrams";
    EXPECT_EQ(model.blocks()[2].toMap().value("text").toString(), "Then the <b>review</b>.");
    EXPECT_EQ(model.blocks()[2].toMap().value("richText").toString(), "Then the <b>review</b>.")
        << "the answer's emphasis is shown, not its tags";

    model.setTextSize(18);
    model.setDark(false);
    auto* card = qobject_cast<AssistantDiagramViewModel*>(grown[1]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardForTest().currentRequest().fontSize, 18);
    EXPECT_EQ(card->cardForTest().currentRequest().appearance, MermaidAppearance::light);
}

// Text blocks carry the rich text their view shows: the answer's inline markup as the view's
// own tags, everything else escaped, code in the family the view names.
TEST_F(AssistantAnswerModelTest, TextBlocksAreStyledWithOnlyTheMarkupsOwnTags) {
    AssistantAnswerModel model;
    model.setMonospaceFamily(QStringLiteral("JetBrains Mono"));
    model.setText("Use **`make test`** <img src=x> & wait.");
    ASSERT_EQ(model.blocks().size(), 1);
    EXPECT_EQ(model.blocks()[0].toMap().value("richText").toString(),
              "Use <b><span style=\"font-family:'JetBrains Mono'\">make test</span></b> "
              "&lt;img src=x&gt; &amp; wait.");
}

TEST_F(AssistantAnswerModelTest, WithoutDiagramsToDrawWithMermaidBlocksShowAsText) {
    AssistantAnswerModel model;
    model.setText("```mermaid\npie\n```");
    ASSERT_EQ(model.blocks().size(), 1);
    EXPECT_FALSE(model.blocks()[0].toMap().value("diagram").toBool());
    EXPECT_EQ(model.blocks()[0].toMap().value("text").toString(), "pie");
}

}  // namespace
}  // namespace korvane
