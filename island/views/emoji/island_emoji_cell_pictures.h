#pragma once

// The pictures of the emoji the Emoji page shows first, drawn ahead: the first emoji of the
// catalogue in its order, in the font of the page's cells and at `devicePixelRatio`, kept with the
// program's emoji pictures (ui/text/emoji_pictures.h). Drawing a colour emoji's picture the first
// time takes some 0.4 ms; drawn with the catalogue, off the main thread, they are not drawn as the
// page first opens. The page's first frame shows kEmojiCellsInSight of them (the rows in sight of
// the grid, at the page's width); its list makes the rows beyond sight, up to kFirstEmojiCells
// (the first category, which the page opens on, with the rows past its end), between frames after
// that. Any thread.

#include "island/views/emoji/island_emoji_grid_geometry.h"

namespace korvane {

struct EmojiCatalog;

// The page's 784 points hold 23 columns; a grid scrolled part way shows a row more than it holds.
inline constexpr int kEmojiCellsInSight =
    23 *
    (static_cast<int>((IslandEmojiGridGeometry::kVisibleHeight - IslandEmojiGridGeometry::kHeader) /
                      IslandEmojiGridGeometry::kCell) +
     1);
inline constexpr int kFirstEmojiCells = 330;

// The pictures of the first `count` emoji; those kept already are not drawn again.
void drawFirstEmojiCellPictures(const EmojiCatalog& catalogue, double devicePixelRatio,
                                int count = kFirstEmojiCells);

}  // namespace korvane
