#include "assistant/views/answers/assistant_answer_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/views/answers/assistant_code_block_model.h"
#include "assistant/views/answers/assistant_table_model.h"
#include "core/time/clock.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class AssistantAnswerModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The card of each diagram block, null for text blocks.
    static std::vector<QObject*> cards(const AssistantAnswerModel& model) {
        std::vector<QObject*> found;
        for (const AssistantAnswerBlock& block : model.blocks())
            found.push_back(block.card);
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
    EXPECT_EQ(model.blocks()[2].text, "Then the <b>review</b>.");
    EXPECT_EQ(model.blocks()[2].richText, "Then the <b>review</b>.")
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
    EXPECT_EQ(model.blocks()[0].richText,
              "Use <b><span style=\"font-family:'JetBrains Mono'\">make test</span></b> "
              "&lt;img src=x&gt; &amp; wait.");
}

TEST_F(AssistantAnswerModelTest, WithoutDiagramsToDrawWithMermaidBlocksShowAsText) {
    AssistantAnswerModel model;
    model.setText("```mermaid\npie\n```");
    ASSERT_EQ(model.blocks().size(), 1);
    EXPECT_FALSE(model.blocks()[0].diagram);
    EXPECT_EQ(model.blocks()[0].text, "pie");
    EXPECT_EQ(model.blocks()[0].kind, static_cast<int>(AssistantAnswerModel::BlockKind::Code));
}

TEST_F(AssistantAnswerModelTest, EveryBlockKindReachesItsView) {
    AssistantAnswerModel model;
    model.setDiagrams(&diagrams);
    model.setText(
        "# Plan\nFirst **this**.\n\n- a\n  * b\n\t\t\t+ c\n3) x\n02. y\n"
        "```JSON\n{}\n```\n| A | B |\n|---|:-:|\n| 1 | 2 |\n```mermaid\npie\n```");
    using Kind = AssistantAnswerModel::BlockKind;
    std::vector<Kind> kinds;
    for (const AssistantAnswerBlock& block : model.blocks())
        kinds.push_back(static_cast<Kind>(block.kind));
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Heading, Kind::Paragraph, Kind::Bullets,
                                        Kind::Numbered, Kind::Code, Kind::Table, Kind::Diagram}));
    const auto items = [&](int block) {
        QStringList shown;
        const QList<AssistantAnswerBlock> blocks = model.blocks();
        for (const AssistantAnswerListItem& item : blocks[block].items)
            shown << item.marker + "|" + QString::number(item.indent) + "|" + item.richText;
        return shown;
    };
    EXPECT_EQ(items(2), (QStringList{"\u2022|0|a", "\u2022|14|b", "\u2022|42|c"}));
    EXPECT_EQ(items(3), (QStringList{"3.|0|x", "02.|0|y"}));
    auto* code = model.blocks()[4].code;
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->language(), "JSON") << "the language word as written";
    EXPECT_EQ(code->code(), "{}");
    auto* table = model.blocks()[5].table;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 2);
}

TEST_F(AssistantAnswerModelTest, CopyingCodePutsExactlyTheCodeOnThePasteboard) {
    AssistantAnswerModel model;
    model.setDiagrams(&diagrams);
    model.setText("Run:\n  ```sh\n    make test\n  ```\n");
    auto* code = model.blocks()[1].code;
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(code->canCopy());
    code->copyCode();
    EXPECT_EQ(pasteboard.text(), "  make test") << "no fences, the fence's indent removed";
    EXPECT_TRUE(code->copied());

    mainQueue.advanceBy(seconds(1.0));
    code->copyCode();
    // The state stays with the block's place while the answer grows.
    model.setText("Run:\n  ```sh\n    make test\n  ```\nThen wait.");
    EXPECT_EQ(model.blocks()[1].code, code);
    mainQueue.advanceBy(seconds(0.6));
    EXPECT_FALSE(code->copied()) << "the first press ends the look 1.5 s after it";
}

TEST_F(AssistantAnswerModelTest, TheSearchTermIsMarkedInTextAndCode) {
    AssistantAnswerModel model;
    model.setDiagrams(&diagrams);
    model.setText("The plan.\n```\nplan()\n```");
    model.setHighlightTerm("PLAN");
    const QString paragraph = model.blocks()[0].richText;
    EXPECT_TRUE(paragraph.contains(">plan</span>")) << paragraph.toStdString();
    auto* code = model.blocks()[1].code;
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->richCode().contains(">plan</span>")) << code->richCode().toStdString();
    EXPECT_EQ(code->code(), "plan()");
}

// An answer made by QML draws with the diagrams handed to it, else with those its engine was
// given: its Mermaid block is a card, and its code copies to their pasteboard. Without either (or
// once the engine's are gone) Mermaid shows as code.
TEST_F(AssistantAnswerModelTest, MadeByQmlItDrawsWithTheHandedDiagramsElseItsEngines) {
    enum class Engine { given, none, gone };
    enum class Copied { toHanded, toEngines, nowhere };
    const struct {
        const char* name;
        Engine engine;
        bool handed;
        bool drawn;
        Copied copied;
    } cases[] = {
        {"the engine's", Engine::given, false, true, Copied::toEngines},
        {"handed ones win", Engine::given, true, true, Copied::toHanded},
        {"handed ones alone", Engine::none, true, true, Copied::toHanded},
        {"none", Engine::none, false, false, Copied::nowhere},
        {"the engine's are gone", Engine::gone, false, false, Copied::nowhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PasteboardSim handedPasteboard;
        platform::PasteboardSim enginePasteboard;
        AssistantDiagrams handed{{renderer, handedPasteboard, mainQueue, {}}};
        auto engines = std::make_unique<AssistantDiagrams>(
            AssistantDiagramCardEnvironment{renderer, enginePasteboard, mainQueue, {}});
        testing::QmlScene scene;
        if (c.engine != Engine::none)
            AssistantDiagrams::setOn(scene.engine, *engines);
        if (c.engine == Engine::gone)
            engines.reset();
        const std::string problem = scene.load(
            R"(
import QtQuick
import Korvane.Assistant
Item {
    property AssistantDiagrams handed: null
    readonly property AssistantAnswerModel answer: AssistantAnswerModel {
        text: "```mermaid\npie\n```\n```sh\nmake\n```"
        diagrams: handed
    }
})",
            {100, 100}, {{"handed", QVariant::fromValue<QObject*>(c.handed ? &handed : nullptr)}});
        ASSERT_TRUE(problem.empty()) << problem;
        const auto* answer = scene.item<AssistantAnswerModel>("answer");
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->blocks().size(), 2);
        EXPECT_EQ(answer->blocks()[0].diagram, c.drawn);
        EXPECT_EQ(answer->blocks()[0].card != nullptr, c.drawn);
        AssistantCodeBlockModel* code = answer->blocks()[1].code;
        ASSERT_NE(code, nullptr);
        code->copyCode();
        const auto copiedText = [&c](Copied to) {
            return c.copied == to ? std::optional<std::string>("make") : std::nullopt;
        };
        EXPECT_EQ(handedPasteboard.text(), copiedText(Copied::toHanded));
        EXPECT_EQ(enginePasteboard.text(), copiedText(Copied::toEngines));
    }
}

}  // namespace
}  // namespace korvane
