// A window watched for its close keys closes on Escape and on Ctrl+W, with or without Shift,
// whatever has its keyboard (a text field takes none of them); other keys and chords reach the
// field as before and leave the window open.

#include "ui/keyboard/window_close_keys.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kField[] = R"(
import QtQuick

Item {
    width: 200; height: 60
    TextInput { objectName: "field"; width: 200; height: 30; focus: true }
}
)";

TEST(WindowCloseKeysTest, EscapeAndCtrlWCloseTheWindowBeforeItsFieldSeesThem) {
    ui::testing::testApplication();
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        const char* typed;
    } cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true, ""},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, true, ""},
        {"Shift+Ctrl+W", Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, true, ""},
        {"W alone", Qt::Key_W, Qt::NoModifier, false, "w"},
        {"Alt+W", Qt::Key_W, Qt::AltModifier, false, "w"},
        {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, false, ""},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false, ""},
    };
    for (const auto& c : cases) {
        korvane::testing::QmlScene scene;
        ASSERT_EQ(scene.load(kField, QSize(200, 60)), "");
        closeOnWindowCloseKeys(scene.window);
        scene.window.show();
        scene.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window, korvane::testing::kEventDeadlineMs));
        auto* field = scene.root->findChild<QQuickItem*>(QStringLiteral("field"));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->hasActiveFocus()) << c.what;
        QTest::keyClick(&scene.window, c.key, c.modifiers);
        EXPECT_EQ(!scene.window.isVisible(), c.closes) << c.what;
        EXPECT_EQ(field->property("text").toString().toStdString(), c.typed) << c.what;
    }
}

}  // namespace
}  // namespace korvane::ui
