#pragma once

// renderScreenshots(): draws every view of a registry to `<folder>/<view name>.png` so that people
// can look at the views without running the program. Each view is loaded as the smoke test loads
// it (loadView), over the given ports, left to itself for its entry's `settle`, and drawn once the
// motions it runs have ended (SettlingAnimationClock; one that never ends is drawn a few seconds
// on); a view that fails to load, or writes a QML warning while it settles, is drawn or goes away,
// fails the whole run after the others have been drawn. Main thread; meant for Qt's offscreen
// platform.

#include <filesystem>
#include <vector>

#include "app/view_registry/view_registry.h"
#include "core/result.h"

class QQmlEngine;

namespace korvane::app {

// Returns the files written, in registry order.
Result<std::vector<std::filesystem::path>> renderScreenshots(QQmlEngine& engine,
                                                             const ViewRegistry& registry,
                                                             const platform::PlatformPorts& ports,
                                                             const std::filesystem::path& folder);

}  // namespace korvane::app
