#include "island/layout/cards/island_screenshot_shelf.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/localized.h"

namespace korvane {
namespace {

// A page step keeps one card and its gap of the page before in view.
constexpr double kShelfPageKeeps = kIslandShelfCardSize.width + 8;
constexpr double kShelfPageSnap = kShelfPageKeeps / 2;
constexpr double kShelfEdgeRoom = 4;
constexpr double kShelfWheelNotch = 120;
constexpr double kShelfPointsPerNotch = 24;

}  // namespace

IslandScreenshotsCapsule islandScreenshotsClipboardCapsule(bool on) {
    return {"doc.on.clipboard", localized("IslandScreenshotsPage", "Clipboard"),
            on ? localized("IslandScreenshotsPage",
                           "Screenshots are copied to the clipboard — click to stop")
               : localized("IslandScreenshotsPage", "Copy every screenshot to the clipboard"),
            on};
}

IslandScreenshotsCapsule islandScreenshotsFolderCapsule(bool on, std::string_view folder) {
    const std::string name = islandScreenshotsFolderName(folder);
    const std::string help =
        on ? fmt::format(fmt::runtime(localized("IslandScreenshotsPage",
                                                "Screenshots are saved to {} — click to stop")),
                         name)
           : fmt::format(
                 fmt::runtime(localized("IslandScreenshotsPage", "Save every screenshot to {}")),
                 name);
    return {"folder", name, help, on};
}

std::string islandScreenshotsFolderName(std::string_view folder) {
    std::filesystem::path path{std::string(folder)};
    path = path.lexically_normal();
    while (!path.has_filename() && path.has_parent_path() && path != path.root_path())
        path = path.parent_path();
    const std::string name = path.filename().string();
    return name.empty() ? path.string() : name;
}

IslandShelfMessage islandShelfMessage(bool keepsRecents) {
    if (keepsRecents)
        return {localized("IslandScreenshotsPage", "No Screenshots Yet"),
                localized("IslandScreenshotsPage",
                          "The ones you take land here, ready to drag into any app."),
                false};
    return {localized("IslandScreenshotsPage", "Recent Screenshots Are Off"), {}, true};
}

std::string islandShelfCardHelp(bool clickPastes) {
    return clickPastes
               ? localized("IslandScreenshotsPage", "Click to paste, or drag it into any app")
               : localized("IslandScreenshotsPage", "Click to copy, or drag it into any app");
}

ScreenshotUse islandShelfClickUse(bool clickPastes) {
    return clickPastes ? ScreenshotUse::paste : ScreenshotUse::copy;
}

bool islandShelfEdgeShown(const IslandShelfStripMetrics& metrics, IslandShelfEdge edge) {
    return edge == IslandShelfEdge::leading ? metrics.offset > kShelfEdgeRoom
                                            : metrics.offset < metrics.overflow - kShelfEdgeRoom;
}

double islandShelfPageTarget(const IslandShelfStripMetrics& metrics, IslandShelfEdge edge) {
    const double step = std::max(metrics.width - kShelfPageKeeps, kShelfPageKeeps);
    const double target =
        edge == IslandShelfEdge::trailing ? metrics.offset + step : metrics.offset - step;
    if (target < kShelfPageSnap)
        return 0;
    if (target > metrics.overflow - kShelfPageSnap)
        return std::max(metrics.overflow, 0.0);
    return target;
}

double islandShelfWheelTarget(const IslandShelfStripMetrics& metrics, double delta) {
    return std::min(std::max(metrics.overflow, 0.0), std::max(metrics.offset + delta, 0.0));
}

std::optional<double> islandShelfWheelDelta(const IslandShelfWheel& wheel) {
    const bool precise = wheel.pixels.x != 0 || wheel.pixels.y != 0;
    const double dx = precise ? wheel.pixels.x : wheel.angle.x / kShelfWheelNotch;
    const double dy = precise ? wheel.pixels.y : wheel.angle.y / kShelfWheelNotch;
    if (!(std::abs(dx) < std::abs(dy)) || dy == 0)
        return std::nullopt;
    const double delta = -dy * (precise ? 1 : kShelfPointsPerNotch);
    return wheel.inverted ? -delta : delta;
}

std::optional<double> islandShelfSwipeDelta(const IslandShelfWheel& wheel) {
    const bool precise = wheel.pixels.x != 0 || wheel.pixels.y != 0;
    const double dx = precise ? wheel.pixels.x : wheel.angle.x / kShelfWheelNotch;
    const double dy = precise ? wheel.pixels.y : wheel.angle.y / kShelfWheelNotch;
    if (std::abs(dx) < std::abs(dy) || dx == 0)
        return std::nullopt;
    const double delta = -dx * (precise ? 1 : kShelfPointsPerNotch);
    return wheel.inverted ? -delta : delta;
}

Point islandShelfDetailOrigin(const Rect& card, Size area) {
    const Size detail = kIslandShelfDetailSize;
    double x = card.maxX() + kIslandShelfDetailGap;
    if (area.width < x + detail.width)
        x = std::max(card.minX() - kIslandShelfDetailGap - detail.width, 0.0);
    const double y = std::min(std::max(area.height - detail.height, 0.0),
                              std::max(card.midY() - detail.height / 2, 0.0));
    return {x, y};
}

}  // namespace korvane
