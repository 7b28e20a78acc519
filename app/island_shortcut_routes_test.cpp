// The island's global shortcuts as the program routes them, over an island controller made from
// sims: each route names its setting in the router's order, does nothing before the island runs,
// and then reaches the island's page or tool it names; Quick Controls opens its page (and tells
// so) or folds the island that shows it.

#include "app/island_shortcut_routes.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "island/island_model.h"
#include "island/testing/island_controller_harness.h"
#include "settings/shortcut_settings.h"

namespace korvane::app {
namespace {

class IslandShortcutRoutesTest : public ::testing::Test,
                                 protected korvane::testing::IslandControllerHarness {
protected:
    IslandShortcutRoutesTest() {
        screens.setScreens({{{0, 0, 1280, 800}, {0, 0, 1280, 800}}});
        screens.setPointerLocation(platform::ScreenPoint{640, 400});
        controller = makeController();
    }

    // Runs the route named `name` among `routes` and lets the island's animations settle.
    void press(const std::vector<ShortcutRoute>& routes, const std::string& name) {
        for (const ShortcutRoute& route : routes) {
            if (route.name == name) {
                ASSERT_TRUE(route.handler) << name;
                route.handler();
                harness.mainQueue.runPending();
                return;
            }
        }
        FAIL() << "no route " << name;
    }
    bool expanded() const {
        return controller->model().presentation.get() == IslandPresentation::expanded;
    }

    std::unique_ptr<IslandController> controller;
    FindIsland island = [this]() -> IslandController& { return *controller; };
};

template <class Member>
bool namesSetting(const ShortcutRoute& route, Member setting) {
    const Member* named = std::get_if<Member>(&route.setting);
    return named && *named == setting;
}

TEST_F(IslandShortcutRoutesTest, EachRouteNamesItsSettingInTheRoutersOrder) {
    using S = ShortcutSettings;
    const std::vector<ShortcutRoute> pages = islandPageShortcutRoutes(island);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].name, "meetingRecord");
    EXPECT_TRUE(namesSetting(pages[0], ShortcutRoute::Optional(&S::meetingRecordShortcut)));
    EXPECT_EQ(pages[1].name, "askBar");
    EXPECT_TRUE(namesSetting(pages[1], ShortcutRoute::Required(&S::askBarShortcut)));
    EXPECT_EQ(pages[2].name, "quickPanel");
    EXPECT_TRUE(namesSetting(pages[2], ShortcutRoute::Required(&S::quickPanelShortcut)));
    EXPECT_EQ(pages[3].name, "island");
    EXPECT_TRUE(namesSetting(pages[3], ShortcutRoute::Required(&S::islandShortcut)));

    const std::vector<ShortcutRoute> tools = islandToolShortcutRoutes(island);
    const std::vector<std::pair<std::string, ShortcutRoute::Optional>> expected = {
        {"screenshot", &S::screenshotShortcut},
        {"screenshotText", &S::screenshotTextShortcut},
        {"screenRecording", &S::screenRecordingShortcut},
        {"colorPicker", &S::colorPickerShortcut},
        {"cameraMirror", &S::cameraMirrorShortcut},
        {"microphoneMute", &S::microphoneMuteShortcut},
    };
    ASSERT_EQ(tools.size(), expected.size());
    for (std::size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(tools[i].name, expected[i].first);
        EXPECT_TRUE(namesSetting(tools[i], expected[i].second));
        EXPECT_TRUE(tools[i].handler);
    }
}

TEST_F(IslandShortcutRoutesTest, QuickControlsOpensItsPageOrFoldsTheIslandOnceItRuns) {
    const std::vector<ShortcutRoute> routes = islandPageShortcutRoutes(island);
    int posted = 0;
    Subscription watch = notifications.observe(IslandController::kQuickControlsDidShow,
                                               [&](const Notification&) { ++posted; });

    press(routes, "quickPanel");
    EXPECT_FALSE(expanded()) << "nothing before the island runs";
    EXPECT_EQ(posted, 0);

    controller->setUp();
    ASSERT_TRUE(controller->hasStarted());
    press(routes, "quickPanel");
    EXPECT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::quickControls);
    EXPECT_EQ(posted, 1);

    press(routes, "quickPanel");
    EXPECT_FALSE(expanded()) << "the page on screen folds";
    EXPECT_EQ(posted, 1);

    // Another page open: the shortcut goes to Quick Controls rather than folding.
    press(routes, "askBar");
    ASSERT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::chat);
    press(routes, "quickPanel");
    EXPECT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::quickControls);
    EXPECT_EQ(posted, 2);
}

TEST_F(IslandShortcutRoutesTest, TheIslandShortcutOpensAndFoldsTheIsland) {
    const std::vector<ShortcutRoute> routes = islandPageShortcutRoutes(island);
    press(routes, "island");
    EXPECT_FALSE(expanded()) << "nothing before the island runs";

    controller->setUp();
    press(routes, "island");
    EXPECT_TRUE(expanded());
    press(routes, "island");
    EXPECT_FALSE(expanded());
}

TEST_F(IslandShortcutRoutesTest, EachToolShortcutReachesItsTool) {
    const std::vector<ShortcutRoute> routes = islandToolShortcutRoutes(island);
    controller->setUp();

    press(routes, "screenshot");
    press(routes, "screenshotText");
    std::vector<std::string> takes;
    for (const std::string& call : screenshot.calls) {
        if (call.starts_with("take"))
            takes.push_back(call);
    }
    EXPECT_EQ(takes, (std::vector<std::string>{"take selection", "take text"}));

    press(routes, "colorPicker");
    EXPECT_EQ(colorPicker.picks, 1);

    press(routes, "cameraMirror");
    EXPECT_EQ(cameraMirror.shown.size(), 1u);

    press(routes, "microphoneMute");
    EXPECT_FALSE(microphone.calls.empty());

    press(routes, "screenRecording");
    EXPECT_EQ(recordingSelector.begun.size(), 1u)
        << "the screen recording offers its choice of what to record";
}

}  // namespace
}  // namespace korvane::app
