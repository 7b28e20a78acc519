#pragma once

// The drawn-ridud windows of the island: on a display without a camera housing, a small window
// that shows the resting island where the island itself is not shown. Main thread.

#include <memory>

class QQmlEngine;

namespace korvane {
template <class T>
class Observable;
enum class IslandPresentation;
class Scheduler;
struct IslandMetrics;
struct IslandServices;
namespace platform {
class IslandPanelWindow;
}
}  // namespace korvane

namespace korvane::app {

// A drawn-ridud window, not yet shown: an island panel window that lets every click through to
// the windows below, at the drawn ridud's frame for `metrics` (large enough for the resting
// island and every compact strip, on the island's centre line at its attached edge), drawing the
// resting island with the strip of what `services` do. `engine` has the Korvane.Island module;
// both outlive the window, and so does `islandPresentation`, the island's own, while the island
// shows over the window a screen reader reads the island's strip, not the window's.
std::unique_ptr<platform::IslandPanelWindow> makeIslandStandInWindow(
    const IslandMetrics& metrics, const IslandServices& services, QQmlEngine& engine,
    Scheduler* timers = nullptr,
    Observable<IslandPresentation>* islandPresentation = nullptr);

}  // namespace korvane::app
