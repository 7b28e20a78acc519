#include "app/tray_icon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSystemTrayIcon>

#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

TEST(TrayIconTest, ShowsTheMicrophoneIconWithAQuitItem) {
    ui::testing::testApplication();
    int quits = 0;
    TrayIcon tray([&] { ++quits; });

    ASSERT_NE(tray.iconForTest(), nullptr);
    EXPECT_FALSE(tray.iconForTest()->icon().isNull()) << "the icon resource must be compiled in";
    EXPECT_FALSE(tray.iconForTest()->icon().pixmap(22, 22).isNull()) << "the SVG must render";

    ASSERT_NE(tray.quitActionForTest(), nullptr);
    EXPECT_EQ(tray.quitActionForTest()->text(), "Quit Korvane");
    tray.quitActionForTest()->trigger();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace korvane::app
