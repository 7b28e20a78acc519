// The island chat's text field with real keys, offscreen: Return sends, Shift+Return and
// Alt+Return break the line, Tab moves on, Escape reaches the panel, the host's replacement
// empties the undo history and waits for an input-method composition, focus requests, and the
// field's height from one line to six. The key table itself is checked in a table.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "assistant/views/ask_bar/island_chat_field_model.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using ChatFieldKey = IslandChatFieldModel::KeyAction;

// Types `text` key by key into the window's focused item.
void typeIntoChatField(QQuickWindow& window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(&window, *c);
}

TEST(IslandChatFieldKeysTest, TheKeyTableSendsBreaksMovesAndPassesEscapeOn) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        ChatFieldKey action;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, ChatFieldKey::submit},
        {Qt::Key_Enter, Qt::KeypadModifier, ChatFieldKey::submit},
        {Qt::Key_Return, Qt::ControlModifier, ChatFieldKey::submit},
        {Qt::Key_Return, Qt::ShiftModifier, ChatFieldKey::lineBreak},
        {Qt::Key_Return, Qt::AltModifier, ChatFieldKey::lineBreak},
        {Qt::Key_Enter, Qt::ShiftModifier | Qt::AltModifier, ChatFieldKey::lineBreak},
        {Qt::Key_Escape, Qt::NoModifier, ChatFieldKey::cancel},
        {Qt::Key_Tab, Qt::NoModifier, ChatFieldKey::nextField},
        {Qt::Key_Tab, Qt::ShiftModifier, ChatFieldKey::previousField},
        {Qt::Key_Backtab, Qt::ShiftModifier, ChatFieldKey::previousField},
        {Qt::Key_A, Qt::NoModifier, ChatFieldKey::none},
        {Qt::Key_Z, Qt::ControlModifier, ChatFieldKey::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IslandChatFieldModel::keyActionOf(c.key, c.modifiers), c.action) << c.key;
}

class IslandChatFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        // The field stands between two other controls, inside an item that hears what the
        // field passes on.
        const auto problem = scene.load(R"(
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
FocusScope {
    property alias field: field
    property alias before: before
    property alias after: after
    property int escapes: 0
    property int sent: 0
    property string draft
    width: 300; height: 200
    Keys.onEscapePressed: escapes += 1
    Column {
        Button { id: before; text: "before"; focusPolicy: Qt.StrongFocus }
        IslandChatField {
            id: field
            width: 280
            height: implicitHeight
            text: draft
            onEdited: typed => draft = typed
            onSubmitted: sent += 1
        }
        Button { id: after; text: "after"; focusPolicy: Qt.StrongFocus }
    }
}
)",
                                        {300, 200});
        ASSERT_TRUE(problem.empty()) << problem;
        scene.window.show();
        // Active where the platform activates windows; shown is enough where it does not.
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene.window) ||
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        field = scene.item<QQuickItem>("field");
        area = field->property("area").value<QQuickItem*>();
        ASSERT_NE(area, nullptr);
        area->forceActiveFocus();
        ASSERT_TRUE(area->hasActiveFocus());
    }

    QString draft() const { return scene.root->property("draft").toString(); }

    testing::QmlScene scene;
    QQuickItem* field = nullptr;
    QQuickItem* area = nullptr;
};

TEST_F(IslandChatFieldTest, ReturnSendsAndShiftOrAltReturnBreakTheLine) {
    typeIntoChatField(scene.window, "hello");
    EXPECT_EQ(draft(), "hello");
    QTest::keyClick(&scene.window, Qt::Key_Return);
    EXPECT_EQ(scene.root->property("sent").toInt(), 1);
    EXPECT_EQ(draft(), "hello") << "sending leaves the text to the host";
    QTest::keyClick(&scene.window, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&scene.window, Qt::Key_Return, Qt::AltModifier);
    typeIntoChatField(scene.window, "x");
    EXPECT_EQ(draft(), "hello\n\nx");
    EXPECT_EQ(scene.root->property("sent").toInt(), 1) << "a line break sends nothing";
}

TEST_F(IslandChatFieldTest, TabMovesTheFocusAndEscapeReachesThePanel) {
    QTest::keyClick(&scene.window, Qt::Key_Tab);
    EXPECT_TRUE(scene.item<QQuickItem>("after")->hasActiveFocus());
    area->forceActiveFocus();
    QTest::keyClick(&scene.window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(scene.item<QQuickItem>("before")->hasActiveFocus());
    EXPECT_FALSE(draft().contains('\t'));
    area->forceActiveFocus();
    QTest::keyClick(&scene.window, Qt::Key_Escape);
    EXPECT_EQ(scene.root->property("escapes").toInt(), 1);
}

TEST_F(IslandChatFieldTest, TheHostsReplacementEmptiesTheUndoHistoryAndWaitsForAComposition) {
    typeIntoChatField(scene.window, "abc");
    EXPECT_TRUE(area->property("canUndo").toBool());
    scene.root->setProperty("draft", "abc");
    EXPECT_TRUE(area->property("canUndo").toBool()) << "the same text keeps the history";
    QTest::keyClick(&scene.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(draft(), "") << "the field undoes its own typing";
    scene.root->setProperty("draft", "replaced");
    EXPECT_EQ(area->property("text").toString(), "replaced");
    EXPECT_FALSE(area->property("canUndo").toBool());

    // An input method composes: the host's text waits until it commits.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(area, &composing);
    ASSERT_TRUE(area->property("inputMethodComposing").toBool());
    scene.root->setProperty("draft", "from the host");
    EXPECT_NE(area->property("text").toString(), "from the host");
    QInputMethodEvent commit;
    commit.setCommitString(QString());
    QCoreApplication::sendEvent(area, &commit);
    EXPECT_FALSE(area->property("inputMethodComposing").toBool());
    EXPECT_EQ(area->property("text").toString(), "from the host");
}

TEST_F(IslandChatFieldTest, AFocusRequestTakesTheKeyboardWithTheCaretAtTheEnd) {
    scene.item<QQuickItem>("after")->forceActiveFocus();
    scene.root->setProperty("draft", "some text");
    field->setProperty("focusRequest", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->hasActiveFocus(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(area->property("cursorPosition").toInt(), 9);
    area->setProperty("cursorPosition", 2);
    field->setProperty("focusRequest", 2);
    QTest::qWait(20);
    EXPECT_EQ(area->property("cursorPosition").toInt(), 2) << "focused already: the caret stays";
}

TEST_F(IslandChatFieldTest, TheFieldGrowsFromOneLineToSixAndThenScrolls) {
    const double lineHeight =
        field->property("measuring").value<QObject*>()->property("lineHeight").toDouble();
    const double one = field->height();
    EXPECT_EQ(one, std::ceil(lineHeight));
    QString text = "1";
    for (int line = 2; line <= 6; ++line)
        text += "\n" + QString::number(line);
    scene.root->setProperty("draft", text);
    EXPECT_EQ(field->height(), std::ceil(6 * lineHeight));
    scene.root->setProperty("draft", text + "\n7\n8\n9");
    EXPECT_EQ(field->height(), std::ceil(6 * lineHeight)) << "past six lines it scrolls";
}

}  // namespace
}  // namespace korvane
