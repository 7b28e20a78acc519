#include "tools/system/permission_status_board.h"

#include <gtest/gtest.h>

#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using platform::MicrophoneAuthorization;

TEST(PermissionStatusBoardTest, AReadReportsAChangeOnlyWhenAStatusDiffers) {
    platform::AudioDevicesSim audio;
    audio.authorization = MicrophoneAuthorization::notDetermined;
    platform::DefaultsDomainSim defaults{"test"};
    bool shortcutsLive = false;
    const AppPermissions permissions(AppPermissionEnvironment{
        .audio = audio,
        .defaults = defaults,
        .shortcutsLive = [&] { return shortcutsLive; },
    });
    PermissionStatusBoard board(permissions);
    EXPECT_TRUE(board.statuses().empty());
    EXPECT_TRUE(board.refresh()) << "the first read fills the board";
    EXPECT_EQ(board.statuses().size(), std::size(kAppPermissions));
    EXPECT_FALSE(board.refresh()) << "nothing changed";

    audio.authorization = MicrophoneAuthorization::authorized;
    EXPECT_TRUE(board.refresh());
    EXPECT_EQ(board.statuses().at(AppPermission::microphone), PermissionStatus::granted);
    shortcutsLive = true;
    EXPECT_TRUE(board.refresh());
    EXPECT_EQ(board.statuses().at(AppPermission::accessibility), PermissionStatus::granted);
    EXPECT_FALSE(board.refresh());
}

}  // namespace
}  // namespace korvane
