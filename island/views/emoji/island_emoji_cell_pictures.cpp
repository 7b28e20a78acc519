#include "island/views/emoji/island_emoji_cell_pictures.h"

#include <algorithm>

#include "island/views/emoji/island_emoji_look.h"
#include "tools/emoji/emoji_catalog.h"
#include "ui/text/emoji_pictures.h"
#include "ui/text/emoji_rendering.h"

namespace korvane {

void drawFirstEmojiCellPictures(const EmojiCatalog& catalogue, double devicePixelRatio, int count) {
    const QFont font = IslandEmojiLook().cellFont();
    const std::size_t drawn =
        std::min(catalogue.emoji.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < drawn; ++i)
        (void)ui::EmojiPictures::shared().picture(ui::emojiDrawnText(catalogue.emoji[i].character),
                                                  font, devicePixelRatio);
}

}  // namespace korvane
