// Xfce's desktop pictures as xfdesktop reads them from xfconf (a stand-in of xfconfd on a private
// bus): under the monitor's output name and the current EWMH workspace, or the single workspace
// xfdesktop shows in its single-workspace mode, with xfdesktop's image-style numbers and the fill
// as four reals.

#include "platform/linux/dbus/desktop_pictures_xfconf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QVariantList>

#include "core/testing/temp_folder.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/testing/bus/xfconf_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"
#include "platform/testing/x11/private_display.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

class DesktopPicturesXfconfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        ASSERT_TRUE(xfconf.ready()) << "the xfconf stand-in did not start";
        outputs.displays = {{.id = 11,
                             .name = "Left",
                             .connector = "eDP-1",
                             .width = 640,
                             .height = 480,
                             .isInUse = true}};
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(0xff808080);
        image.save(QString::fromStdString((folder.path() / "sea.png").string()), "png");
    }

    // The EWMH workspace the window manager shows now.
    void showWorkspace(unsigned long number) {
        Display* x = XOpenDisplay(xserver.name().c_str());
        XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_CURRENT_DESKTOP", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&number), 1);
        XCloseDisplay(x);
    }
    std::string sea() const { return fileUrl(folder.path() / "sea.png"); }

    testing::PrivateDisplay xserver;
    testing::PrivateSessionBus bus;
    const bool application = (testing::coreApplication(), true);
    testing::XfconfStandIn xfconf{bus.address()};
    korvane::testing::TempFolder folder;
    DisplayOutputsSim outputs;
    PictureCodecQt codec;
    DesktopPicturesXfconf pictures{outputs, codec, xserver.name(), bus.address()};
};

TEST_F(DesktopPicturesXfconfTest, APictureGoesToTheMonitorsCurrentWorkspaceAsXfdesktopReadsIt) {
    showWorkspace(2);
    ASSERT_TRUE(pictures.setPicture(11, sea(), {3, false, DesktopPictureColor{0, 0.5, 1, 1}}));
    const QString base = "/backdrop/screen0/monitoreDP-1/workspace2/";
    EXPECT_EQ(xfconf.get(base + "last-image")->toString().toStdString(),
              (folder.path() / "sea.png").string());
    EXPECT_EQ(xfconf.get(base + "image-style")->toInt(), 4);
    EXPECT_EQ(xfconf.get(base + "color-style")->toInt(), 0);
    EXPECT_TRUE(xfconf.get(base + "rgba1").has_value());
    EXPECT_FALSE(xfconf.get("/backdrop/screen0/monitoreDP-1/workspace0/last-image"));

    // Another workspace shows nothing set; in the single-workspace mode its one is shown.
    showWorkspace(0);
    EXPECT_EQ(pictures.screens()[0].pictureUrl, std::nullopt);
    ASSERT_TRUE(xfconf.set("/backdrop/single-workspace-mode", true));
    ASSERT_TRUE(xfconf.set("/backdrop/single-workspace-number", 2));
    EXPECT_EQ(pictures.screens()[0].pictureUrl, sea());
    const struct {
        int scaling;
        bool clipping;
        int style;
    } styles[] = {{3, true, 5}, {1, false, 3}, {2, false, 1}};
    for (const auto& c : styles) {
        ASSERT_TRUE(pictures.setPicture(11, sea(), {c.scaling, c.clipping, std::nullopt}));
        EXPECT_EQ(xfconf.get(base + "image-style")->toInt(), c.style);
    }
}

}  // namespace
}  // namespace korvane::platform
