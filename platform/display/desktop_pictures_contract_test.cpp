// The desktop pictures port's contract, over the sim and over each setter of this desktop: the
// program's own root picture on a private X server, GNOME's GSettings (a keyfile backend in a
// configuration folder of the test's own, so the user's desktop is never touched) and Xfce's
// xfconf (a stand-in of xfconfd on a private bus). Two monitors side by side, 11 and 12.

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/testing/temp_folder.h"
#include "platform/display/desktop_pictures.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/dbus/desktop_pictures_xfconf.h"
#include "platform/linux/display/desktop_pictures_gsettings.h"
#include "platform/linux/display/desktop_pictures_root.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/display/desktop_pictures_sim.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/testing/bus/xfconf_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/oversized_png.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace desktop_pictures_contract {

// Two monitors side by side on a screen of 1280 x 480, and a third that is dark.
std::vector<DisplayOutput> twoMonitors() {
    return {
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
        {.id = 13, .name = "Dark", .connector = "DP-3", .width = 640, .height = 480},
    };
}

// A PNG of one colour.
std::string pngPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes.toStdString();
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    static constexpr bool kOnePictureForAll = false;
    SimBackend() {
        pictures.screensShown = {{.number = 11, .name = "Left", .width = 640, .height = 480},
                                 {.number = 12, .name = "Right", .width = 640, .height = 480}};
    }
    DesktopPictures& port() { return pictures; }
    std::string picture(int width, int height) { return PictureCodecSim::picture({width, height}); }
    std::string hugePicture() { return PictureCodecSim::picture({30'000, 30'000}); }
    PictureCodecSim codec;
    DesktopPicturesSim pictures{&codec};
};

struct RootBackend {
    static constexpr const char* kName = "Root";
    static constexpr bool kOnePictureForAll = false;
    RootBackend() {
        testing::coreApplication();
        outputs.displays = twoMonitors();
    }
    std::string problem() const {
        return display.name().empty() ? "Xvfb could not be started" : "";
    }
    DesktopPictures& port() { return pictures; }
    std::string picture(int width, int height) { return pngPicture(width, height, 0xff3366cc); }
    std::string hugePicture() { return testing::oversizedPng(30'000, 30'000); }
    testing::PrivateDisplay display{"1280x480x24"};
    DisplayOutputsSim outputs;
    PictureCodecQt codec;
    DesktopPicturesRoot pictures{outputs, codec, display.name()};
};

// GSettings chooses its backend once per process: this suite runs in a process of its own.
struct GSettingsBackend {
    static constexpr const char* kName = "GSettings";
    static constexpr bool kOnePictureForAll = true;
    GSettingsBackend() {
        testing::coreApplication();
        static korvane::testing::TempFolder folder;
        ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
        ::setenv("GSETTINGS_BACKEND", "keyfile", 1);
        outputs.displays = twoMonitors();
    }
    std::string problem() const {
        return DesktopPicturesGSettings::available(DesktopPicturesGSettings::Desktop::gnome)
                   ? ""
                   : "GNOME's background schema is not installed";
    }
    DesktopPictures& port() { return pictures; }
    std::string picture(int width, int height) { return pngPicture(width, height, 0xff3366cc); }
    std::string hugePicture() { return testing::oversizedPng(30'000, 30'000); }
    // GNOME's dark style with a dark picture of its own, as another program sets them.
    void darkStyleShowing(const std::string& url) {
        GSettings* background = g_settings_new("org.gnome.desktop.background");
        g_settings_set_string(background, "picture-uri-dark", url.c_str());
        g_object_unref(background);
        GSettings* style = g_settings_new("org.gnome.desktop.interface");
        g_settings_set_string(style, "color-scheme", "prefer-dark");
        g_object_unref(style);
        g_settings_sync();
    }
    // A light and a dark picture that differ and a style of GNOME's own, as another program sets
    // them; and a key as it stands.
    void backgroundShowing(const std::string& light, const std::string& dark, const char* style) {
        GSettings* background = g_settings_new("org.gnome.desktop.background");
        g_settings_set_string(background, "picture-uri", light.c_str());
        g_settings_set_string(background, "picture-uri-dark", dark.c_str());
        g_settings_set_string(background, "picture-options", style);
        g_object_unref(background);
        g_settings_sync();
    }
    std::string backgroundKey(const char* key) {
        GSettings* background = g_settings_new("org.gnome.desktop.background");
        gchar* value = g_settings_get_string(background, key);
        std::string text = value ? value : "";
        g_free(value);
        g_object_unref(background);
        return text;
    }
    DisplayOutputsSim outputs;
    PictureCodecQt codec;
    DesktopPicturesGSettings pictures{DesktopPicturesGSettings::Desktop::gnome, outputs, codec};
};

struct XfconfBackend {
    static constexpr const char* kName = "Xfconf";
    static constexpr bool kOnePictureForAll = false;
    XfconfBackend() {
        testing::coreApplication();
        outputs.displays = twoMonitors();
    }
    std::string problem() const {
        if (display.name().empty() || bus.address().empty())
            return "Xvfb or the bus could not be started";
        return xfconf.ready() ? "" : "the xfconf stand-in did not start";
    }
    DesktopPictures& port() { return pictures; }
    std::string picture(int width, int height) { return pngPicture(width, height, 0xff3366cc); }
    std::string hugePicture() { return testing::oversizedPng(30'000, 30'000); }
    testing::PrivateDisplay display{"1280x480x24"};
    testing::PrivateSessionBus bus;
    testing::XfconfStandIn xfconf{bus.address()};
    DisplayOutputsSim outputs;
    PictureCodecQt codec;
    DesktopPicturesXfconf pictures{outputs, codec, display.name(), bus.address()};
};

template <class Backend>
class DesktopPicturesContractTest : public testing::PortContractTest<Backend> {
protected:
    std::string write(const char* name, const std::string& bytes) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return fileUrl(path);
    }
    std::optional<DesktopPictureScreen> screen(std::uint32_t number) {
        for (const auto& shown : this->port().screens()) {
            if (shown.number == number)
                return shown;
        }
        return std::nullopt;
    }
    korvane::testing::TempFolder folder;
};

using Backends = ::testing::Types<SimBackend, RootBackend, GSettingsBackend, XfconfBackend>;
TYPED_TEST_SUITE(DesktopPicturesContractTest, Backends, testing::BackendNames);

TYPED_TEST(DesktopPicturesContractTest, TheScreensAreTheLitMonitorsInOrder) {
    const auto screens = this->port().screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].number, 11u);
    EXPECT_EQ(screens[1].number, 12u);
    EXPECT_EQ(screens[1].name, "Right");
    EXPECT_EQ(screens[1].width, 640);
    EXPECT_EQ(screens[1].height, 480);
}

TYPED_TEST(DesktopPicturesContractTest, APictureShowsWithItsOptionsWhereItWasSet) {
    const std::string sea = this->write("Sea View.png", this->backend().picture(320, 200));
    const DesktopPictureOptions fit{3, false, DesktopPictureColor{0.2, 0.4, 0.6, 1}};
    ASSERT_TRUE(this->port().setPicture(12, sea, fit));
    const auto right = this->screen(12);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->pictureUrl, sea);
    EXPECT_EQ(right->options.scaling, 3);
    EXPECT_EQ(right->options.allowsClipping, false);
    ASSERT_TRUE(right->options.fillColor);
    EXPECT_NEAR(right->options.fillColor->red, 0.2, 1e-6);
    EXPECT_NEAR(right->options.fillColor->green, 0.4, 1e-6);
    EXPECT_NEAR(right->options.fillColor->blue, 0.6, 1e-6);
    EXPECT_EQ(this->screen(11)->pictureUrl,
              TypeParam::kOnePictureForAll ? std::optional(sea) : std::nullopt);

    struct Case {
        int scaling;
        bool clipping;
    };
    for (const Case c : {Case{3, true}, Case{1, false}, Case{2, false}}) {
        ASSERT_TRUE(this->port().setPicture(11, sea, {c.scaling, c.clipping, std::nullopt}));
        EXPECT_EQ(this->screen(11)->options.scaling, c.scaling);
        EXPECT_EQ(this->screen(11)->options.allowsClipping, c.clipping);
    }
    // In a dark style the dark style's picture is the one shown.
    if constexpr (requires { this->backend().darkStyleShowing(sea); }) {
        const std::string night = this->write("night.png", this->backend().picture(32, 32));
        this->backend().darkStyleShowing(night);
        EXPECT_EQ(this->screen(11)->pictureUrl, night);
    }
}

TYPED_TEST(DesktopPicturesContractTest, WhatTheDesktopKeptBehindAPictureComesBackAsItWas) {
    const std::string day = this->write("day.png", this->backend().picture(32, 32));
    const std::string night = this->write("night.png", this->backend().picture(24, 24));
    if constexpr (requires { this->backend().backgroundShowing(day, night, "wallpaper"); })
        this->backend().backgroundShowing(day, night, "wallpaper");
    else
        ASSERT_TRUE(this->port().setPicture(11, day, {3, true, std::nullopt}));
    const auto before = this->screen(11);
    ASSERT_TRUE(before);
    const std::string sea = this->write("sea.png", this->backend().picture(32, 32));
    ASSERT_TRUE(this->port().setPicture(11, sea, {3, true, std::nullopt}));
    if (!before->keys) {
        EXPECT_FALSE(this->port().restorePicture(11, {})) << "a desktop that keeps no keys";
        return;
    }
    ASSERT_TRUE(this->port().restorePicture(11, *before->keys));
    EXPECT_EQ(this->screen(11)->keys, before->keys);
    EXPECT_EQ(this->screen(11)->pictureUrl, before->pictureUrl);
    // Each picture back in its own key, and the tiling GNOME had, not a zoom.
    if constexpr (requires { this->backend().backgroundKey("picture-uri"); }) {
        EXPECT_EQ(this->backend().backgroundKey("picture-uri"), day);
        EXPECT_EQ(this->backend().backgroundKey("picture-uri-dark"), night);
        EXPECT_EQ(this->backend().backgroundKey("picture-options"), "wallpaper");
    }
    EXPECT_FALSE(this->port().restorePicture(13, *before->keys)) << "a dark monitor";
}

TYPED_TEST(DesktopPicturesContractTest, WhatIsNoRegularPictureIsRefusedBeforeAnythingIsWritten) {
    const std::string sea = this->write("sea.png", this->backend().picture(32, 32));
    ASSERT_TRUE(this->port().setPicture(11, sea, {3, true, std::nullopt}));
    const auto before = this->port().screens();
    const auto fifo = this->folder.path() / "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string refused[] = {
        this->write("words.png", "plain words"),
        this->write("huge.png", this->backend().hugePicture()),
        fileUrl(fifo),
        fileUrl(this->folder.path() / "missing.png"),
        fileUrl(this->folder.path()),
        "https://example.org/sea.png",
    };
    for (const std::string& url : refused)
        EXPECT_FALSE(this->port().setPicture(12, url, {3, true, std::nullopt})) << url;
    EXPECT_FALSE(this->port().setPicture(99, sea, {3, true, std::nullopt}));
    EXPECT_FALSE(this->port().setPicture(13, sea, {3, true, std::nullopt})) << "a dark monitor";
    EXPECT_EQ(this->port().screens(), before);
}

}  // namespace desktop_pictures_contract
}  // namespace korvane::platform
