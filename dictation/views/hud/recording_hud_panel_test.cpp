// The recording HUD's window on a private X server: it floats outside the window manager's
// hands, takes no focus, lets clicks through to the window below, and sits where it is put.

#include "dictation/views/hud/recording_hud_panel.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdlib>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/views/hud/recording_hud_view_model.h"
#include "platform/testing/gui_application.h"
#include "ui/pictures/symbol_image_provider.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace korvane {
namespace {

using platform::testing::processEventsUntil;

class RecordingHUDPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        panel = std::make_unique<RecordingHUDPanel>(*engine, mode, style, level, mainQueue);
    }
    void TearDown() override {
        panel.reset();
        engine.reset();
        if (display != nullptr)
            XCloseDisplay(display);
    }

    Window panelWindow() const { return static_cast<Window>(panel->window().winId()); }
    bool viewable(Window window) const {
        XWindowAttributes attributes{};
        XSync(display, False);
        return XGetWindowAttributes(display, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    // An application window under the panel that takes clicks and the focus.
    Window applicationWindow(int x, int y, int width, int height) {
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y,
                                                  static_cast<unsigned>(width),
                                                  static_cast<unsigned>(height), 0, 0, 0);
        XSelectInput(display, window, ButtonPressMask);
        XMapWindow(display, window);
        XSync(display, False);
        return window;
    }

    Display* display = nullptr;
    ManualScheduler mainQueue;
    Observable<RecordingHUDMode> mode{RecordingHUDMode::recording()};
    Observable<HUDStyle> style;
    Observable<float> level{0.3f};
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<RecordingHUDPanel> panel;
};

TEST_F(RecordingHUDPanelTest, FloatsUnmanagedWithoutFocusOrInputWhereItIsPut) {
    const Window below = applicationWindow(0, 0, 640, 480);
    XSetInputFocus(display, below, RevertToParent, CurrentTime);
    XSync(display, False);

    panel->moveTo({70, 300});
    panel->orderFront();
    ASSERT_TRUE(processEventsUntil([&] { return viewable(panelWindow()); }));

    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(display, panelWindow(), &attributes), 0);
    EXPECT_TRUE(attributes.override_redirect)
        << "outside the window manager: above every window, on every desktop, in no task bar";
    EXPECT_EQ(attributes.width, 500);
    EXPECT_EQ(attributes.height, 124);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, panelWindow(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    EXPECT_EQ(x, 70);
    EXPECT_EQ(y, 300);

    XWMHints* hints = XGetWMHints(display, panelWindow());
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE((hints->flags & InputHint) != 0 && !hints->input) << "asks for no keyboard focus";
    XFree(hints);

    int rectangles = -1;
    int ordering = 0;
    XRectangle* input =
        XShapeGetRectangles(display, panelWindow(), ShapeInput, &rectangles, &ordering);
    if (input != nullptr)
        XFree(input);
    EXPECT_EQ(rectangles, 0) << "an empty input region";

    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, below) << "showing the panel leaves the focus where it was";
}

TEST_F(RecordingHUDPanelTest, AClickOnThePanelReachesTheWindowBelow) {
    const Window below = applicationWindow(0, 0, 640, 480);
    panel->moveTo({70, 300});
    panel->orderFront();
    ASSERT_TRUE(processEventsUntil([&] { return viewable(panelWindow()); }));

    // A click in the middle of the panel.
    XTestFakeMotionEvent(display, -1, 320, 362, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    XEvent event{};
    bool pressed = false;
    processEventsUntil([&] {
        pressed = pressed || XCheckTypedWindowEvent(display, below, ButtonPress, &event) != 0;
        return pressed;
    });
    EXPECT_TRUE(pressed) << "the click went through the panel";
}

TEST_F(RecordingHUDPanelTest, OrderingOutHidesThePanelAndItComesBackWithItsView) {
    panel->orderFront();
    ASSERT_TRUE(processEventsUntil([&] { return viewable(panelWindow()); }));
    mode.set(RecordingHUDMode::message("No speech detected."));
    EXPECT_EQ(panel->viewModel().mode(), RecordingHUDViewModel::Mode::Message);

    panel->orderOut();
    EXPECT_TRUE(processEventsUntil([&] { return !viewable(panelWindow()); }));
    panel->orderFront();
    EXPECT_TRUE(processEventsUntil([&] { return viewable(panelWindow()); }));
    EXPECT_EQ(panel->viewModel().message(), QStringLiteral("No speech detected."));
}

}  // namespace
}  // namespace korvane
