// The island's Apps page as the keyboard and a screen reader meet it in a window that has the
// keyboard (the registered views in real windows of a program of their own,
// app/testing/view_window_main.cpp, on a private X server, keys typed through XTest and the
// accessibility bus read after each): its tile menu takes the keyboard as it opens, the arrows
// walk its rows and Esc closes it; and Done, which hides the picker, leaves the keyboard on
// something shown, where it stayed on the hidden Done.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/desktop_probe.h"
#include "platform/testing/accessibility_bus.h"

namespace korvane::app {
namespace {

using testing::AccessibleObject;

constexpr const char* kMenusViewWindow = "korvane-view-window";

// The innermost object with the keyboard focus (the scopes that hold it read as focused too);
// none while nothing has it.
std::optional<AccessibleObject> innermostFocus(const std::vector<AccessibleObject>& objects) {
    std::optional<AccessibleObject> focused;
    for (const AccessibleObject& object : objects) {
        if (object.states.contains("focused"))
            focused = object;
    }
    return focused;
}

std::string focusDescription(const std::optional<AccessibleObject>& object) {
    if (!object)
        return "nothing";
    return object->role + " \"" + object->name + "\"" + (object->showing ? "" : ", hidden") + ", " +
           std::to_string(object->width) + " x " + std::to_string(object->height);
}

class AccessibleMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop().ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
        // The views draw in software, as on a machine without a GL driver.
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
    }

    static platform::testing::AccessibilityDesktop& desktop() {
        return platform::testing::AccessibilityDesktop::shared();
    }

    // The first object shown with `role` and `name` in the tree last read.
    const AccessibleObject* shown(const std::string& role, const std::string& name) const {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.showing && o.role == role && o.name == name;
        });
        return found == objects.end() ? nullptr : &*found;
    }
    // Reads the tree until `condition` holds of it, up to the event deadline.
    template <class Condition>
    bool readUntil(Condition condition) {
        return platform::testing::eventually([&] {
            objects = testing::accessibleObjects(kMenusViewWindow);
            return condition();
        });
    }
    // Reads the tree until the keyboard is on the object shown with `role` and `name`.
    bool focusReaches(const std::string& role, const std::string& name) {
        return readUntil([&] {
            const auto focused = innermostFocus(objects);
            return focused && focused->showing && focused->role == role && focused->name == name;
        });
    }
    // Shows the registered view `name` in a window and waits until the push button `sign` shows
    // on the bus; then gives the window the keyboard with a click near its bottom edge, on
    // nothing that acts on a click.
    void show(const char* name, const char* sign) {
        view.emplace(std::vector<std::string>{KORVANE_VIEW_WINDOW, name});
        ASSERT_TRUE(view->ready()) << name << " did not show";
        ASSERT_TRUE(readUntil([&] { return shown("push button", sign) != nullptr; }))
            << sign << " never reached the accessibility bus";
        const auto frame = std::find_if(objects.begin(), objects.end(),
                                        [](const auto& o) { return o.role == "frame"; });
        ASSERT_NE(frame, objects.end()) << "the view's window is not on the bus";
        testing::clickAt(desktop().display(),
                         {frame->x + frame->width / 2, frame->y + frame->height - 3});
    }

    std::optional<platform::testing::TestApplication> view;
    std::vector<AccessibleObject> objects;
};

TEST_F(AccessibleMenusTest, TheTileMenuTakesTheKeyboardTheArrowsWalkItAndEscClosesIt) {
    ASSERT_NO_FATAL_FAILURE(show("IslandAppsPage-grid", "Mousepad"));
    const AccessibleObject tile = *shown("push button", "Mousepad");
    testing::clickAt(desktop().display(), {tile.x + tile.width / 2, tile.y + tile.height / 2}, 3);
    ASSERT_TRUE(focusReaches("push button", "Open"))
        << "the menu did not take the keyboard: it is on "
        << focusDescription(innermostFocus(objects));

    const struct {
        const char* key;
        const char* reached;
    } steps[] = {
        {"Down", "Show in File Manager"}, {"Down", "Quit"},
        {"Down", "Remove from Island"},   {"Down", "Open"},
        {"Up", "Remove from Island"},     {"Tab", "Open"},
    };
    for (const auto& step : steps) {
        testing::tapKey(desktop().display(), step.key);
        EXPECT_TRUE(focusReaches("push button", step.reached))
            << step.key << " did not reach " << step.reached << ": the keyboard is on "
            << focusDescription(innermostFocus(objects));
    }
    testing::tapKey(desktop().display(), "Escape");
    EXPECT_TRUE(readUntil([&] { return shown("push button", "Open") == nullptr; }))
        << "Esc did not close the menu";
}

TEST_F(AccessibleMenusTest, DoneLeavesTheKeyboardOnThePageShownAfterThePicker) {
    ASSERT_NO_FATAL_FAILURE(show("IslandAppsPage-picker", "Done"));
    // Tab walks on until the keyboard is on Done, the tree read after each.
    const auto onDone = [&] {
        const auto focused = innermostFocus(objects);
        return focused && focused->role == "push button" && focused->name == "Done";
    };
    for (int tab = 0; tab < 40 && !onDone(); ++tab) {
        testing::tapKey(desktop().display(), "Tab");
        readUntil([&] { return innermostFocus(objects).has_value(); });
    }
    ASSERT_TRUE(focusReaches("push button", "Done")) << focusDescription(innermostFocus(objects));

    testing::tapKey(desktop().display(), "space");
    ASSERT_TRUE(readUntil([&] { return shown("push button", "Done") == nullptr; }))
        << "Done did not close the picker";
    EXPECT_TRUE(readUntil([&] {
        const auto focused = innermostFocus(objects);
        return focused && focused->showing && focused->width > 0 && focused->height > 0;
    })) << "the keyboard rests on "
        << focusDescription(innermostFocus(objects));
}

}  // namespace
}  // namespace korvane::app
