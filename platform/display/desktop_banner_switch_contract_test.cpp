// The desktop banner switch's contract, over the sim and over GNOME's GSettings: a keyfile
// backend in a configuration folder of the test's own, so that the user's desktop is never
// touched, and which another program reads as the desktop would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/display/desktop_banner_switch.h"
#include "platform/linux/display/desktop_banner_switch_gsettings.h"
#include "platform/sim/display/desktop_banner_switch_sim.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
namespace desktop_banner_switch_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    DesktopBannerSwitch& port() { return banners; }
    DesktopBannerSwitchSim banners;
};

// GSettings chooses its backend once per process: this suite runs in a process of its own.
struct GSettingsBackend {
    static constexpr const char* kName = "GSettings";
    GSettingsBackend() {
        // Made once for the process (GSettings keeps its backend) and removed as it ends.
        static const struct Folder {
            Folder() {
                char pattern[] = "/tmp/korvane-test.banners-XXXXXX";
                const char* made = ::mkdtemp(pattern);
                path = made ? made : "";
            }
            ~Folder() {
                std::error_code ignored;
                if (!path.empty())
                    std::filesystem::remove_all(path, ignored);
            }
            std::filesystem::path path;
        } made;
        const std::filesystem::path& folder = made.path;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::setenv("GSETTINGS_BACKEND", "keyfile", 1);
        keyfile = folder / "glib-2.0" / "settings" / "keyfile";
    }
    std::string problem() const {
        return banners.bannersShown() ? "" : "the notifications schema is not installed";
    }
    DesktopBannerSwitch& port() { return banners; }
    // What another program of the session reads.
    std::string stored() const {
        std::ifstream in(keyfile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path keyfile;
    DesktopBannerSwitchGSettings banners;
};

template <class Backend>
class DesktopBannerSwitchContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, GSettingsBackend>;
TYPED_TEST_SUITE(DesktopBannerSwitchContractTest, Backends, testing::BackendNames);

TYPED_TEST(DesktopBannerSwitchContractTest, BannersGoOffAndOnAgain) {
    ASSERT_TRUE(this->port().showBanners(true));
    EXPECT_EQ(this->port().bannersShown(), true);
    ASSERT_TRUE(this->port().showBanners(false));
    EXPECT_EQ(this->port().bannersShown(), false);
    if constexpr (requires { this->backend().stored(); }) {
        EXPECT_NE(this->backend().stored().find("show-banners=false"), std::string::npos)
            << this->backend().stored();
    }
    ASSERT_TRUE(this->port().showBanners(true));
    EXPECT_EQ(this->port().bannersShown(), true);
}

TEST(DesktopBannerSwitchSimTest, WithoutASwitchNothingIsAvailable) {
    DesktopBannerSwitchSim absent(false);
    EXPECT_EQ(absent.bannersShown(), std::nullopt);
    EXPECT_FALSE(absent.showBanners(false));
}

}  // namespace desktop_banner_switch_contract
}  // namespace korvane::platform
