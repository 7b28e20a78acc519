// The answers pane and the shortcut layer load in QML over the panel's view model, as the panel
// places them, without a warning, in each state of the pane's content.

#include <gtest/gtest.h>

#include <QList>
#include <QQmlError>
#include <QTest>
#include <functional>
#include <optional>

#include "assistant/views/answers/assistant_answers_pane_model.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/panel/assistant_panel_view_model.h"
#include "assistant/views/testing/assistant_panel_fixture.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"

namespace korvane {
namespace {

class AssistantAnswersPaneViewTest : public testing::AssistantPanelFixture {
protected:
    AssistantAnswersPaneViewTest() {
        scene.engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        QObject::connect(&scene.engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& found) { warnings += found; });
    }

    std::string warningText() const {
        std::string text;
        for (const QQmlError& warning : warnings)
            text += warning.toString().toStdString() + "\n";
        return text;
    }

    testing::QmlScene scene;
    QList<QQmlError> warnings;
};

TEST_F(AssistantAnswersPaneViewTest, ThePaneAndTheShortcutLayerLoadInEveryContentState) {
    AssistantPanelViewModel panel(*inputs, *sessions, [](const std::string& code, auto done) {
        done({TranslationLanguage{code}});
    });
    const std::string error = scene.load(R"(
        import QtQuick
        import Korvane.Assistant

        Item {
            id: root

            required property AssistantPanelViewModel panel
            readonly property AssistantAnswersPaneModel pane: shown.viewModel

            AssistantAnswersPane {
                id: shown

                anchors.fill: parent
                panel: root.panel
            }
            AssistantPanelShortcutLayer {
                panel: root.panel
            }
        }
    )",
                                         QSize(520, 480), {{"panel", QVariant::fromValue(&panel)}});
    ASSERT_EQ(error, "");
    ASSERT_NE(scene.item<AssistantAnswersPaneModel>("pane"), nullptr);
    AssistantAnswersPaneModel& pane = *scene.item<AssistantAnswersPaneModel>("pane");
    scene.window.show();
    QTest::qWait(20);
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Placeholder);

    // A first answer being written, then two threads with a follow-up under way.
    script.events = {
        {std::chrono::milliseconds(2), {EngineActivityEvent::Kind::text, "Half an answer"}}};
    addLine("What is the budget?");
    pane.answer();
    mainQueue.advanceBy(std::chrono::milliseconds(5));
    QTest::qWait(20);
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Progress);
    settle();
    showAnswers({answerBy("First."), answerBy("Second.")});
    pane.setFollowUpText("And next year?");
    pane.submitFollowUp();
    mainQueue.advanceBy(std::chrono::milliseconds(5));
    panel.state().openCard.set(AssistantPanelCard::more);
    QTest::qWait(20);
    EXPECT_TRUE(pane.showsThinking());
    settle();
    QTest::qWait(20);
    EXPECT_EQ(pane.answers().size(), 2);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    // The view goes before the panel whose copy button it shows, as in the program.
    scene.root.reset();
}

// The pane's copy button is the panel header's: a click puts the shown answer on the header's
// clipboard and shows "Copied" until the header's copied timers end it.
TEST_F(AssistantAnswersPaneViewTest, TheCopyButtonCopiesTheShownAnswerThroughThePanelsHeader) {
    platform::PasteboardSim clipboard;
    ManualScheduler copiedTimers;
    AssistantPanelViewModel panel(
        *inputs, *sessions,
        [](const std::string& code, auto done) { done({TranslationLanguage{code}}); },
        AssistantPanelHeaderEnvironment{.pasteboard = &clipboard, .copiedTimers = &copiedTimers});
    const std::string error = scene.load(R"(
        import QtQuick
        import Korvane.Assistant

        AssistantAnswersPane {
            required property AssistantPanelViewModel shown

            panel: shown
        }
    )",
                                         QSize(520, 480), {{"shown", QVariant::fromValue(&panel)}});
    ASSERT_EQ(error, "");
    showAnswers({answerBy("First."), answerBy("Second.")});
    QTest::qWait(20);
    QQuickItem* button = testing::shownItem(scene.root.get(), "IslandCopyButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(clipboard.text(), "Second.");
    EXPECT_EQ(pasteboard.text(), std::nullopt) << "the panel inputs' clipboard is not the button's";
    const IslandCopyButtonModel& state = *panel.header()->answerCopyButton();
    EXPECT_TRUE(button->property("copied").toBool());
    EXPECT_EQ(state.tooltip(), "Copied");
    copiedTimers.advanceBy(std::chrono::milliseconds(IslandCopyButtonModel::kCopiedMilliseconds));
    EXPECT_FALSE(button->property("copied").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    scene.root.reset();
}

// A follow-up's answer that lands in the shown thread is shown from its first line: the thread
// scrolls until the new answer's body starts at the top of the pane. The scroll had been worked
// out before the new answer's rows were laid out and stopped at the end of the thread as it was.
TEST_F(AssistantAnswersPaneViewTest, AFollowUpsAnswerIsShownFromItsFirstLine) {
    AssistantPanelViewModel panel(*inputs, *sessions, [](const std::string& code, auto done) {
        done({TranslationLanguage{code}});
    });
    const std::string error = scene.load(R"(
        import QtQuick
        import Korvane.Assistant

        AssistantAnswersPane {
            required property AssistantPanelViewModel shown
            readonly property AssistantAnswersPaneModel pane: viewModel

            panel: shown
        }
    )",
                                         QSize(520, 320), {{"shown", QVariant::fromValue(&panel)}});
    ASSERT_EQ(error, "");
    AssistantAnswersPaneModel& pane = *scene.item<AssistantAnswersPaneModel>("pane");
    // Answers taller than the pane, so that each one's first line can be brought to its top.
    const auto longAnswer = [](const std::string& topic) {
        std::string text;
        for (int paragraph = 1; paragraph <= 14; ++paragraph)
            text += topic + " point " + std::to_string(paragraph) + ".\n\n";
        return text;
    };
    showAnswers({answerBy(longAnswer("Budget"))});
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    script.reply = StreamedReply{longAnswer("Next year"), std::nullopt};
    pane.setFollowUpText("And next year?");
    pane.submitFollowUp();
    settle();
    ASSERT_EQ(pane.answers().size(), 2);

    QQuickItem* thread = testing::shownItem(scene.root.get(), "QQuickFlickable");
    ASSERT_NE(thread, nullptr);
    // How far below the pane's top the last answer's body starts.
    const auto newAnswersTop = [&]() -> std::optional<double> {
        std::optional<double> lowest;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const double top = item->mapToScene({}).y() - thread->mapToScene({}).y();
            if (item->isVisible() &&
                QByteArray(item->metaObject()->className()).startsWith("AssistantAnswerView") &&
                (!lowest || top > *lowest))
                lowest = top;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(thread);
        return lowest;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto top = newAnswersTop();
            return top && std::abs(*top) < 1;
        },
        korvane::testing::kEventDeadlineMs))
        << "the new answer starts " << newAnswersTop().value_or(-1) << " below the pane's top";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    scene.root.reset();
}

}  // namespace
}  // namespace korvane
