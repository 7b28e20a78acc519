#include "capture/recording/screen_recording_target_detail.h"

#include <algorithm>

#include "platform/display/screens.h"
#include "platform/windows/desktop_windows.h"

namespace korvane {

namespace {

std::optional<std::string> unlessEmpty(std::string text) {
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> screenRecordingTargetDetail(const ScreenRecordingTarget& target,
                                                       platform::Screens& screens,
                                                       platform::DesktopWindows& windows) {
    if (const auto* window = std::get_if<ScreenRecordingTarget::Window>(&target.value)) {
        const auto listed = windows.onScreenWindows();
        if (!listed)
            return std::nullopt;
        const auto found = std::ranges::find(*listed, window->id, &platform::ListedWindow::id);
        if (found == listed->end())
            return std::nullopt;
        return unlessEmpty(found->ownerName);
    }
    if (const auto* screen = std::get_if<ScreenRecordingTarget::Screen>(&target.value)) {
        const std::vector<platform::Screen> all = screens.screens();
        if (screen->display >= all.size())
            return std::nullopt;
        return unlessEmpty(all[screen->display].name);
    }
    return std::nullopt;
}

}  // namespace korvane
