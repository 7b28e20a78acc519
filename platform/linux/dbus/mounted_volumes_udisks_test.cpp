#include "platform/linux/dbus/mounted_volumes_udisks.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/testing/bus/udisks_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

TEST(MountedVolumesUdisksTest, MountPointsDropTheirEndingNulAndEmptyOnes) {
    const QList<QByteArray> points{QByteArray("/media/ann/USB\0", 15), QByteArray("\0", 1),
                                   QByteArray("/mnt/plain")};
    EXPECT_EQ(udisksMountPoints(points),
              (std::vector<std::string>{"/media/ann/USB", "/mnt/plain"}));
}

class MountedVolumesUdisksBusTest : public ::testing::Test {
protected:
    MountedVolumesUdisksBusTest() { testing::coreApplication(); }

    // Watches `volumes` into `mounts` ("+path name capacity" / "-path").
    Subscription follow(MountedVolumesUdisks& volumes) {
        return volumes.watch(
            [this](const std::string& location, const MountedVolume& volume) {
                mounts.push_back("+" + location + " " + volume.localizedName.value_or("?") + " " +
                                 std::to_string(volume.capacity.value_or(-1)) + " " +
                                 (volume.isInternal.value_or(true) ? "internal" : "external") +
                                 (volume.isEjectable ? " ejectable" : "") + " " +
                                 volume.deviceProtocol.value_or("-"));
            },
            [this](const std::string& location) { mounts.push_back("-" + location); });
    }

    // Waits until a new client has listed what is mounted: it subscribes to the signals before
    // it asks, and the bus keeps the order, so a change made afterwards reaches it as a signal.
    static void letTheClientSettle(const testing::UdisksStandIn& udisks) {
        ASSERT_TRUE(testing::processEventsUntil([&] { return udisks.listings > 0; }))
            << "the client never listed the volumes";
    }

    testing::PrivateSessionBus bus;
    std::vector<std::string> mounts;
};

TEST_F(MountedVolumesUdisksBusTest, ReportsLaterMountsAndUnmountsWithWhatTheBlockAndDriveSay) {
    testing::UdisksStandIn udisks(bus.address());
    ASSERT_TRUE(udisks.ready());
    udisks.addBlock("sda1", "Internal", {{"HintSystem", true}, {"IdLabel", "root"}},
                    {{"ConnectionBus", ""}});
    udisks.setMountPoints("sda1", {"/"});
    MountedVolumesUdisks volumes(bus.address());
    auto watch = follow(volumes);
    letTheClientSettle(udisks);
    // A volume already mounted is neither a mount nor, later, a watched unmount of a new one.
    udisks.addBlock("sdb1", "Stick",
                    {{"HintSystem", false},
                     {"IdLabel", "PHOTOS"},
                     {"Size", QVariant::fromValue(qulonglong(8'000'000'000))}},
                    {{"Removable", true}, {"Ejectable", true}, {"ConnectionBus", "usb"}});
    udisks.addBlock("loop0", "",
                    {{"HintSystem", false}, {"Size", QVariant::fromValue(qulonglong(0))}});
    udisks.addBlock("sdc1", "Hidden", {{"HintSystem", false}, {"HintIgnore", true}},
                    {{"Removable", true}});
    udisks.setMountPoints("sdb1", {"/media/ann/PHOTOS"});
    udisks.setMountPoints("loop0", {"/media/ann/image"});
    udisks.setMountPoints("sdc1", {"/media/ann/hidden"});
    udisks.setMountPoints("sdb1", {});
    const std::vector<std::string> expected = {
        "+/media/ann/PHOTOS PHOTOS 8000000000 external ejectable USB",
        "+/media/ann/image ? -1 external Disk Image",
        "-/media/ann/PHOTOS",
    };
    ASSERT_TRUE(testing::processEventsUntil([&] { return mounts.size() >= expected.size(); }));
    EXPECT_EQ(mounts, expected);
}

TEST_F(MountedVolumesUdisksBusTest, EjectUnmountsThenEjectsTheDriveAndSaysWhyItFailed) {
    testing::UdisksStandIn udisks(bus.address());
    ASSERT_TRUE(udisks.ready());
    MountedVolumesUdisks volumes(bus.address());
    auto watch = follow(volumes);
    letTheClientSettle(udisks);
    udisks.addBlock("sdb1", "Stick", {{"HintSystem", false}},
                    {{"Removable", true}, {"Ejectable", true}});
    udisks.setMountPoints("sdb1", {"/media/ann/USB"});
    ASSERT_TRUE(testing::processEventsUntil([&] { return mounts.size() == 1; }));

    // Ejects block: they run on a thread of their own while the bus is served here.
    auto ejectAway = [&](const std::string& location) {
        auto outcome = std::async(
            std::launch::async, [&volumes, location] { return volumes.unmountAndEject(location); });
        EXPECT_TRUE(testing::processEventsUntil([&] {
            return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }));
        return outcome.get();
    };
    udisks.busy.insert("sdb1");
    EXPECT_EQ(ejectAway("/media/ann/USB"), std::optional<std::string>("Target is busy"));
    EXPECT_EQ(ejectAway("/media/ann/Elsewhere"),
              std::optional<std::string>("Nothing is mounted at /media/ann/Elsewhere"));
    udisks.busy.clear();
    EXPECT_EQ(ejectAway("/media/ann/USB"), std::nullopt);
    EXPECT_EQ(udisks.calls,
              (std::vector<std::string>{"Unmount sdb1", "Unmount sdb1", "Eject Stick"}));
    ASSERT_TRUE(testing::processEventsUntil([&] { return mounts.size() == 2; }));
    EXPECT_EQ(mounts.back(), "-/media/ann/USB");
}

}  // namespace
}  // namespace korvane::platform
