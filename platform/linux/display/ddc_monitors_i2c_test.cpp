#include "platform/linux/display/ddc_monitors_i2c.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

// The kernel's DRM connectors in sysfs: an HDMI monitor on i2c-4, a DisplayPort one on i2c-7,
// the laptop's panel without a DDC line, and connectors whose link names no bus.
class DdcConnectorTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        connector("card0-HDMI-A-1", "../../../i2c-4");
        connector("card1-DP-2", "../../../../devices/pci0000:00/i2c-7");
        connector("card0-eDP-1", std::nullopt);
        connector("card0-DP-3", "../../../evil");
        connector("card0-DP-4", "../../../i2c-4x");
        connector("card0-DVI-D-1", "/dev/i2c-2/../sda");
        std::filesystem::create_directories(drm() / "card0");  // the card itself
        std::filesystem::create_directories(devices.path());
    }

    std::filesystem::path drm() const { return tree.path() / "drm"; }

    void connector(const std::string& name, std::optional<std::string> ddc) {
        std::filesystem::create_directories(drm() / name);
        if (ddc)
            std::filesystem::create_symlink(*ddc, drm() / name / "ddc");
    }

    // Runs the main queue until `done` holds or the event deadline passed.
    bool waitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            mainQueue.runPending();
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    korvane::testing::TempFolder tree;
    korvane::testing::TempFolder devices;
    ManualScheduler mainQueue;
};

TEST_F(DdcConnectorTreeTest, AnOutputsBusIsTheOneItsConnectorsLinkNames) {
    const struct {
        const char* output;
        std::optional<std::string> bus;
    } cases[] = {
        {"HDMI-1", "i2c-4"},  // the display server's name of DRM's HDMI-A-1
        {"HDMI-A-1", "i2c-4"},   {"DP-2", "i2c-7"},
        {"eDP-1", std::nullopt},  // no ddc link
        {"DP-3", std::nullopt},   // a link to something that is no bus
        {"DP-4", std::nullopt},  {"DVI-D-1", std::nullopt},
        {"DP-9", std::nullopt},  // no such connector
        {"", std::nullopt},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(ddcBusOfConnector(drm(), testCase.output), testCase.bus) << testCase.output;
    EXPECT_EQ(ddcBusOfConnector(tree.path() / "missing", "HDMI-1"), std::nullopt);
}

TEST_F(DdcConnectorTreeTest, WithoutAUsableDeviceNodeNoLinkIsGiven) {
    // i2c-7 exists but is an ordinary file: it takes no monitor address.
    std::ofstream(devices.path() / "i2c-7") << "";
    DdcMonitorsI2c monitors(mainQueue, drm(), devices.path());
    const struct {
        const char* output;
        const char* why;
    } cases[] = {
        {"HDMI-1", "no /dev/i2c-4"},
        {"DP-2", "not an i2c device"},
        {"eDP-1", "no DDC line"},
    };
    for (const auto& testCase : cases) {
        bool answered = false;
        std::shared_ptr<DdcLink> link;
        monitors.open(7, testCase.output, [&](std::shared_ptr<DdcLink> given) {
            answered = true;
            link = std::move(given);
        });
        ASSERT_TRUE(waitUntil([&] { return answered; })) << testCase.why;
        EXPECT_EQ(link, nullptr) << testCase.why;
    }
}

}  // namespace
}  // namespace korvane::platform
