// The shortcut editor by keyboard, as the registered editor views show it through the program's
// QML modules: Tab and Shift+Tab reach every control in order, Space presses the focused one, the
// arrows move the trigger picker's choice, and each control says its name, role and state to
// assistive tools (what the accessibility bus reads of it).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"
#include "app/settings_window/shortcuts/shortcut_well_model.h"
#include "app/view_registry/view_loader.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// A control as assistive tools read it.
struct EditorControl {
    std::string name;
    QAccessible::Role role;
    // A chosen segment is selected, a switch that is on checked.
    bool selected = false;
    bool checked = false;

    bool operator==(const EditorControl&) const = default;
};

void PrintTo(const EditorControl& control, std::ostream* out) {
    *out << "{" << control.name << ", role " << control.role << (control.checked ? ", checked" : "")
         << "}";
}

EditorControl readEditorControl(QQuickItem* item) {
    QAccessibleInterface* read = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!read)
        return {"(none)", QAccessible::NoRole};
    return {read->text(QAccessible::Name).toStdString(), read->role(), read->state().selected != 0,
            read->state().checked != 0};
}

constexpr auto kSegment = QAccessible::PageTab;
constexpr auto kPushButton = QAccessible::Button;
constexpr auto kOnOffSwitch = QAccessible::CheckBox;

class ShortcutEditorKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::testing::testApplication();
        // A screen reader listens, as on the accessibility bus.
        QAccessible::setActive(true);
    }
    void SetUp() override { configureQmlEngine(engine); }

    // The registered editor `view`, shown and active, the row labelled `label` open in it.
    void open(const char* view, const char* label) {
        const auto registry = allViews();
        const ViewEntry* entry = registry.find(view);
        ASSERT_NE(entry, nullptr) << view;
        auto loaded = loadView(engine, *entry, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        shown = std::move(*loaded);
        QQuickWindow& window = shown->window();
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, korvane::testing::kEventDeadlineMs));
        auto* page = qobject_cast<ShortcutSettingsViewModel*>(shown->viewModel());
        ASSERT_NE(page, nullptr);
        ShortcutRowModel* row = page->row(QString::fromUtf8(label));
        ASSERT_NE(row, nullptr) << label;
        well = &row->wellModel();
        ASSERT_TRUE(well->editing());
    }

    // Presses `key` and reads the control that has the keyboard then.
    EditorControl press(Qt::Key key) {
        QTest::keyClick(&shown->window(), key);
        // A chosen mode is written on the next turn of the main queue.
        QCoreApplication::processEvents();
        return focused();
    }
    EditorControl focused() { return readEditorControl(shown->window().activeFocusItem()); }

    // The controls Tab (or Shift+Tab, `key` Backtab) reaches from where the keyboard is until it
    // comes round.
    std::vector<EditorControl> walk(Qt::Key key) {
        std::vector<EditorControl> reached;
        for (int presses = 0; presses < 20; ++presses) {
            const EditorControl next = press(key);
            if (!reached.empty() && next == reached.front())
                break;
            reached.push_back(next);
        }
        return reached;
    }

    SimProgramPlatform sim;
    QQmlEngine engine;
    std::unique_ptr<LoadedView> shown;
    ShortcutWellModel* well = nullptr;
};

// Every control of the editor, from its top to its bottom, and back with Shift+Tab, for each
// editor: a key combination's, a held modifier's and the assistant panel's (one trigger only).
TEST_F(ShortcutEditorKeysTest, TabReachesEveryControlInOrderWithItsNameRoleAndState) {
    const struct {
        const char* view;
        const char* label;
        std::vector<EditorControl> controls;
    } cases[] = {
        {"ShortcutEditor-available",
         "Open Settings",
         {{"Key Combo", kSegment, true},
          {"Double-Tap", kSegment},
          {"Hold", kSegment},
          {"Record Shortcut", kPushButton}}},
        {"ShortcutEditor-holdEitherSide",
         "Start Recording",
         {{"Key Combo", kSegment},
          {"Double-Tap", kSegment},
          {"Hold", kSegment, true},
          {"Record Shortcut", kPushButton},
          {"Trigger on Either Side", kOnOffSwitch, false, true}}},
        {"ShortcutEditor-panel", "Copy Answer", {{"Record Shortcut", kPushButton}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        open(c.view, c.label);
        EXPECT_EQ(walk(Qt::Key_Tab), c.controls);
        // The keyboard is on the first control again: Shift+Tab goes the other way round.
        EXPECT_EQ(walk(Qt::Key_Backtab),
                  std::vector<EditorControl>(c.controls.rbegin(), c.controls.rend()));
    }
}

// The arrows choose the segment beside the focused one and take the keyboard there, so that
// Double-Tap and Hold are chosen by keyboard; at the last segment they go no further. Space
// chooses the segment the keyboard is on.
TEST_F(ShortcutEditorKeysTest, TheArrowsAndSpaceChooseTheTrigger) {
    open("ShortcutEditor-available", "Open Settings");
    ASSERT_EQ(press(Qt::Key_Tab).name, "Key Combo");
    const struct {
        Qt::Key key;
        EditorControl focused;
        int mode;
    } steps[] = {
        {Qt::Key_Right, {"Double-Tap", kSegment, true}, 1},
        {Qt::Key_Right, {"Hold", kSegment, true}, 2},
        {Qt::Key_Right, {"Hold", kSegment, true}, 2},
        {Qt::Key_Left, {"Double-Tap", kSegment, true}, 1},
        {Qt::Key_Left, {"Key Combo", kSegment, true}, 0},
        {Qt::Key_Left, {"Key Combo", kSegment, true}, 0},
        {Qt::Key_Tab, {"Double-Tap", kSegment, false}, 0},
        {Qt::Key_Space, {"Double-Tap", kSegment, true}, 1},
    };
    for (const auto& step : steps) {
        const EditorControl now = press(step.key);
        EXPECT_EQ(now, step.focused) << QTest::toString(step.key);
        EXPECT_EQ(well->modeIndex(), step.mode) << QTest::toString(step.key);
    }
}

// Space on the recorder starts recording a shortcut, and on the switch turns it.
TEST_F(ShortcutEditorKeysTest, SpacePressesTheFocusedRecorderAndSwitch) {
    open("ShortcutEditor-holdEitherSide", "Start Recording");
    for (int presses = 0; presses < 10 && focused().name != "Record Shortcut"; ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused().name, "Record Shortcut");
    EXPECT_FALSE(well->capturingModifier());
    EXPECT_EQ(press(Qt::Key_Space).name, "Press a modifier key\u2026");
    EXPECT_TRUE(well->capturingModifier());
    well->toggleModifierCapture();
    EXPECT_EQ(press(Qt::Key_Tab),
              (EditorControl{"Trigger on Either Side", kOnOffSwitch, false, true}));
    EXPECT_EQ(press(Qt::Key_Space),
              (EditorControl{"Trigger on Either Side", kOnOffSwitch, false, false}));
    EXPECT_FALSE(well->eitherSide());
}

}  // namespace
}  // namespace korvane::app
