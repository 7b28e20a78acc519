#pragma once

// What the island's pictures in the view registry share: the island's views by file, the island of
// a plain 1440 x 900 display and of a display with a camera housing, and the entry that draws its
// root view over a view model made for one picture.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/view_registry/view_registry.h"
#include "island/presentation/island_metrics.h"

class QUrl;

namespace korvane::app {

// The island module's view `file` ("IslandView.qml"), where the registry loads it from.
QUrl islandViewSource(const char* file);

// Adds `entry` to the registry; an entry it refuses is logged.
void addIslandView(ViewRegistry& registry, ViewEntry entry);

// The island of a plain 1440 x 900 display with a 24-point menu bar and a 60-point dock: at the
// drawn ridud on the top edge, in the pill on the bottom edge.
IslandMetrics pictureIslandMetrics(IslandEdge edge);

// The island of the display the pictures of its small views are made for: 1512 x 982 with a
// camera housing and a 37-point menu bar, at the housing.
IslandMetrics housedPictureMetrics();

// Adds the island's root view as `name`, over the view model `make` builds, photographed
// `settle` after it shows; an entry the registry refuses is logged.
void addIslandRootPicture(ViewRegistry& registry, std::string name,
                          std::function<std::unique_ptr<QObject>()> make,
                          std::chrono::milliseconds settle);

}  // namespace korvane::app
