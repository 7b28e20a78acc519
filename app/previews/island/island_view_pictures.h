#pragma once

// What the island's pictures in the view registry share: the island of a plain 1440 x 900 display,
// and the entry that draws its root view over a view model made for one picture.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/view_registry/view_registry.h"
#include "island/presentation/island_metrics.h"

namespace korvane::app {

// The island of a plain 1440 x 900 display with a 24-point menu bar and a 60-point dock: at the
// drawn ridud on the top edge, in the pill on the bottom edge.
IslandMetrics pictureIslandMetrics(IslandEdge edge);

// Adds the island's root view as `name`, over the view model `make` builds, photographed
// `settle` after it shows; an entry the registry refuses is logged.
void addIslandRootPicture(ViewRegistry& registry, std::string name,
                          std::function<std::unique_ptr<QObject>()> make,
                          std::chrono::milliseconds settle);

}  // namespace korvane::app
