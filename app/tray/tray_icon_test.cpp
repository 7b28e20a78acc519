#include "app/tray/tray_icon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>
#include <algorithm>
#include <cmath>

#include "platform/sim/display/desktop_appearance_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The mean lightness of the microphone's own pixels (fully opaque; its edge is translucent), 0 to
// 255.
int drawnLightness(const QSystemTrayIcon& icon) {
    const QImage image = icon.icon().pixmap(22, 22).toImage();
    long sum = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 252)
                continue;
            sum += pixel.lightness();
            ++count;
        }
    }
    return count == 0 ? -1 : static_cast<int>(sum / count);
}

// Relative luminance (WCAG) of an opaque colour.
double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// How many pixels of the icon, drawn at 22 pixels on a panel of `panel`, stand out from it by at
// least 3:1, the contrast asked of graphics that must be seen.
int pixelsStandingOutOn(const QSystemTrayIcon& icon, const QColor& panel) {
    QImage drawn(22, 22, QImage::Format_ARGB32);
    drawn.fill(panel);
    QPainter painter(&drawn);
    painter.drawPixmap(0, 0, icon.icon().pixmap(22, 22));
    painter.end();
    const double background = luminance(panel);
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const double pixel = luminance(drawn.pixelColor(x, y));
            const double ratio =
                (std::max(pixel, background) + 0.05) / (std::min(pixel, background) + 0.05);
            count += ratio >= 3 ? 1 : 0;
        }
    }
    return count;
}

TEST(TrayIconTest, ShowsTheIconWithTheAssistantSettingsAboutAndQuitItems) {
    ui::testing::testApplication();
    platform::DesktopAppearanceSim appearance;
    int toggles = 0;
    bool panelShown = false;
    int abouts = 0;
    int settings = 0;
    int quits = 0;
    TrayIcon tray(TrayMenuActions{.toggleAssistant = [&] { ++toggles; },
                                  .assistantShown = [&] { return panelShown; },
                                  .openSettings = [&] { ++settings; },
                                  .openAbout = [&] { ++abouts; },
                                  .quit = [&] { ++quits; }},
                  appearance);

    ASSERT_NE(tray.iconForTest(), nullptr);
    EXPECT_FALSE(tray.iconForTest()->icon().isNull()) << "the symbols must be compiled in";
    EXPECT_FALSE(tray.iconForTest()->icon().pixmap(22, 22).isNull()) << "the symbol must render";

    // The assistant's item says what it will do as the menu opens.
    QMenu& menu = *tray.iconForTest()->contextMenu();
    ASSERT_NE(tray.assistantActionForTest(), nullptr);
    emit menu.aboutToShow();
    EXPECT_EQ(tray.assistantActionForTest()->text(), "Show AI Assistant");
    tray.assistantActionForTest()->trigger();
    EXPECT_EQ(toggles, 0) << "the panel opens once the menu has closed";
    QCoreApplication::processEvents();
    EXPECT_EQ(toggles, 1);
    panelShown = true;
    emit menu.aboutToShow();
    EXPECT_EQ(tray.assistantActionForTest()->text(), "Hide AI Assistant");

    ASSERT_NE(tray.aboutActionForTest(), nullptr);
    EXPECT_EQ(tray.aboutActionForTest()->text(), "About Korvane");
    tray.aboutActionForTest()->trigger();
    EXPECT_EQ(abouts, 0) << "the window opens once the menu has closed";
    QCoreApplication::processEvents();
    EXPECT_EQ(abouts, 1);

    ASSERT_NE(tray.settingsActionForTest(), nullptr);
    EXPECT_EQ(tray.settingsActionForTest()->text(), "Settings\u2026");
    tray.settingsActionForTest()->trigger();
    EXPECT_EQ(settings, 0) << "the window opens once the menu has closed";
    QCoreApplication::processEvents();
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(abouts, 1);

    ASSERT_NE(tray.quitActionForTest(), nullptr);
    EXPECT_EQ(tray.quitActionForTest()->text(), "Quit Korvane");
    tray.quitActionForTest()->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(abouts, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(toggles, 1);

    // The entries in their order (tools/system/tray_menu/tray_menu_model.h), Quit last below a
    // separator.
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"Open Island", "Hide AI Assistant", "-", "Settings\u2026", "-",
                                    "About Korvane", "Welcome to Korvane\u2026",
                                    "Updates Come from the Package Manager", "-", "Quit Korvane"}));
}

// A light panel gets the dark glyph and a dark one the light glyph, also when the desktop
// switches its look while the program runs.
TEST(TrayIconTest, DrawsTheGlyphToStandOutOnThePanel) {
    ui::testing::testApplication();
    platform::DesktopAppearanceSim appearance({{"XFCE"}, "Adwaita", std::nullopt});
    TrayIcon tray(TrayMenuActions{.quit = [] {}}, appearance);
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
    TrayIcon tray(TrayMenuActions{.quit = [] {}}, appearance);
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

// Whichever glyph the hints chose, in every state of the dictation, it reads on light and dark
// panels alike: a tray that tells nothing of its panel (trayer's light one) still shows it. Each is
// edged in the other tone.
TEST(TrayIconTest, EitherGlyphReadsOnLightAndDarkPanels) {
    ui::testing::testApplication();
    const QColor panels[] = {QColor("#ffffff"), QColor("#ededed"), QColor("#d6d6d6"),
                             QColor("#3c3c3c"), QColor("#1e1e1e"), QColor("#000000")};
    const platform::PanelHints hints[] = {{{"XFCE"}, "Adwaita", std::nullopt},
                                          {{"XFCE"}, "Adwaita-dark", std::nullopt}};
    for (const platform::PanelHints& hint : hints) {
        platform::DesktopAppearanceSim appearance(hint);
        TrayIcon tray(TrayMenuActions{.quit = [] {}}, appearance);
        for (const TrayActivity activity :
             {TrayActivity::idle, TrayActivity::recording, TrayActivity::processing}) {
            tray.showActivity(activity);
            for (const QColor& panel : panels) {
                EXPECT_GE(pixelsStandingOutOn(*tray.iconForTest(), panel), 40)
                    << (tray.glyph() == TrayGlyph::dark ? "dark " : "light ")
                    << traySymbolFor(activity) << " on " << panel.name().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace korvane::app
