// The program's own root picture on a private X server of two monitors side by side: each
// monitor's picture is drawn into the root window's picture (read back from X here), the other
// monitor keeps its own, a fitted picture shows the fill around it, the pixmap before is freed,
// a new adapter (the program started again) reads what was drawn, and another program's picture
// since leaves the screens reporting none; a root the program never drew on, in a plain colour,
// reports that colour for each monitor, whatever windows stand over it.

#include "platform/linux/display/desktop_pictures_root.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <fstream>

#include "core/testing/temp_folder.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/private_display.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::platform {
namespace {

class DesktopPicturesRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        testing::coreApplication();
        outputs.displays = {
            {.id = 11,
             .name = "Left",
             .connector = "DP-1",
             .width = 640,
             .height = 480,
             .isInUse = true},
            {.id = 12,
             .name = "Right",
             .connector = "DP-2",
             .x = 640,
             .width = 640,
             .height = 480,
             .isInUse = true},
        };
        x = XOpenDisplay(xserver.name().c_str());
        ASSERT_NE(x, nullptr);
    }
    void TearDown() override {
        if (x)
            XCloseDisplay(x);
    }

    std::string picture(const char* name, int width, int height, QRgb colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const auto path = folder.path() / name;
        image.save(QString::fromStdString(path.string()), "png");
        return fileUrl(path);
    }

    Pixmap rootPixmap() {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Pixmap pixmap = None;
        if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_XROOTPMAP_ID", False), 0,
                               1, False, XA_PIXMAP, &type, &format, &count, &after,
                               &data) == Success &&
            data && count == 1)
            pixmap = static_cast<Pixmap>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pixmap;
    }

    // The colour at a point of a drawable, as 0xRRGGBB.
    unsigned long colourAt(Drawable drawable, int left, int top) {
        XImage* image = XGetImage(x, drawable, left, top, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0xdeadbeef;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return pixel;
    }

    static int ignoreErrors(Display*, XErrorEvent* error) {
        lastError = error->error_code;
        return 0;
    }
    static inline int lastError = 0;

    testing::PrivateDisplay xserver{"1280x480x24"};
    korvane::testing::TempFolder folder;
    DisplayOutputsSim outputs;
    PictureCodecQt codec;
    Display* x = nullptr;
};

TEST_F(DesktopPicturesRootTest, EachMonitorShowsItsOwnPictureOnTheRootWindow) {
    DesktopPicturesRoot pictures(outputs, codec, xserver.name());
    const std::string red = picture("red.png", 64, 48, 0xffff0000);
    const std::string blue = picture("blue.png", 64, 48, 0xff0000ff);
    ASSERT_TRUE(pictures.setPicture(11, red, {3, true, std::nullopt}));
    ASSERT_TRUE(pictures.setPicture(12, blue, {3, true, std::nullopt}));
    EXPECT_EQ(colourAt(rootPixmap(), 320, 240), 0xff0000u);
    EXPECT_EQ(colourAt(rootPixmap(), 960, 240), 0x0000ffu);
    EXPECT_EQ(colourAt(DefaultRootWindow(x), 960, 240), 0x0000ffu) << "the root's background";

    // A tall picture fitted into the left monitor leaves the fill colour beside it.
    const std::string green = picture("green.png", 100, 400, 0xff00ff00);
    const Pixmap before = rootPixmap();
    ASSERT_TRUE(pictures.setPicture(11, green, {3, false, DesktopPictureColor{1, 1, 0, 1}}));
    EXPECT_EQ(colourAt(rootPixmap(), 320, 240), 0x00ff00u);
    EXPECT_EQ(colourAt(rootPixmap(), 20, 240), 0xffff00u);
    EXPECT_EQ(colourAt(rootPixmap(), 960, 240), 0x0000ffu) << "the right monitor keeps its own";

    // The pixmap before is freed.
    XSync(x, False);
    const auto previous = XSetErrorHandler(&DesktopPicturesRootTest::ignoreErrors);
    lastError = 0;
    Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(x, before, &root, &left, &top, &width, &height, &border, &depth);
    XSync(x, False);
    XSetErrorHandler(previous);
    EXPECT_EQ(lastError, BadDrawable);

    // The program started again reads back what it drew.
    DesktopPicturesRoot again(outputs, codec, xserver.name());
    const auto screens = again.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].pictureUrl, green);
    EXPECT_EQ(screens[0].options,
              (DesktopPictureOptions{3, false, DesktopPictureColor{1, 1, 0, 1}}));
    EXPECT_EQ(screens[1].pictureUrl, blue);
}

TEST_F(DesktopPicturesRootTest, AnotherProgramsPictureSinceLeavesNothingReported) {
    DesktopPicturesRoot pictures(outputs, codec, xserver.name());
    ASSERT_TRUE(pictures.setPicture(11, picture("red.png", 8, 8, 0xffff0000), {}));
    const Pixmap theirs = XCreatePixmap(x, DefaultRootWindow(x), 1280, 480, 24);
    XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "_XROOTPMAP_ID", False), XA_PIXMAP, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&theirs), 1);
    XSync(x, False);
    for (const auto& screen : pictures.screens())
        EXPECT_EQ(screen.pictureUrl, std::nullopt);
    // Setting a picture again draws over theirs, and leaves their pixmap alone.
    ASSERT_TRUE(pictures.setPicture(12, picture("blue.png", 8, 8, 0xff0000ff), {}));
    EXPECT_EQ(pictures.screens()[0].pictureUrl, std::nullopt);
    EXPECT_EQ(colourAt(theirs, 0, 0), 0x000000u);
}

// A first start on a desktop whose root shows a plain colour: no picture to name, but the colour is
// what each display shows, and windows standing over the root (the island, a panel) change
// nothing. A root of two colours shows a picture the program cannot name: no fill either.
TEST_F(DesktopPicturesRootTest, APlainRootReportsItsColourAsEachMonitorsFill) {
    const Window root = DefaultRootWindow(x);
    XSetWindowBackground(x, root, 0x5a6270);
    XClearWindow(x, root);
    XSetWindowAttributes panel{};
    panel.override_redirect = True;
    panel.background_pixel = 0x000000;
    const Window island = XCreateWindow(x, root, 100, 0, 600, 200, 0, CopyFromParent, InputOutput,
                                        CopyFromParent, CWOverrideRedirect | CWBackPixel, &panel);
    XMapWindow(x, island);
    XSync(x, False);
    DesktopPicturesRoot pictures(outputs, codec, xserver.name());
    const DesktopPictureColor plain{
        .red = 0x5a / 255.0, .green = 0x62 / 255.0, .blue = 0x70 / 255.0, .alpha = 1};
    for (const DesktopPictureScreen& screen : pictures.screens()) {
        EXPECT_EQ(screen.pictureUrl, std::nullopt) << screen.name;
        EXPECT_EQ(screen.options.fillColor, plain) << screen.name << ": the desktop's colour";
    }

    // The right half of the right monitor in another colour: a picture, not a plain colour.
    GC gc = XCreateGC(x, root, 0, nullptr);
    XSetForeground(x, gc, 0xff0000);
    XFillRectangle(x, root, gc, 960, 0, 320, 480);
    XFreeGC(x, gc);
    XSync(x, False);
    const auto screens = pictures.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].options.fillColor, plain);
    EXPECT_EQ(screens[1].options.fillColor, std::nullopt);
    XDestroyWindow(x, island);
}

}  // namespace
}  // namespace korvane::platform
