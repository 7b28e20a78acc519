// A masked text field as a screen reader finds it: its description, read from the window down as
// a reader walks to it, and what its changes announce. Qt describes and announces only while its
// accessibility bridge is connected to a bus, so the test's application runs on a private X
// server and accessibility bus (a process of its own). The test's update handler takes the
// announcements where the bridge would.

#include "ui/accessibility/masked_text_accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/testing/accessibility_bus.h"
#include "ui/testing/qml_scene.h"

namespace korvane::ui {
namespace {

// The texts the accessibility events name: a text change's removed and inserted text, a changed
// name, description or value.
std::vector<QString>& announcedTexts() {
    static std::vector<QString> texts;
    return texts;
}

void recordAnnouncedTexts(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextInserted:
            announcedTexts().push_back(
                static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
            break;
        case QAccessible::TextRemoved:
            announcedTexts().push_back(
                static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
            break;
        case QAccessible::TextUpdated: {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            announcedTexts().push_back(updated->textRemoved());
            announcedTexts().push_back(updated->textInserted());
            break;
        }
        case QAccessible::ValueChanged:
            announcedTexts().push_back(
                static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
            break;
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
            if (QAccessibleInterface* described = event->accessibleInterface()) {
                announcedTexts().push_back(described->text(QAccessible::Name));
                announcedTexts().push_back(described->text(QAccessible::Description));
            }
            break;
        default:
            break;
    }
}

// The process's application, made once on the accessibility desktop; false when the desktop
// could not be started.
bool startOnTheBus() {
    static const bool started = [] {
        if (!platform::testing::AccessibilityDesktop::shared().ready())
            return false;
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        static int argc = 1;
        static char name[] = "ui_tests";
        static char* argv[] = {name, nullptr};
        // Never destroyed, as in platform/testing/gui_application.h.
        new QGuiApplication(argc, argv);
        QAccessible::installUpdateHandler(recordAnnouncedTexts);
        installMaskedTextAccessibility();
        return true;
    }();
    return started;
}

// The first object below `node` with `role` and `name`, as a screen reader walks the tree.
QAccessibleInterface* findBelow(QAccessibleInterface* node, QAccessible::Role role,
                                const QString& name) {
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface* found = findBelow(child, role, name))
            return found;
    }
    return nullptr;
}

QString maskOf(const QObject& input, const QString& text) {
    return QString(text.size(), input.property("passwordCharacter").toString().front());
}

class MaskedTextAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startOnTheBus()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); },
                                    korvane::testing::kEventDeadlineMs))
            << "the accessibility bridge never connected";
        announcedTexts().clear();
    }
};

constexpr char kKeyField[] = R"(
import QtQuick
import Korvane.Ui

Item {
    width: 260; height: 40
    property alias key: field.text
    SettingsSecretField {
        id: field
        width: 240
        label: "API Key"
    }
}
)";

// The editor of a saved engine sets the key it read from the keychain into its field: the field
// is found under its label and reads as the mask, and nothing announced names the key (Qt Quick
// would announce the whole new text of a field that set its Accessible.role).
TEST_F(MaskedTextAccessibilityTest, ASavedKeyInTheSecretFieldReadsAsItsMaskUnderItsLabel) {
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(kKeyField, QSize(260, 40)), "");
    scene.window.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&scene.window);
    QAccessibleInterface* field = findBelow(window, QAccessible::EditableText, "API Key");
    ASSERT_NE(field, nullptr) << "the field is not found by its label";

    const QString key = QStringLiteral("sk-saved-key-1");
    scene.root->setProperty("key", key);
    const QString mask = maskOf(*field->object(), key);
    ASSERT_FALSE(mask.contains(key.front()));
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_EQ(field->text(QAccessible::Value), mask);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), mask);
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), mask);
    EXPECT_EQ(text->cursorPosition(), key.size()) << "the caret stands after the last mask";
    for (const QString& announced : announcedTexts())
        EXPECT_FALSE(announced.contains(key)) << "announced: " << announced.toStdString();

    // A screen reader goes back up from the field to the window it came down from.
    QAccessibleInterface* above = field->parent();
    while (above != nullptr && above != window)
        above = above->parent();
    EXPECT_EQ(above, window) << "the field's parents do not lead to its window";
}

constexpr char kPlainInput[] = R"(
import QtQuick

TextInput {
    width: 200; height: 24
    text: "hunter2"
    Accessible.name: "Password"
}
)";

// A field described while it showed its text (as it was being made) reads as a mask from the
// moment it hides its text, and as its text again once it shows it.
TEST_F(MaskedTextAccessibilityTest, AFieldReadsAsItsMaskExactlyWhileItHidesItsText) {
    struct Hiding {
        const char* name;
        int echoMode;  // TextInput.EchoMode
        bool showsMasks;
    };
    const Hiding modes[] = {
        {.name = "Password", .echoMode = 2, .showsMasks = true},
        {.name = "NoEcho", .echoMode = 1, .showsMasks = false},
        {.name = "PasswordEchoOnEdit", .echoMode = 3, .showsMasks = true},
    };
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(kPlainInput, QSize(200, 24)), "");
    scene.window.show();
    QObject* input = scene.root.get();
    const QString text = QStringLiteral("hunter2");
    const auto described = [&] { return QAccessible::queryAccessibleInterface(input); };
    for (const Hiding& mode : modes) {
        SCOPED_TRACE(mode.name);
        ASSERT_EQ(described()->text(QAccessible::Value), text)
            << "a field that shows its text reads it";
        EXPECT_FALSE(described()->state().passwordEdit);

        input->setProperty("echoMode", mode.echoMode);
        EXPECT_EQ(described()->text(QAccessible::Value),
                  mode.showsMasks ? maskOf(*input, text) : QString());
        // Nor does the caret tell how many characters a field that echoes nothing holds.
        EXPECT_EQ(described()->textInterface()->cursorPosition(),
                  mode.showsMasks ? text.size() : 0);
        EXPECT_EQ(described()->text(QAccessible::Name), QStringLiteral("Password"));
        EXPECT_TRUE(described()->state().passwordEdit);
        EXPECT_EQ(described()->role(), QAccessible::EditableText);

        input->setProperty("echoMode", 0);
    }
    EXPECT_EQ(described()->text(QAccessible::Value), text);
}

}  // namespace
}  // namespace korvane::ui
