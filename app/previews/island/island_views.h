#pragma once

// The island's views in the view registry: the button style in each of its states, the floating
// layer's cut-outs and the drag source's pictures.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandView-<presentation>" (the root view hidden, compact, peeking, with a notice and
// expanded, and expanded in the pill shape), "IslandStandInRidudView-<shape>" (the drawn ridud in
// the ridud shape, and in the pill shape at the top and bottom edges), "IslandButtonStyle" (every
// kind in every state, and surfaces), "IslandFloatingCutouts" (a surface over the page with the
// segmented bar and a panel card showing through) and "IslandDragSource" (a card to drag from,
// and the pictures a drag of one and of three items shows), "IslandPeekStack-<peek>" (each peek
// kind's strip and card at both edges), "IslandToast", "IslandInlineNotice-<kind>" (each notice
// kind, with a muted and a brightness level), "IslandNoticeView-<edge>-<kind>" (the root view
// with each kind of dropped notice, at the top ridud and in the pill at the bottom edge),
// "IslandChromeButtons" (the band's tab, pin, screen-sharing and settings buttons in each state, at
// rest and hovered) and "IslandCard".
void registerIslandViews(ViewRegistry& registry);

}  // namespace korvane::app
