// The island's global shortcuts as the program routes them, over an island controller made from
// sims: each route names its setting in the router's order, does nothing before the island runs,
// and then reaches the island's page or tool it names; Quick Controls opens its page (and tells
// so) or folds the island that shows it.

#include "app/shortcuts/island_shortcut_routes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/island_model.h"
#include "island/testing/island_controller_harness.h"
#include "settings/shortcuts/shortcut_table.h"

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

    // Runs the route of `owner` among `routes` and lets the island's animations settle.
    void press(const std::vector<ShortcutRoute>& routes, ShortcutOwner::Kind owner) {
        const std::string_view name = shortcutEntry(owner).name;
        for (const ShortcutRoute& route : routes) {
            if (route.owner == owner) {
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

TEST_F(IslandShortcutRoutesTest, EachRouteNamesItsOwnerInTheRoutersOrder) {
    using Owner = ShortcutOwner::Kind;
    const std::vector<ShortcutRoute> pages = islandPageShortcutRoutes(island);
    const std::vector<Owner> pageOwners = {Owner::meetingRecord, Owner::askBar, Owner::quickPanel,
                                           Owner::island};
    ASSERT_EQ(pages.size(), pageOwners.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].owner, pageOwners[i]) << i;
        EXPECT_TRUE(pages[i].handler) << i;
    }

    const std::vector<ShortcutRoute> tools = islandToolShortcutRoutes(island);
    const std::vector<Owner> toolOwners = {Owner::screenshot,      Owner::screenshotText,
                                           Owner::screenRecording, Owner::colorPicker,
                                           Owner::cameraMirror,    Owner::microphoneMute};
    ASSERT_EQ(tools.size(), toolOwners.size());
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].owner, toolOwners[i]) << i;
        EXPECT_TRUE(tools[i].handler) << i;
    }
}

TEST_F(IslandShortcutRoutesTest, QuickControlsOpensItsPageOrFoldsTheIslandOnceItRuns) {
    const std::vector<ShortcutRoute> routes = islandPageShortcutRoutes(island);
    int posted = 0;
    Subscription watch = notifications.observe(IslandController::kQuickControlsDidShow,
                                               [&](const Notification&) { ++posted; });

    press(routes, ShortcutOwner::Kind::quickPanel);
    EXPECT_FALSE(expanded()) << "nothing before the island runs";
    EXPECT_EQ(posted, 0);

    controller->setUp();
    ASSERT_TRUE(controller->hasStarted());
    press(routes, ShortcutOwner::Kind::quickPanel);
    EXPECT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::quickControls);
    EXPECT_EQ(posted, 1);

    press(routes, ShortcutOwner::Kind::quickPanel);
    EXPECT_FALSE(expanded()) << "the page on screen folds";
    EXPECT_EQ(posted, 1);

    // Another page open: the shortcut goes to Quick Controls rather than folding.
    press(routes, ShortcutOwner::Kind::askBar);
    ASSERT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::chat);
    press(routes, ShortcutOwner::Kind::quickPanel);
    EXPECT_TRUE(expanded());
    EXPECT_EQ(controller->model().tab.get(), IslandTab::quickControls);
    EXPECT_EQ(posted, 2);
}

TEST_F(IslandShortcutRoutesTest, TheIslandShortcutOpensAndFoldsTheIsland) {
    const std::vector<ShortcutRoute> routes = islandPageShortcutRoutes(island);
    press(routes, ShortcutOwner::Kind::island);
    EXPECT_FALSE(expanded()) << "nothing before the island runs";

    controller->setUp();
    press(routes, ShortcutOwner::Kind::island);
    EXPECT_TRUE(expanded());
    press(routes, ShortcutOwner::Kind::island);
    EXPECT_FALSE(expanded());
}

TEST_F(IslandShortcutRoutesTest, EachToolShortcutReachesItsTool) {
    const std::vector<ShortcutRoute> routes = islandToolShortcutRoutes(island);
    controller->setUp();

    press(routes, ShortcutOwner::Kind::screenshot);
    press(routes, ShortcutOwner::Kind::screenshotText);
    std::vector<std::string> takes;
    for (const std::string& call : screenshot.calls) {
        if (call.starts_with("take"))
            takes.push_back(call);
    }
    EXPECT_EQ(takes, (std::vector<std::string>{"take selection", "take text"}));

    press(routes, ShortcutOwner::Kind::colorPicker);
    EXPECT_EQ(colorPicker.picks, 1);

    press(routes, ShortcutOwner::Kind::cameraMirror);
    EXPECT_EQ(cameraMirror.shown.size(), 1u);

    press(routes, ShortcutOwner::Kind::microphoneMute);
    EXPECT_FALSE(microphone.calls.empty());

    press(routes, ShortcutOwner::Kind::screenRecording);
    EXPECT_EQ(recordingSelector.begun.size(), 1u)
        << "the screen recording offers its choice of what to record";
}

}  // namespace
}  // namespace korvane::app
