#include "island/lock_screen/island_lock_screen_layout.h"

#include <algorithm>
#include <cmath>

#include "island/layout/arrangement/island_home_layout.h"

namespace korvane {
namespace {

constexpr double kLockScreenMargin = 24;
constexpr double kLockScreenWidestContent = 784;
constexpr double kLockScreenWidestLessMargins = 820;  // the content's 784 and its 36 of inset
constexpr double kLockScreenColumnStep = 126;         // a 118-point column and its 8-point gap
constexpr double kLockScreenGap = 8;
constexpr double kLockScreenRowHeight = 128;
constexpr double kLockScreenRowPitch = 136;
constexpr double kLockScreenTopShare = 0.27;
constexpr double kLockScreenBelowContent = 190;

// Rounds halves away from zero, as every rounding of the lock-screen layout.
double lockScreenRounded(double value) {
    return std::round(value);
}

double lockScreenContentWidth(double screenWidth) {
    return std::min(screenWidth - 48, kLockScreenWidestLessMargins) - 36;
}

int lockScreenColumns(double width) {
    const double columns = std::floor((width + kLockScreenGap) / kLockScreenColumnStep);
    // NaN and huge widths clamp before the conversion.
    if (!(columns >= 4))
        return 4;
    return static_cast<int>(std::min(columns, 1000.0));
}

}  // namespace

int lockScreenRowCount(std::span<const IslandWidgetSize> sizes, double screenWidth,
                       double screenHeight) {
    const int columns = lockScreenColumns(lockScreenContentWidth(screenWidth));
    const int needed =
        std::max(1, IslandHomeLayout::rowCount(IslandHomeLayout::placements(sizes, columns)));
    const double room = screenHeight - kLockScreenBelowContent -
                        lockScreenRounded(screenHeight * kLockScreenTopShare);
    const int fit = room >= 400 ? 3 : room >= 264 ? 2 : 1;
    return std::min(needed, fit);
}

Rect lockScreenPanelFrame(int rows, const Rect& screen) {
    const double width = screen.width - 48 < kLockScreenWidestLessMargins
                             ? screen.width - 48 - 36
                             : kLockScreenWidestContent;
    const double height = rows > 0 ? rows * kLockScreenRowHeight + (rows - 1) * kLockScreenGap : 0;
    return Rect{lockScreenRounded(screen.midX() - width / 2) - kLockScreenMargin,
                screen.y + screen.height - lockScreenRounded(screen.height * kLockScreenTopShare) -
                    height - kLockScreenMargin,
                width + 2 * kLockScreenMargin, height + 2 * kLockScreenMargin};
}

std::vector<Rect> lockScreenCellFrames(std::span<const IslandWidgetSize> sizes, int rows,
                                       double gridWidth) {
    // A width that is no number of points (infinite, not a number) is no room at all: cells of
    // no width at finite places, never infinite coordinates.
    const double width = std::isfinite(gridWidth) ? gridWidth : 0;
    const int columns = lockScreenColumns(width);
    const double cell = std::max(0.0, (width - (columns - 1) * kLockScreenGap) / columns);
    auto placed = IslandHomeLayout::placements(sizes, columns);
    const auto beyond =
        std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.row >= rows; });
    placed.erase(beyond, placed.end());
    std::vector<int> used;
    for (const auto& p : placed) {
        if (static_cast<int>(used.size()) <= p.row)
            used.resize(p.row + 1, 0);
        used[p.row] = std::max(used[p.row], p.column + p.span);
    }
    std::vector<Rect> frames;
    frames.reserve(placed.size());
    for (const auto& p : placed) {
        const double shift =
            lockScreenRounded((cell + kLockScreenGap) * (columns - used[p.row]) * 0.5);
        frames.push_back(Rect{(cell + kLockScreenGap) * p.column + shift,
                              kLockScreenRowPitch * p.row,
                              cell * p.span + (p.span - 1) * kLockScreenGap, kLockScreenRowHeight});
    }
    return frames;
}

}  // namespace korvane
