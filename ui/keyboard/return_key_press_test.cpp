// Return and keypad Enter typed on a focused control of the shared module press that control, as
// Space does, never the window's default action behind it (a key handler or a shortcut on
// Return); on a text field they go on to that default.

#include "ui/keyboard/return_key_press.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

// Each control counts its presses under its object name in `presses`; `defaults` counts the
// window's default action, which Return runs where nothing else takes it: a key handler at the
// root, or (with `shortcut`) a shortcut on Return, as the Add Model sheet has.
constexpr char kControls[] = R"(
import QtQuick
import QtQuick.Templates as T
import Korvane.Ui

Item {
    id: root
    width: 400; height: 420
    property bool shortcut: false
    property var presses: ({})
    property int defaults: 0
    function pressed(name) { presses[name] = (presses[name] || 0) + 1 }
    Keys.onReturnPressed: if (!root.shortcut) root.defaults++
    Keys.onEnterPressed: if (!root.shortcut) root.defaults++
    Shortcut {
        enabled: root.shortcut
        sequences: ["Return", "Enter"]
        onActivated: root.defaults++
    }
    Column {
        focus: true
        PushButton { objectName: "push"; text: "Back"; onClicked: root.pressed(objectName) }
        SymbolToolButton {
            objectName: "symbol"
            Accessible.name: "Try Again"
            onClicked: root.pressed(objectName)
            contentItem: SymbolIcon { symbol: "arrow.counterclockwise" }
        }
        SettingsCheckBox { objectName: "check"; text: "Keep"; onToggled: root.pressed(objectName) }
        SettingsSwitch { objectName: "switch"; text: "On"; onToggled: root.pressed(objectName) }
        SettingsSegments {
            choices: ["Small", "Medium"]
            current: 0
            onChosen: index => root.pressed("segment" + index)
        }
        SettingsRemoveButton { objectName: "remove"; onRemoved: root.pressed(objectName) }
        LinkText { objectName: "link"; text: "Change Shortcut"; onActivated: root.pressed(objectName) }
        // A card the view makes a button of itself, taking Space.
        Rectangle {
            objectName: "card"
            width: 80; height: 20
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Optional"
            Accessible.onPressAction: root.pressed(objectName)
            Keys.onSpacePressed: root.pressed(objectName)
        }
        T.TextField { objectName: "field"; width: 80; height: 20 }
    }
}
)";

class ReturnKeyPressTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        ui::testing::testApplication();
        installReturnKeyPress();
    }

    void SetUp() override {
        scene_.engine.addImageProvider(
            QStringLiteral("symbol"),
            new SymbolImageProvider(SymbolImageProvider::programSymbolMap(),
                                    SymbolImageProvider::kProgramIconFolder));
        ASSERT_EQ(scene_.load(kControls, QSize(400, 420), {{"shortcut", GetParam()}}), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
    }

    // The scene's item with `name`, or a segment of the picker by its index ("segment1").
    QQuickItem* control(const std::string& name) const {
        if (name.starts_with("segment")) {
            const int index = std::stoi(name.substr(7));
            int seen = 0;
            for (QQuickItem* item : allItems(scene_.root.get())) {
                if (item->inherits("QQuickAbstractButton") && item->objectName().isEmpty() &&
                    item->property("modelData").isValid() && seen++ == index)
                    return item;
            }
            return nullptr;
        }
        for (QQuickItem* item : allItems(scene_.root.get())) {
            if (item->objectName() == QString::fromStdString(name))
                return item;
        }
        return nullptr;
    }
    static std::vector<QQuickItem*> allItems(QQuickItem* root) {
        std::vector<QQuickItem*> items{root};
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (QQuickItem* child : items[i]->childItems())
                items.push_back(child);
        }
        return items;
    }
    int presses(const std::string& name) const {
        return scene_.root->property("presses").toMap().value(QString::fromStdString(name)).toInt();
    }
    int defaults() const { return scene_.root->property("defaults").toInt(); }

    korvane::testing::QmlScene scene_;
};

TEST_P(ReturnKeyPressTest, ReturnAndEnterPressTheFocusedControlAndNotTheDefault) {
    for (const char* name :
         {"push", "symbol", "check", "switch", "segment1", "remove", "link", "card"}) {
        SCOPED_TRACE(name);
        QQuickItem* focused = control(name);
        ASSERT_NE(focused, nullptr);
        focused->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focused->hasActiveFocus());
        QTest::keyClick(&scene_.window, Qt::Key_Return);
        EXPECT_EQ(presses(name), 1) << "Return did not press the focused control";
        QTest::keyClick(&scene_.window, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(presses(name), 2) << "keypad Enter did not press the focused control";
        EXPECT_EQ(defaults(), 0) << "the default action ran in the focused control's place";
    }
}

TEST_P(ReturnKeyPressTest, ReturnElsewhereAndModifiedReturnsRunTheDefault) {
    QQuickItem* field = control("field");
    field->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&scene_.window, Qt::Key_Return);
    EXPECT_EQ(defaults(), 1) << "Return in a text field did not reach the default action";

    // With Ctrl, Return is a shortcut of its own, never a press of the button.
    control("push")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&scene_.window, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(presses("push"), 0);
}

INSTANTIATE_TEST_SUITE_P(KeyHandlerOrShortcut, ReturnKeyPressTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shortcut" : "KeyHandler"; });

}  // namespace
}  // namespace korvane::ui
