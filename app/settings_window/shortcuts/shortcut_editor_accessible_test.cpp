// The shortcut editor as a screen reader finds it over a real accessibility bus, the registered
// editor views in real windows of a program of their own (app/testing/view_window_main.cpp) on a
// private X server: each control under its name and role, with a press.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/testing/desktop_probe.h"
#include "platform/testing/accessibility_bus.h"

namespace korvane::app {
namespace {

using testing::AccessibleObject;

TEST(AccessibleShortcutEditorTest, EachControlIsFoundByItsNameAndRoleAndCanBePressed) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string combo = "ShortcutEditor-available";
    const std::string hold = "ShortcutEditor-holdEitherSide";
    platform::testing::TestApplication editors(
        std::vector<std::string>{KORVANE_VIEW_WINDOW, combo, hold});
    ASSERT_TRUE(editors.ready()) << "the editors did not show";
    std::vector<AccessibleObject> objects;
    const auto find = [&](const std::string& window, const std::string& role,
                          const std::string& name) -> const AccessibleObject* {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.showing && o.window == window && o.role == role && o.name == name;
        });
        return found == objects.end() ? nullptr : &*found;
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects("korvane-view-window");
        return find(combo, "push button", "Record Shortcut") &&
               find(hold, "check box", "Trigger on Either Side");
    })) << "the editors never reached the accessibility bus";

    const struct {
        const std::string& window;
        const char* role;
        const char* name;
    } controls[] = {
        {combo, "page tab", "Key Combo"},
        {combo, "page tab", "Double-Tap"},
        {combo, "page tab", "Hold"},
        {combo, "push button", "Record Shortcut"},
        {hold, "page tab", "Hold"},
        {hold, "push button", "Record Shortcut"},
        {hold, "check box", "Trigger on Either Side"},
    };
    for (const auto& control : controls) {
        const AccessibleObject* found = find(control.window, control.role, control.name);
        ASSERT_NE(found, nullptr) << control.window << ": no " << control.role << " named \""
                                  << control.name << "\"";
        EXPECT_FALSE(found->actions.empty()) << control.name << " cannot be pressed";
    }
    EXPECT_NE(find(combo, "page tab list", "Trigger"), nullptr) << "the tabs' list is unnamed";
}

}  // namespace
}  // namespace korvane::app
