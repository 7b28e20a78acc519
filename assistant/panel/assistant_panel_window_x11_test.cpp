// The assistant panel's controller over the real window and screens on a private X server with
// openbox and a 25-pixel top bar: the first show, with nothing remembered, lands 40 points in from
// the top-right corner of the work area, and the window manager's reports of the controller's own
// placement are not stored as the user's.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "assistant/panel/assistant_panel_window_controller.h"
#include "core/notification_center.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/display/screens_x11.h"
#include "platform/linux/windows/assistant_panel_window_qt.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/openbox_window_manager.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(AssistantPanelOnX11, TheFirstShowLandsFortyPointsInFromTheWorkAreasTopRight) {
    namespace pt = platform::testing;
    const std::string name = pt::processDisplay("1440x900x24").name();
    ASSERT_FALSE(name.empty()) << "Xvfb could not be started";
    pt::OpenboxWindowManager windowManager(name);
    ASSERT_TRUE(windowManager.ready()) << "openbox could not be started";
    ASSERT_TRUE(windowManager.reserveTop(25));
    const std::string problem = pt::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_TRUE(pt::processEventsUntil(
        [] { return QGuiApplication::primaryScreen()->availableGeometry().height() == 875; }));

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler mainQueue;
    NotificationCenter notifications;
    platform::ScreensX11 screens(name);
    platform::AssistantPanelWindowQt* window = nullptr;
    AssistantPanelWindowController controller({
        .mainQueue = mainQueue,
        .settings = settings,
        .screens = screens,
        .notifications = notifications,
        .makeWindow =
            [&](Size size, auto, auto) {
                auto made = std::make_unique<platform::AssistantPanelWindowQt>(size, nullptr);
                window = made.get();
                return made;
            },
        .closeScreenshotViewer = {},
    });
    controller.show();
    mainQueue.runPending();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(pt::processEventsUntil([&] {
        mainQueue.runPending();
        return window->isKey() && window->frame() == Rect{620, 343, 780, 492};
    })) << "at "
        << window->frame().x << "," << window->frame().y;
    EXPECT_EQ(window->minimumSize(), (Size{572, 340}));
    EXPECT_EQ(controller.displayID(), 1u);
    EXPECT_EQ(settings.assistantPanelAnchor.get(), std::nullopt);
    controller.hide();
    EXPECT_FALSE(controller.isShown());
}

}  // namespace
}  // namespace korvane
