// The island panel's window without and with a compositing manager, on a private X server managed
// by openbox, read back as X holds it (its bounding shape) and as the screen shows it (the root
// window's pixels): without a compositor the window is clipped to the shape its view draws, so the
// window below shows around it instead of a black block; with one (xcompmgr) the window stays
// whole and translucent; and the window follows a compositor starting and stopping. A view that
// grows its shape in the frame that draws it shows what the shape uncovers drawn by that frame,
// with no second drawing for X's expose of it. A small window that a view makes itself (a
// tooltip's) is clipped the same way by the clipping attached to it.

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QSurfaceFormat>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/linux/windows/drawn_shape_clip_x11.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/testing/child_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/windows/window_drawn_shape.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace korvane::platform {
namespace {

constexpr unsigned long kRed = 0xFF0000;

struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.x << "," << box.y << " " << box.width << "x" << box.height;
}

class IslandPanelWindowShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        windowManager.emplace(testing::processDisplay().name());
        ASSERT_TRUE(windowManager->ready()) << "openbox did not start";
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // An application's window under the whole panel, filled with red.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = kRed;
        below = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0,
                              CopyFromParent, InputOutput, CopyFromParent,
                              CWOverrideRedirect | CWBackPixel, &attributes);
        XMapWindow(display, below);
        XSync(display, False);
    }
    void TearDown() override {
        compositor = {};
        if (display)
            XCloseDisplay(display);
    }

    void startCompositor() {
        compositor = testing::ChildProcess({"xcompmgr"});
        ASSERT_GT(compositor.pid(), 0);
        ASSERT_TRUE(testing::processEventsUntil([&] { return compositorRuns(); }))
            << "xcompmgr did not take the screen";
    }
    void stopCompositor() {
        compositor = {};
        ASSERT_TRUE(testing::processEventsUntil([&] { return !compositorRuns(); }));
    }
    bool compositorRuns() {
        return XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != 0;
    }

    std::vector<Box> boundingShape(Window window) {
        int count = 0;
        int ordering = 0;
        XRectangle* rectangles =
            XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i)
            boxes.push_back(
                {rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height});
        if (rectangles)
            XFree(rectangles);
        return boxes;
    }

    // The screen's pixel at (x, y), as 0xRRGGBB.
    unsigned long screenPixel(int x, int y) {
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0x123456;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    bool shows(int x, int y, unsigned long colour) {
        return testing::processEventsUntil([&] { return screenPixel(x, y) == colour; });
    }

    std::optional<testing::OpenboxWindowManager> windowManager;
    testing::ChildProcess compositor;
    Display* display = nullptr;
    Window below = 0;
};

// The panel spans desktop pixels 100-300 across and 40-100 down; its view draws on the middle
// 80 pixels, 160-240, and draws nothing (transparent pixels) elsewhere.
const QRegion kMiddle(60, 0, 80, 60);

TEST_F(IslandPanelWindowShapeTest, WithoutACompositorClipsTheWindowToItsDrawnShapeAsItChanges) {
    ASSERT_FALSE(compositorRuns());
    IslandPanelWindowQt panel({100, 380, 200, 60}, [](QQuickWindow& window) {
        window.setProperty(kWindowDrawnShapeProperty, QVariant::fromValue(kMiddle));
    });
    panel.orderFront();
    const Window window = panel.windowId();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !boundingShape(window).empty(); }));

    EXPECT_EQ(boundingShape(window), (std::vector<Box>{{60, 0, 80, 60}}));
    // Beside the drawn shape the window below shows; the window's own, unblended, pixels only
    // within it.
    EXPECT_TRUE(shows(130, 70, kRed)) << std::hex << screenPixel(130, 70);
    EXPECT_TRUE(shows(280, 95, kRed)) << std::hex << screenPixel(280, 95);
    EXPECT_TRUE(shows(200, 70, 0x000000)) << std::hex << screenPixel(200, 70);

    // The view's shape moves (the island opens): the window follows.
    const QRegion opened = QRegion(0, 0, 200, 30) + QRegion(20, 30, 160, 30);
    panel.windowForTest().setProperty(kWindowDrawnShapeProperty, QVariant::fromValue(opened));
    EXPECT_TRUE(testing::processEventsUntil([&] {
        return boundingShape(window) == std::vector<Box>{{0, 0, 200, 30}, {20, 30, 160, 30}};
    })) << ::testing::PrintToString(boundingShape(window));
    EXPECT_TRUE(shows(110, 90, kRed)) << std::hex << screenPixel(110, 90);
    EXPECT_TRUE(shows(110, 50, 0x000000)) << std::hex << screenPixel(110, 50);
}

TEST_F(IslandPanelWindowShapeTest, WithACompositorStaysWholeAndFollowsOneStartingAndStopping) {
    startCompositor();
    IslandPanelWindowQt panel({100, 380, 200, 60}, [](QQuickWindow& window) {
        window.setProperty(kWindowDrawnShapeProperty, QVariant::fromValue(kMiddle));
    });
    panel.orderFront();
    const Window window = panel.windowId();
    const std::vector<Box> whole{{0, 0, 200, 60}};
    ASSERT_TRUE(testing::processEventsUntil([&] { return !boundingShape(window).empty(); }));
    testing::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(boundingShape(window), whole);
    // The compositor blends the transparent pixels: the window below shows through all of them.
    EXPECT_TRUE(shows(130, 70, kRed)) << std::hex << screenPixel(130, 70);
    EXPECT_TRUE(shows(200, 70, kRed)) << std::hex << screenPixel(200, 70);

    stopCompositor();
    EXPECT_TRUE(testing::processEventsUntil([&] {
        return boundingShape(window) == std::vector<Box>{{60, 0, 80, 60}};
    })) << ::testing::PrintToString(boundingShape(window));
    EXPECT_TRUE(shows(130, 70, kRed)) << std::hex << screenPixel(130, 70);

    startCompositor();
    EXPECT_TRUE(testing::processEventsUntil([&] { return boundingShape(window) == whole; }))
        << ::testing::PrintToString(boundingShape(window));
}

using ViewWindowShapeTest = IslandPanelWindowShapeTest;

// The window's outline is kept on it before Qt makes its native window, as a view's is: the
// window is clipped from its first showing, whole once a compositor runs, clipped once it stops.
TEST_F(ViewWindowShapeTest, AViewsOwnWindowIsClippedToItsOutlineWhileNoCompositorRuns) {
    ASSERT_FALSE(compositorRuns());
    QQuickWindow tip;
    tip.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QSurfaceFormat format = tip.format();
    format.setAlphaBufferSize(8);
    tip.setFormat(format);
    tip.setColor(Qt::transparent);
    tip.setGeometry(100, 40, 200, 60);
    tip.setProperty(kWindowDrawnShapeProperty, QVariant::fromValue(kMiddle));
    DrawnShapeClipX11::attach(tip);
    tip.show();
    const auto window = static_cast<Window>(tip.winId());
    const std::vector<Box> middle{{60, 0, 80, 60}};
    EXPECT_TRUE(testing::processEventsUntil([&] { return boundingShape(window) == middle; }))
        << ::testing::PrintToString(boundingShape(window));
    EXPECT_TRUE(shows(130, 70, kRed)) << std::hex << screenPixel(130, 70);

    startCompositor();
    const std::vector<Box> whole{{0, 0, 200, 60}};
    EXPECT_TRUE(testing::processEventsUntil([&] { return boundingShape(window) == whole; }))
        << ::testing::PrintToString(boundingShape(window));
    stopCompositor();
    EXPECT_TRUE(testing::processEventsUntil([&] { return boundingShape(window) == middle; }))
        << ::testing::PrintToString(boundingShape(window));
}

// Sees the PropertyNotify of `atom` on `window` come in on Qt's connection: X sends events in
// order, so every event X made before it has reached Qt's filters by then.
class PropertyNotifySeen final : public QAbstractNativeEventFilter {
public:
    PropertyNotifySeen(std::uint32_t window, std::uint32_t atom) : window_(window), atom_(atom) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        struct {
            std::uint8_t responseType, pad;
            std::uint16_t sequence;
            std::uint32_t window, atom;
        } event{};
        if (eventType == "xcb_generic_event_t") {
            std::memcpy(&event, message, sizeof(event));
            seen = seen || ((event.responseType & 0x7f) == PropertyNotify &&
                            event.window == window_ && event.atom == atom_);
        }
        return false;
    }
    bool seen = false;

private:
    std::uint32_t window_, atom_;
};

// Returns once Qt has handled every event X sent it before now: X sends events in order, so a
// property changed on `window` comes back last.
void handleEverythingXSent(unsigned long window) {
    Display* qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const Atom mark = XInternAtom(qt, "KORVANE_TEST_MARK", False);
    PropertyNotifySeen marked(static_cast<std::uint32_t>(window), static_cast<std::uint32_t>(mark));
    qGuiApp->installNativeEventFilter(&marked);
    const unsigned char one = 1;
    XChangeProperty(qt, window, mark, XA_CARDINAL, 8, PropModeReplace, &one, 1);
    XFlush(qt);
    EXPECT_TRUE(testing::processEventsUntil([&] { return marked.seen; }));
    QCoreApplication::processEvents();
    qGuiApp->removeNativeEventFilter(&marked);
}

TEST_F(IslandPanelWindowShapeTest, AShapeGrownInTheFrameThatDrawsItIsDrawnOnce) {
    ASSERT_FALSE(compositorRuns());
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { color: '#00ff00' }", QUrl());
    std::unique_ptr<QQuickItem> drawn;
    // The view draws a green rectangle and keeps it as its shape, set as each frame is drawn.
    std::optional<QRegion> nextShape = kMiddle;
    IslandPanelWindowQt panel({100, 380, 200, 60}, [&](QQuickWindow& window) {
        drawn.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(drawn, nullptr) << component.errorString().toStdString();
        drawn->setParentItem(window.contentItem());
        drawn->setPosition({60, 0});
        drawn->setSize({80, 60});
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [&] {
                if (!nextShape)
                    return;
                window.setProperty(kWindowDrawnShapeDrawnInFrameProperty, true);
                window.setProperty(kWindowDrawnShapeProperty, QVariant::fromValue(*nextShape));
                nextShape.reset();
            },
            Qt::DirectConnection);
    });
    QQuickWindow& window = panel.windowForTest();
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    panel.orderFront();
    ASSERT_TRUE(shows(200, 70, 0x00FF00)) << std::hex << screenPixel(200, 70);
    EXPECT_TRUE(shows(130, 70, kRed)) << std::hex << screenPixel(130, 70);

    // The rectangle grows to the whole window, and the shape with it, in one frame.
    struct ExposeCount : QObject {
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
// Xlib's Expose stands for X's event number.
#pragma push_macro("Expose")
#undef Expose
            count += event->type() == QEvent::Expose ? 1 : 0;
#pragma pop_macro("Expose")
            return QObject::eventFilter(watched, event);
        }
    } exposes;
    // Showing the window made events of its own (Qt draws on the map, and X's expose of it may
    // still be on its way): they are handled before counting starts.
    handleEverythingXSent(panel.windowId());
    window.installEventFilter(&exposes);
    frames = 0;
    nextShape = QRegion(0, 0, 200, 60);
    drawn->setPosition({0, 0});
    drawn->setSize({200, 60});
    EXPECT_TRUE(shows(110, 70, 0x00FF00)) << std::hex << screenPixel(110, 70);
    EXPECT_TRUE(shows(290, 95, 0x00FF00)) << std::hex << screenPixel(290, 95);

    // Once every event X made for the change has come, the window has drawn that one frame only.
    handleEverythingXSent(panel.windowId());
    window.removeEventFilter(&exposes);
    EXPECT_EQ(exposes.count, 0);
    EXPECT_EQ(frames, 1);
}

// A window whose view keeps no shape (a panel of the program's that draws its whole window) is
// never clipped.
TEST_F(IslandPanelWindowShapeTest, WithoutADrawnShapeStaysWhole) {
    IslandPanelWindowQt panel({100, 380, 200, 60}, nullptr);
    panel.orderFront();
    const Window window = panel.windowId();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !boundingShape(window).empty(); }));
    testing::processEventsUntil([] { return false; }, 200);
    EXPECT_EQ(boundingShape(window), (std::vector<Box>{{0, 0, 200, 60}}));
}

}  // namespace
}  // namespace korvane::platform
