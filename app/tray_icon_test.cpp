#include "app/tray_icon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QSystemTrayIcon>

#include "platform/sim/desktop_appearance_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The mean lightness of the icon's drawn (opaque) pixels, 0 to 255.
int drawnLightness(const QSystemTrayIcon& icon) {
    const QImage image = icon.icon().pixmap(22, 22).toImage();
    long sum = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            sum += pixel.lightness();
            ++count;
        }
    }
    return count == 0 ? -1 : static_cast<int>(sum / count);
}

TEST(TrayIconTest, ShowsTheIconWithAboutAndQuitItems) {
    ui::testing::testApplication();
    platform::DesktopAppearanceSim appearance;
    int abouts = 0;
    int quits = 0;
    TrayIcon tray([&] { ++abouts; }, [&] { ++quits; }, appearance);

    ASSERT_NE(tray.iconForTest(), nullptr);
    EXPECT_FALSE(tray.iconForTest()->icon().isNull()) << "the symbols must be compiled in";
    EXPECT_FALSE(tray.iconForTest()->icon().pixmap(22, 22).isNull()) << "the symbol must render";

    ASSERT_NE(tray.aboutActionForTest(), nullptr);
    EXPECT_EQ(tray.aboutActionForTest()->text(), "About Korvane");
    tray.aboutActionForTest()->trigger();
    EXPECT_EQ(abouts, 0) << "the window opens once the menu has closed";
    QCoreApplication::processEvents();
    EXPECT_EQ(abouts, 1);

    ASSERT_NE(tray.quitActionForTest(), nullptr);
    EXPECT_EQ(tray.quitActionForTest()->text(), "Quit Korvane");
    tray.quitActionForTest()->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(abouts, 1);
}

// A light panel gets the dark glyph and a dark one the light glyph, also when the desktop
// switches its look while the program runs.
TEST(TrayIconTest, DrawsTheGlyphToStandOutOnThePanel) {
    ui::testing::testApplication();
    platform::DesktopAppearanceSim appearance({{"XFCE"}, "Adwaita", std::nullopt});
    TrayIcon tray([] {}, [] {}, appearance);
    EXPECT_EQ(tray.glyph(), TrayGlyph::dark);
    EXPECT_LT(drawnLightness(*tray.iconForTest()), 64);

    appearance.setHints({{"XFCE"}, "Adwaita-dark", std::nullopt});
    QApplication::setPalette(QPalette(Qt::darkGray));
    EXPECT_EQ(tray.glyph(), TrayGlyph::light);
    EXPECT_GT(drawnLightness(*tray.iconForTest()), 192);
    QApplication::setPalette(QPalette());
}

// The dictation shows in the icon: each activity draws a symbol of its own, in the panel's glyph
// colour, and going back to rest draws the resting symbol again.
TEST(TrayIconTest, TheIconFollowsTheDictation) {
    ui::testing::testApplication();
    platform::DesktopAppearanceSim appearance({{"XFCE"}, "Adwaita", std::nullopt});
    TrayIcon tray([] {}, [] {}, appearance);
    const auto picture = [&] { return tray.iconForTest()->icon().pixmap(22, 22).toImage(); };
    const QImage resting = picture();
    std::vector<QImage> drawn{resting};
    for (const TrayActivity activity : {TrayActivity::recording, TrayActivity::processing}) {
        tray.showActivity(activity);
        EXPECT_EQ(tray.activity(), activity);
        EXPECT_LT(drawnLightness(*tray.iconForTest()), 64) << "dark on the light panel";
        for (const QImage& other : drawn)
            EXPECT_NE(picture(), other) << traySymbolFor(activity);
        drawn.push_back(picture());
    }
    tray.showActivity(TrayActivity::idle);
    EXPECT_EQ(picture(), resting);
}

}  // namespace
}  // namespace korvane::app
