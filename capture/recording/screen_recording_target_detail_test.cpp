#include "capture/recording/screen_recording_target_detail.h"

#include <gtest/gtest.h>

#include "platform/sim/display/screens_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"

namespace korvane {
namespace {

using platform::ListedWindow;
using platform::Screen;

TEST(ScreenRecordingTargetDetail, NamesTheWindowsApplicationAndTheScreenOrNothing) {
    platform::ScreensSim screens;
    screens.setScreens(
        {Screen{.frame = {0, 0, 1920, 1080},
                .visibleFrame = {0, 0, 1920, 1050},
                .name = "DELL U2720Q"},
         Screen{.frame = {1920, 0, 1280, 800}, .visibleFrame = {1920, 0, 1280, 800}}});
    platform::DesktopWindowsSim windows;
    windows.setOnScreenWindows(std::vector<ListedWindow>{
        {.ownerProcessId = 7, .bounds = {10, 10, 400, 300}, .id = 41, .ownerName = "XTerm"},
        {.ownerProcessId = 8, .bounds = {20, 20, 400, 300}, .id = 42}});

    const struct {
        const char* name;
        ScreenRecordingTarget target;
        std::optional<std::string> detail;
    } cases[] = {
        {"a listed window with an owner", {ScreenRecordingTarget::Window{41}}, "XTerm"},
        {"a window that says no owner", {ScreenRecordingTarget::Window{42}}, std::nullopt},
        {"a window no longer listed", {ScreenRecordingTarget::Window{99}}, std::nullopt},
        {"a named screen", {ScreenRecordingTarget::Screen{0}}, "DELL U2720Q"},
        {"a screen without a name", {ScreenRecordingTarget::Screen{1}}, std::nullopt},
        {"a screen that is gone", {ScreenRecordingTarget::Screen{2}}, std::nullopt},
        {"an area", {ScreenRecordingTarget::Area{0, Rect{0, 0, 100, 50}}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenRecordingTargetDetail(c.target, screens, windows), c.detail) << c.name;

    // Without a window manager there is no list of windows.
    windows.setOnScreenWindows(std::nullopt);
    EXPECT_EQ(screenRecordingTargetDetail({ScreenRecordingTarget::Window{41}}, screens, windows),
              std::nullopt);
}

}  // namespace
}  // namespace korvane
