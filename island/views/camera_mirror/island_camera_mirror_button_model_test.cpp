#include "island/views/camera_mirror/island_camera_mirror_button_model.h"

#include <gtest/gtest.h>

#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "tools/camera_mirror/testing/camera_mirror_controller_sim.h"

namespace korvane {
namespace {

TEST(IslandCameraMirrorButtonModelTest, AClickPressesTheToolAndTheLookFollowsTheMirror) {
    testing::CameraMirrorControllerSim mirror;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandCameraMirrorButtonModel button(mirror, actions);
    int changes = 0;
    QObject::connect(&button, &IslandCameraMirrorButtonModel::showingChanged, [&] { ++changes; });
    EXPECT_FALSE(button.showing());
    EXPECT_EQ(button.symbol(), "web.camera");
    EXPECT_EQ(button.help(), "Show Camera Mirror");
    EXPECT_EQ(button.accessibilityValue(), "Off");

    button.clicked();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"press cameraMirror"});
    mirror.show(std::nullopt, {720, 868});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(button.showing());
    EXPECT_EQ(button.symbol(), "web.camera.fill");
    EXPECT_EQ(button.help(), "Hide Camera Mirror");
    EXPECT_EQ(button.accessibilityValue(), "On");
}

}  // namespace
}  // namespace korvane
