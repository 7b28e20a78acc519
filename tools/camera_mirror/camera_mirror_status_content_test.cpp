#include "tools/camera_mirror/camera_mirror_status_content.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Layout = CameraMirrorStatusLayout;

TEST(CameraMirrorStatusContentTest, EveryStateSaysItsOwnThing) {
    EXPECT_EQ(cameraMirrorStatusContent(CameraMirrorState::off), CameraMirrorStatusContent{});
    EXPECT_EQ(cameraMirrorStatusContent(CameraMirrorState::starting), CameraMirrorStatusContent{});
    const CameraMirrorStatusContent paused = cameraMirrorStatusContent(CameraMirrorState::paused);
    EXPECT_EQ(paused.symbol, "pause.fill");
    EXPECT_EQ(paused.message, std::nullopt);
    EXPECT_EQ(cameraMirrorStatusContent(CameraMirrorState::noCamera).message,
              "No camera connected");
    const CameraMirrorStatusContent denied = cameraMirrorStatusContent(CameraMirrorState::denied);
    EXPECT_EQ(denied.message, "Korvane can't use the camera");
    // A refused camera leads on to the settings that say how to let it in.
    EXPECT_EQ(denied.buttonTitle, "Open Camera Settings\u2026");
    EXPECT_EQ(denied.action, CameraMirrorStatusContent::Action::openCameraSettings);
    const CameraMirrorStatusContent failed = cameraMirrorStatusContent(CameraMirrorState::failed);
    EXPECT_EQ(failed.buttonTitle, "Try Again");
    EXPECT_EQ(failed.action, CameraMirrorStatusContent::Action::retry);
}

TEST(CameraMirrorStatusContentTest, TheLayoutDropsTheTextButtonThenAllButTheSymbol) {
    const CameraMirrorStatusContent failed = cameraMirrorStatusContent(CameraMirrorState::failed);
    const CameraMirrorStatusContent noCamera =
        cameraMirrorStatusContent(CameraMirrorState::noCamera);
    const CameraMirrorStatusMeasures oneLine{1, 1, 15, 14};
    struct Case {
        const CameraMirrorStatusContent& content;
        double roomHeight;
        CameraMirrorStatusMeasures measures;
        Layout expected;
    };
    // Symbol 24, message 15 + 7: 46 used; the text button needs 7 + 14 + 10 more, the icon 35.
    const Case cases[] = {
        {failed, 140, oneLine, Layout::full},
        {failed, 77, oneLine, Layout::full},
        {failed, 76, oneLine, Layout::symbolOnly},
        {failed, 81, {1, 3, 15, 14}, Layout::iconButton},
        {failed, 81, {1, std::nullopt, 15, 14}, Layout::iconButton},
        {failed, 80, {1, std::nullopt, 15, 14}, Layout::symbolOnly},
        {failed, 80, {1, 1, 15, 14}, Layout::full},
        {failed, 80, {4, 1, 15, 14}, Layout::symbolOnly},
        {failed, 80, {std::nullopt, 1, 15, 14}, Layout::symbolOnly},
        {failed, 60, oneLine, Layout::symbolOnly},
        {noCamera, 46, oneLine, Layout::full},
        {noCamera, 45, oneLine, Layout::symbolOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cameraMirrorStatusLayout(c.content, c.roomHeight, c.measures), c.expected)
            << c.roomHeight;
}

}  // namespace
}  // namespace korvane
