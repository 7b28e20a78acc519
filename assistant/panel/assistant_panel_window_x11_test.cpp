// The assistant panel's controller over the real window and screens on a private X server with
// openbox and a 25-pixel top bar: the first show, with nothing remembered, lands 40 points in from
// the top-right corner of the work area, the window manager's reports of the controller's own
// placement are not stored as the user's, and a panel the user moved shows again where it was left,
// also where a drag away and back ends on the place the controller gave it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

#include "assistant/panel/assistant_panel_window_controller.h"
#include "core/notification_center.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/display/screens_x11.h"
#include "platform/linux/windows/assistant_panel_window_qt.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace pt = platform::testing;

// A 1440 x 900 desktop whose work area leaves out a 25-pixel top bar, and the panel's controller
// over it; `window` is the panel's latest window.
class AssistantPanelOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(name.empty()) << "Xvfb could not be started";
        ASSERT_TRUE(windowManager.ready()) << "openbox could not be started";
        ASSERT_TRUE(windowManager.reserveTop(25));
        const std::string problem = pt::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        ASSERT_TRUE(pt::processEventsUntil(
            [] { return QGuiApplication::primaryScreen()->availableGeometry().height() == 875; }));
        screens = std::make_unique<platform::ScreensX11>(name);
        launch();
    }

    // A controller of a new launch over the stored settings, in place of the one before.
    void launch() {
        controller.reset();
        controller =
            std::make_unique<AssistantPanelWindowController>(AssistantPanelControllerEnvironment{
                .mainQueue = mainQueue,
                .settings = settings,
                .screens = *screens,
                .notifications = notifications,
                .makeWindow =
                    [this](Size size, auto, auto) {
                        auto made =
                            std::make_unique<platform::AssistantPanelWindowQt>(size, nullptr);
                        window = made.get();
                        return made;
                    },
                .closeScreenshotViewer = {},
            });
    }

    // Waits until the panel has the keyboard and its window stands at `place` on the desktop.
    bool shownAt(QPoint place) {
        return pt::processEventsUntil([&] {
            mainQueue.runPending();
            return window && window->isKey() && window->windowForTest().position() == place;
        });
    }

    // Drags the panel's window to `to` a few pixels at a time, as its backdrop moves it under
    // the pointer, each motion setting its x and then its y.
    void dragTo(QPoint to) {
        QQuickWindow& dragged = window->windowForTest();
        QPoint at = dragged.position();
        while (at != to) {
            at += QPoint(std::clamp(to.x() - at.x(), -5, 5), std::clamp(to.y() - at.y(), -5, 5));
            dragged.setX(at.x());
            dragged.setY(at.y());
            QCoreApplication::processEvents();
        }
    }

    // Waits until the stored top-right corner is that of the panel at `place` on the desktop.
    bool anchorAt(QPoint place) {
        const SettingPoint corner{place.x() + window->frame().width, 900.0 - place.y()};
        return pt::processEventsUntil([&] {
            mainQueue.runPending();
            return settings.assistantPanelAnchor.get() == corner;
        });
    }

    std::string storedAnchor() const {
        const auto anchor = settings.assistantPanelAnchor.get();
        return anchor ? std::to_string(anchor->x) + "," + std::to_string(anchor->y) : "none";
    }

    const std::string name = pt::processDisplay("1440x900x24").name();
    pt::OpenboxWindowManager windowManager{name};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler mainQueue;
    NotificationCenter notifications;
    std::unique_ptr<platform::ScreensX11> screens;
    platform::AssistantPanelWindowQt* window = nullptr;
    std::unique_ptr<AssistantPanelWindowController> controller;
};

TEST_F(AssistantPanelOnX11, TheFirstShowLandsFortyPointsInFromTheWorkAreasTopRight) {
    controller->show();
    mainQueue.runPending();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(pt::processEventsUntil([&] {
        mainQueue.runPending();
        return window->isKey() && window->frame() == Rect{620, 343, 780, 492};
    })) << "at "
        << window->frame().x << "," << window->frame().y;
    EXPECT_EQ(window->minimumSize(), (Size{572, 340}));
    EXPECT_EQ(controller->displayID(), 1u);
    EXPECT_EQ(settings.assistantPanelAnchor.get(), std::nullopt);
    controller->hide();
    EXPECT_FALSE(controller->isShown());
}

TEST_F(AssistantPanelOnX11, APanelMovedByTheUserShowsAgainWhereItWasLeft) {
    controller->show();
    ASSERT_TRUE(shownAt({620, 65}));
    // The user drags the panel along the top bar, as its backdrop moves its window.
    const QPoint dragged(300, 65);
    window->windowForTest().setPosition(dragged);
    ASSERT_TRUE(pt::processEventsUntil([&] {
        mainQueue.runPending();
        return settings.assistantPanelAnchor.get().has_value();
    }));
    ASSERT_TRUE(shownAt(dragged));
    const auto anchor = settings.assistantPanelAnchor.get();
    // Each new window shows there again and leaves the place stored as it was.
    for (int shown = 1; shown <= 3; ++shown) {
        SCOPED_TRACE(shown);
        controller->hide();
        controller->show();
        EXPECT_TRUE(shownAt(dragged))
            << "at " << window->windowForTest().x() << "," << window->windowForTest().y();
        EXPECT_EQ(settings.assistantPanelAnchor.get(), anchor);
    }
    controller->hide();
}

TEST_F(AssistantPanelOnX11, APanelDraggedAwayAndBackShowsWhereTheUserLeftItAtEveryStart) {
    // The place of the first show, where the drag back ends.
    const QPoint place(620, 65);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        if (start > 1)
            launch();
        controller->show();
        ASSERT_TRUE(shownAt(place))
            << "at " << window->windowForTest().x() << "," << window->windowForTest().y();
        dragTo(place + QPoint(0, 90));
        ASSERT_TRUE(anchorAt(place + QPoint(0, 90))) << "stored " << storedAnchor();
        dragTo(place);
        EXPECT_TRUE(anchorAt(place)) << "stored " << storedAnchor();
        controller->hide();
    }
}

}  // namespace
}  // namespace korvane
