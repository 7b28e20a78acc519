#pragma once

// Where the settings window opens: the frame saved under "KorvaneSettings" from an earlier run,
// kept on the screens as they are now, else 755 by 620 in the middle of the primary screen. The
// window is always 755 wide and at least 470 high; only its height is the user's. Pure functions,
// any thread.

#include <optional>
#include <vector>

#include "platform/files/plist_value.h"

namespace korvane {

struct SettingsWindowFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SettingsWindowFrame&) const = default;
};

inline constexpr const char* kSettingsWindowFrameKey = "KorvaneSettings";
inline constexpr int kSettingsWindowWidth = 755;
inline constexpr int kSettingsWindowHeight = 620;
inline constexpr int kSettingsWindowMinHeight = 470;

// The saved frame as [x, y, width, height]; anything else (another count, no whole numbers, no
// positive size) gives none.
std::optional<SettingsWindowFrame> settingsWindowFrameFromStored(
    const std::optional<platform::PlistValue>& stored);
platform::PlistValue storedSettingsWindowFrame(const SettingsWindowFrame& frame);

// The frame to open with, over the screens' work areas (the primary one first): the saved one
// moved inside the screen it overlaps most (the primary one when none), its height limited to
// that screen's and its width the window's; without a saved frame the default, centred. With no
// screens the saved frame or the default at the origin.
SettingsWindowFrame settingsWindowOpeningFrame(const std::optional<SettingsWindowFrame>& saved,
                                               const std::vector<SettingsWindowFrame>& screens);

}  // namespace korvane
