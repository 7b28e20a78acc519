// The recording selector's panels on a private X server: an area dragged out with the mouse and
// confirmed with Return reaches the selector's completion as the area in display points; Escape
// cancels, and the panels leave the screen either way. Closing gives the focus back to the window
// of another program that had it. With no compositor on the display, the panel shows the windows
// under it, dimmed, where X would show its translucent pixels black. The floating bar casts a soft
// shadow, blurred by 14 and 6 points down.

#include "app/windows/capture/screen_recording_selector_panels_qt.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QWindow>
#include <optional>
#include <vector>

#include "capture/recording/selector/overlay_screen_recording_selector.h"
#include "capture/recording/selector/screen_recording_selection.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::app {
namespace {

using platform::testing::processEventsUntil;

int shownPanels() {
    int count = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->flags().testFlag(Qt::BypassWindowManagerHint))
            ++count;
    return count;
}

bool panelHasFocus() {
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->flags().testFlag(Qt::BypassWindowManagerHint);
}

TEST(ScreenRecordingSelectorPanelsQtTest, AnAreaDraggedWithTheMouseAndConfirmedIsRecorded) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    platform::testing::X11TestInput input(qgetenv("DISPLAY").toStdString(),
                                          platform::testing::X11TestInput::Source::program);
    ASSERT_NE(input.display(), nullptr);

    platform::ScreensSim screens;
    screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
    platform::DesktopWindowsSim windows;
    korvane::testing::SettingsHarness settings;
    ScreenRecordingSelectorPanelsQt panels(screens, windows, settings.load());
    OverlayScreenRecordingSelector selector(panels);

    struct Case {
        const char* name;
        bool confirm;  // Return, else Escape
        std::optional<ScreenRecordingTarget> answer;
    };
    const Case cases[] = {
        {"Return", true,
         ScreenRecordingTarget{ScreenRecordingTarget::Area{0, {100, 80, 200, 160}}}},
        {"Escape", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        std::optional<ScreenRecordingTarget> answer;
        selector.begin(ScreenRecordingMode::area, [&](std::optional<ScreenRecordingTarget> t) {
            ++answers;
            answer = t;
        });
        ASSERT_TRUE(processEventsUntil([] { return shownPanels() == 1 && panelHasFocus(); }));

        input.moveTo(100, 80);
        processEventsUntil([] { return false; }, 100);
        input.button(1, true);
        for (int step = 1; step <= 4; ++step) {
            input.moveTo(100 + 50 * step, 80 + 40 * step);
            processEventsUntil([] { return false; }, 30);
        }
        input.button(1, false);
        ASSERT_TRUE(processEventsUntil([&] {
            return selector.selection() && selector.selection()->choice() &&
                   selector.selection()->choice()->rect.width == 200;
        }));
        input.tap(c.confirm ? XK_Return : XK_Escape);
        ASSERT_TRUE(processEventsUntil([&] { return answers == 1; }));
        EXPECT_EQ(answer, c.answer);
        EXPECT_FALSE(selector.isSelecting());
        EXPECT_TRUE(processEventsUntil([] { return shownPanels() == 0; }));
    }
}

TEST(ScreenRecordingSelectorPanelsQtTest, ClosingActivatesTheWindowThatHadTheFocus) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    const platform::ScreenRect frame{20, 20, 300, 200};
    const int own = static_cast<int>(QCoreApplication::applicationPid());
    struct Case {
        const char* name;
        std::optional<platform::FocusedWindow> focused;
        std::vector<std::uint32_t> activated;
    };
    const Case cases[] = {
        {"another program's window",
         platform::FocusedWindow{4242, false, frame, 0x500001},
         {0x500001}},
        {"the program's own window", platform::FocusedWindow{own, false, frame, 0x500002}, {}},
        {"no window had the focus", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScreensSim screens;
        screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
        platform::DesktopWindowsSim windows;
        windows.setOnScreenWindows(
            std::vector<platform::ListedWindow>{{4242, frame, 0x500001}, {own, frame, 0x500002}});
        windows.setFocusedWindow(c.focused);
        korvane::testing::SettingsHarness settings;
        ScreenRecordingSelectorPanelsQt panels(screens, windows, settings.load());
        OverlayScreenRecordingSelector selector(panels);
        int answers = 0;
        selector.begin(ScreenRecordingMode::area,
                       [&](std::optional<ScreenRecordingTarget>) { ++answers; });
        EXPECT_TRUE(windows.activated().empty()) << "nothing activated while open";
        selector.close();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(windows.activated(), c.activated);
        selector.close();
        EXPECT_EQ(windows.activated(), c.activated) << "given back once";
    }
}

// A window of another program: red all over.
class RedWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::red);
    }
};

// The red of the screen's pixel at (x, y), 0 to 255.
int redAt(int x, int y) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, x, y, 1, 1)
        .toImage()
        .pixelColor(0, 0)
        .red();
}

// A red window at (100, 100), shown, and an area selector over the whole display; `over` runs
// between the two, before the selector is made.
struct SelectorOverARedWindow {
    bool redShown() {
        red.setFlags(Qt::FramelessWindowHint);
        red.setGeometry(100, 100, 200, 150);
        red.show();
        return processEventsUntil([] { return redAt(200, 170) == 255; });
    }
    // Opens the selector; whether its panel shows the red dimmed (the overlay's 38 % black over
    // it), not the black of bare translucency, and then closes.
    bool dimsTheRed() {
        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        screens.setScreens(
            {{{0, 0, whole.width(), whole.height()}, {0, 0, whole.width(), whole.height()}}});
        panels.emplace(screens, windows, settings.load());
        selector.emplace(*panels);
        selector->begin(ScreenRecordingMode::area, [](std::optional<ScreenRecordingTarget>) {});
        EXPECT_TRUE(processEventsUntil([] { return shownPanels() == 1; }));
        const bool dimmed = processEventsUntil([] {
            const int shown = redAt(200, 170);
            return shown > 120 && shown < 200;
        });
        shownRed = redAt(200, 170);
        selector->close();
        EXPECT_TRUE(processEventsUntil([] { return shownPanels() == 0; }));
        return dimmed;
    }

    RedWindow red;
    platform::ScreensSim screens;
    platform::DesktopWindowsSim windows;
    korvane::testing::SettingsHarness settings;
    std::optional<ScreenRecordingSelectorPanelsQt> panels;
    std::optional<OverlayScreenRecordingSelector> selector;
    int shownRed = -1;
};

TEST(ScreenRecordingSelectorPanelsQtTest, WithoutACompositorThePanelShowsTheDisplayDimmed) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    SelectorOverARedWindow rig;
    ASSERT_TRUE(rig.redShown()) << "the red window did not show";
    EXPECT_TRUE(rig.dimsTheRed()) << "the panel showed red " << rig.shownRed;
}

// A window of the program: black all over, as the open island is.
class BlackWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    }
};

// The selector opens as the island folds away (the black window here). Until a window the island
// uncovered draws again, which the program's own windows do in this very event loop, X leaves the
// island's pixels on it: the still under the dimming is taken once they have drawn.
TEST(ScreenRecordingSelectorPanelsQtTest,
     WithoutACompositorTheStillShowsWhatTheFoldedIslandUncovered) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    SelectorOverARedWindow rig;
    ASSERT_TRUE(rig.redShown()) << "the red window did not show";
    BlackWindow island;
    island.setFlags(Qt::FramelessWindowHint);
    island.setGeometry(150, 120, 100, 100);
    island.show();
    ASSERT_TRUE(processEventsUntil([] { return redAt(200, 170) == 0; }))
        << "the black window did not cover the red one";
    island.hide();
    EXPECT_TRUE(rig.dimsTheRed()) << "the panel showed red " << rig.shownRed
                                  << " where the black window had stood";
}

// The bar over a 640 x 480 display with nothing chosen stands 90 above the display's bottom. Under
// the bar's middle, k points below it, its shadow (black at 40 %, a Gaussian of deviation 7, 6
// points down) covers 0.4 (1 - Phi((k - 6) / 7)) of the dimmed display: a hard slab would cover a
// flat share to 6 points and nothing below.
TEST(ScreenRecordingSelectorPanelsQtTest, TheBarCastsASoftShadowBelowIt) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    const SelectorDisplay display{0, {0, 0, 640, 480}};
    const ScreenRecordingSelection selection(false, {});
    const QImage picture =
        ScreenRecordingSelectorPanelsQt::picture(display, selection, {false, false, false});
    ASSERT_EQ(picture.size(), QSize(640, 480));
    const double barBottom = selectorBarFrame({100, 44}, std::nullopt, {640, 480}).maxY();
    const auto alphaAt = [&](double y) {
        return qAlpha(picture.pixel(320, static_cast<int>(y))) / 255.0;
    };
    // The display's dim alone, far below the bar.
    const double dim = alphaAt(470);
    // The share of what lies below that the shadow covers, k points under the bar.
    const auto shadow = [&](int k) { return (alphaAt(barBottom + k) - dim) / (1 - dim); };
    const struct {
        int k;
        double share;
    } rows[] = {{1, 0.305}, {6, 0.2}, {13, 0.063}, {20, 0.009}};
    for (const auto& row : rows)
        EXPECT_NEAR(shadow(row.k), row.share, 0.025) << row.k << " points below the bar";
    for (int k = 1; k < 24; ++k)
        EXPECT_GE(shadow(k), shadow(k + 1)) << "fading steadily, " << k << " points below";
}

}  // namespace
}  // namespace korvane::app
