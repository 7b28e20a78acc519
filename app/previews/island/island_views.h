#pragma once

// The whole island in the view registry: its root view in each presentation and with each kind of
// dropped notice, and the drawn-ridud windows. The previews of its pages and parts sit in their
// folders (band/, strip/, notices/, controls/, floating/, drag/, ...).

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandView-<position>-<presentation>" (the root view hidden, compact, peeking, with a
// notice and expanded, at the top ridud, at the bottom edge and at a free position),
// "IslandNoticeView-<edge>-<kind>" (the root view with each kind of dropped notice, at the top
// ridud and in the pill at the bottom edge) and "IslandStandInRidudView-<shape>" (the drawn ridud
// in the ridud shape, and in the pill shape at the top and bottom edges).
void registerIslandViews(ViewRegistry& registry);

}  // namespace korvane::app
