#pragma once

// The pictures of the emoji the Emoji page shows first, drawn ahead: the first kFirstEmojiCells
// emoji of the catalogue in its order (the first category, which the page opens on, with the rows
// the grid makes beyond its end), in the font of the page's cells and at `devicePixelRatio`, kept
// with the program's emoji pictures (ui/text/emoji_pictures.h). Drawing a colour emoji's picture
// the first time takes some 0.4 ms; drawn with the catalogue, off the main thread, they are not
// drawn as the page first opens. Any thread.

namespace korvane {

struct EmojiCatalog;

inline constexpr int kFirstEmojiCells = 330;

void drawFirstEmojiCellPictures(const EmojiCatalog& catalogue, double devicePixelRatio);

}  // namespace korvane
