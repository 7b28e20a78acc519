#include "island/presentation/sharing/island_screen_sharing.h"

#include <algorithm>
#include <chrono>

#include "island/presentation/sharing/island_stand_in_ridud.h"

namespace korvane {
namespace {

using platform::WindowSharingType;

// The fold to the strip animates for 0.32 s; the shareable panel comes 0.05 s after it.
constexpr auto kRestoreDelay = std::chrono::milliseconds(370);

}  // namespace

IslandScreenSharing::IslandScreenSharing(Island island, Windows windows, Scheduler& mainQueue)
    : island_(std::move(island)), windows_(std::move(windows)), mainQueue_(mainQueue) {}

IslandScreenSharing::~IslandScreenSharing() {
    for (auto& window : standIns_)
        window.panel->orderOut();
}

void IslandScreenSharing::rebuildRidudWindows() {
    for (auto& window : standIns_)
        window.panel->orderOut();
    standIns_.clear();
    if (island_.isStarted()) {
        const IslandShapeStyle style = standInShapeStyle(island_.position(), island_.shape());
        const WindowSharingType sharing = standInSharingType();
        for (const IslandDisplay& display : standInRidudDisplays(island_.displays())) {
            // Fixed to its edge, the island takes no anchor.
            const IslandMetrics metrics = IslandMetrics::make(display, style, display.frame.midX(),
                                                              display.frame.maxY(), /*fixed=*/true);
            auto panel = windows_.makeStandIn(display, metrics);
            if (!panel)
                continue;
            panel->setSharingType(sharing);
            panel->setFrame(standInRidudFrame(metrics, windows_.standInSize(metrics)));
            standIns_.push_back({display.frame, std::move(panel)});
        }
    }
    updateRidudWindowVisibility();
}

void IslandScreenSharing::updateRidudWindowVisibility() {
    const std::optional<IslandDisplay> active = island_.activeDisplay();
    const bool shown = active && island_.inputs().presentation != IslandPresentation::hidden;
    for (auto& window : standIns_) {
        if (shown && window.displayFrame == active->frame)
            window.panel->orderOut();
        else if (!window.panel->isVisible())
            window.panel->orderFront();
    }
}

bool IslandScreenSharing::shouldHideFromScreenSharing() const {
    return korvane::shouldHideFromScreenSharing(island_.inputs());
}

bool IslandScreenSharing::holdsPrivateContent() const {
    return korvane::holdsPrivateContent(island_.inputs());
}

WindowSharingType IslandScreenSharing::standInSharingType() const {
    return shouldHideFromScreenSharing() ? WindowSharingType::none : WindowSharingType::readOnly;
}

bool IslandScreenSharing::anyStandInHidden() const {
    return std::ranges::any_of(standIns_, [](const IslandStandInRidudWindow& window) {
        return window.panel->sharingType() == WindowSharingType::none;
    });
}

void IslandScreenSharing::hideFromCapture() {
    ++sharingGeneration_;
    if (auto* panel = windows_.panel.window())
        panel->setSharingType(WindowSharingType::none);
    if (shouldHideFromScreenSharing()) {
        for (auto& window : standIns_)
            window.panel->setSharingType(WindowSharingType::none);
    }
}

void IslandScreenSharing::updateSharing() {
    if (holdsPrivateContent()) {
        hideFromCapture();
        return;
    }
    const int generation = ++sharingGeneration_;
    if (!shouldHideFromScreenSharing() && anyStandInHidden())
        rebuildRidudWindows();
    platform::IslandPanelWindow* panel = windows_.panel.window();
    if (!panel || panel->sharingType() != WindowSharingType::none)
        return;
    switch (island_.inputs().presentation) {
        case IslandPresentation::compact:
            pendingRestore_ = mainQueue_.after(kRestoreDelay, [this, generation] {
                if (generation == sharingGeneration_ &&
                    island_.inputs().presentation == IslandPresentation::compact &&
                    !holdsPrivateContent())
                    replacePanel();
            });
            return;
        case IslandPresentation::hidden:
            if (!panel->isVisible())
                windows_.panel.release();
            return;
        case IslandPresentation::peek:
        case IslandPresentation::expanded:
        case IslandPresentation::notice:
            // The panel stays out of sharing until the island folds.
            return;
    }
}

void IslandScreenSharing::hideFromScreenSharingChanged() {
    if (shouldHideFromScreenSharing()) {
        for (auto& window : standIns_)
            window.panel->setSharingType(WindowSharingType::none);
    } else if (anyStandInHidden()) {
        rebuildRidudWindows();
    }
    platform::IslandPanelWindow* panel = windows_.panel.window();
    if (!panel)
        return;
    if (holdsPrivateContent()) {
        panel->setSharingType(WindowSharingType::none);
    } else if (panel->sharingType() == WindowSharingType::none) {
        ++sharingGeneration_;
        if (panel->isVisible())
            replacePanel();
        else
            windows_.panel.release();
    }
}

void IslandScreenSharing::replacePanel() {
    if (!windows_.panel.window())
        return;
    windows_.panel.replace(holdsPrivateContent() ? WindowSharingType::none
                                                 : WindowSharingType::readOnly);
}

void IslandScreenSharing::islandTornDown() {
    platform::IslandPanelWindow* panel = windows_.panel.window();
    if (panel && panel->sharingType() == WindowSharingType::none && !holdsPrivateContent())
        windows_.panel.release();
}

std::vector<std::uint32_t> IslandScreenSharing::windowsToLeaveOut() const {
    std::vector<std::uint32_t> numbers;
    const auto add = [&](std::uint32_t number) {
        if (number > 0)
            numbers.push_back(number);
    };
    if (const auto* panel = windows_.panel.window())
        add(windows_.windowNumber(*panel));
    for (const auto& window : standIns_)
        add(windows_.windowNumber(*window.panel));
    if (windows_.remindersWindow)
        add(windows_.remindersWindow());
    return numbers;
}

std::vector<std::uint32_t> IslandScreenSharing::recordingWindowsToLeaveOut() const {
    std::vector<std::uint32_t> numbers = windowsToLeaveOut();
    if (const auto frame = windows_.recordingFrameWindow(); frame && *frame > 0)
        numbers.push_back(*frame);
    return numbers;
}

}  // namespace korvane
