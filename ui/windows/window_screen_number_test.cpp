// The display of a real window on a private X server, matched to the screen list that the X11
// screens adapter reads from the same server: shown on it, hidden, moved off it, and a list
// without its display.

#include "ui/windows/window_screen_number.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>
#include <vector>

#include "platform/linux/display/screens_x11.h"
#include "platform/testing/gui_application.h"

namespace korvane {
namespace {

namespace pt = platform::testing;

TEST(WindowScreenNumber, NumbersTheDisplayOfAShownWindowAndNoneOtherwise) {
    const std::string problem = pt::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    platform::ScreensX11 screens(pt::processDisplay().name());
    const std::vector<platform::Screen> list = screens.screens();
    ASSERT_EQ(list.size(), 1u);

    EXPECT_EQ(ui::windowScreenNumber(nullptr, list), std::nullopt);

    QWindow window;
    window.setGeometry(100, 100, 200, 120);
    EXPECT_EQ(ui::windowScreenNumber(&window, list), std::nullopt) << "never shown";

    window.show();
    ASSERT_TRUE(pt::processEventsUntil([&] { return window.isExposed(); }));
    EXPECT_EQ(ui::windowScreenNumber(&window, list), 1u);

    // A list that does not hold the window's display (another desktop's) names none.
    std::vector<platform::Screen> elsewhere = list;
    elsewhere.front().frame.x += 5000;
    EXPECT_EQ(ui::windowScreenNumber(&window, elsewhere), std::nullopt);

    window.setPosition(4000, 4000);
    ASSERT_TRUE(pt::processEventsUntil([&] { return window.frameGeometry().x() >= 4000; }));
    EXPECT_EQ(ui::windowScreenNumber(&window, list), std::nullopt) << "off every display";

    window.setPosition(20, 20);
    ASSERT_TRUE(pt::processEventsUntil([&] { return window.frameGeometry().x() < 640; }));
    EXPECT_EQ(ui::windowScreenNumber(&window, list), 1u);

    window.hide();
    EXPECT_EQ(ui::windowScreenNumber(&window, list), std::nullopt) << "closed";
}

}  // namespace
}  // namespace korvane
