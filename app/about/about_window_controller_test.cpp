#include "app/about/about_window_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <cstdlib>

#include "app/view_registry/view_loader.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

TEST(AboutWindowControllerTest, ShowMakesOneWindowAndCentresItEachTime) {
    ui::testing::testApplication();
    QQmlEngine engine;
    configureQmlEngine(engine);
    ManualScheduler scheduler;
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    platform::HostInfoSim host;
    AboutWindowController controller(engine, {scheduler, pasteboard, workspace, host});
    EXPECT_EQ(controller.window(), nullptr);

    controller.show();
    QQuickView* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->status(), QQuickView::Ready);
    EXPECT_EQ(window->title(), "About Korvane");
    // The card's own 400 x 688, once it is laid out, and no other.
    window->grabWindow();
    QCoreApplication::processEvents();
    QQuickItem* card = window->rootObject();
    ASSERT_NE(card, nullptr);
    const int contentHeight = 688;
    EXPECT_EQ(window->size(), QSize(400, contentHeight));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->isVisible());
    const QRect area = window->screen()->availableGeometry();
    EXPECT_LE(std::abs(window->geometry().center().y() - area.center().y()), 2)
        << "centred on its screen at its settled height";

    // A card of another height: the window takes it and stays centred on its screen, whatever
    // place it was last told of (under a window manager, at first its place inside the frame).
    window->setPosition(1, 22);
    card->setHeight(contentHeight + 40);
    EXPECT_EQ(window->position(),
              QPoint(area.center().x() - 200, area.center().y() - (contentHeight + 40) / 2));
    card->setHeight(contentHeight);

    window->close();
    window->setPosition(0, 0);
    controller.show();
    EXPECT_EQ(controller.window(), window);  // the same window comes back
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->position(),
              QPoint(area.center().x() - 200, area.center().y() - contentHeight / 2));
}

}  // namespace
}  // namespace korvane::app
