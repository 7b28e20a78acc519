#include "app/settings_window/settings_window_frame.h"

#include <algorithm>
#include <cstdint>

namespace korvane {
namespace {

long long settingsFrameOverlap(const SettingsWindowFrame& a, const SettingsWindowFrame& b) {
    const long long width =
        std::min<long long>(a.x + a.width, b.x + b.width) - std::max<long long>(a.x, b.x);
    const long long height =
        std::min<long long>(a.y + a.height, b.y + b.height) - std::max<long long>(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

std::optional<SettingsWindowFrame> settingsWindowFrameFromStored(
    const std::optional<platform::PlistValue>& stored) {
    const auto* numbers = stored ? stored->as<platform::PlistArray>() : nullptr;
    if (!numbers || numbers->size() != 4)
        return std::nullopt;
    int parts[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* number = (*numbers)[i].as<std::int64_t>();
        // Far off any screen is as good as unsaved; the limit keeps the sums below in range.
        constexpr std::int64_t kLimit = 1 << 20;
        if (!number || *number < -kLimit || *number > kLimit)
            return std::nullopt;
        parts[i] = static_cast<int>(*number);
    }
    if (parts[2] <= 0 || parts[3] <= 0)
        return std::nullopt;
    return SettingsWindowFrame{parts[0], parts[1], parts[2], parts[3]};
}

platform::PlistValue storedSettingsWindowFrame(const SettingsWindowFrame& frame) {
    return platform::PlistArray{frame.x, frame.y, frame.width, frame.height};
}

SettingsWindowFrame settingsWindowOpeningFrame(const std::optional<SettingsWindowFrame>& saved,
                                               const std::vector<SettingsWindowFrame>& screens) {
    if (screens.empty()) {
        SettingsWindowFrame frame = saved.value_or(SettingsWindowFrame{});
        frame.width = kSettingsWindowWidth;
        frame.height =
            saved ? std::max(saved->height, kSettingsWindowMinHeight) : kSettingsWindowHeight;
        return frame;
    }
    if (!saved) {
        const SettingsWindowFrame& screen = screens.front();
        const int height = std::clamp(kSettingsWindowHeight, kSettingsWindowMinHeight,
                                      std::max(screen.height, kSettingsWindowMinHeight));
        return {screen.x + (screen.width - kSettingsWindowWidth) / 2,
                screen.y + (screen.height - height) / 2, kSettingsWindowWidth, height};
    }
    const SettingsWindowFrame* home = &screens.front();
    long long best = 0;
    for (const SettingsWindowFrame& screen : screens) {
        if (const long long shared = settingsFrameOverlap(*saved, screen); shared > best) {
            best = shared;
            home = &screen;
        }
    }
    SettingsWindowFrame frame = *saved;
    frame.width = kSettingsWindowWidth;
    frame.height = std::clamp(saved->height, kSettingsWindowMinHeight,
                              std::max(home->height, kSettingsWindowMinHeight));
    // Inside the screen; a screen narrower than the window keeps its left edge.
    frame.x = std::max(home->x, std::min(frame.x, home->x + home->width - frame.width));
    frame.y = std::max(home->y, std::min(frame.y, home->y + home->height - frame.height));
    return frame;
}

}  // namespace korvane
