#pragma once

// The Emoji widget's six picks: the first six of the picker's frequently used emoji, topped up
// from a fixed list of starters the catalogue knows and the picks do not hold yet; none before
// the catalogue is loaded. And what a click does with the keys held: Alt copies (whatever else is
// held), else Shift types and keeps the island open, else the emoji is typed and the island
// folds. Pure; any thread.

#include <array>
#include <vector>

#include "tools/emoji/emoji.h"
#include "tools/emoji/picking_emoji_service.h"

namespace korvane {

struct EmojiCatalog;

inline constexpr std::size_t kIslandEmojiWidgetPicks = 6;

// 😂 ❤️ 👍 🙏 😊 🎉 😍 🔥
inline constexpr std::array<const char*, 8> kIslandStarterEmoji{
    "\U0001F602", "\u2764\uFE0F", "\U0001F44D", "\U0001F64F",
    "\U0001F60A", "\U0001F389",   "\U0001F60D", "\U0001F525",
};

// `catalog` none while it is not loaded.
std::vector<Emoji> islandEmojiWidgetPicks(const EmojiCatalog* catalog,
                                          const std::vector<EmojiSection>& sections);

EmojiUse islandEmojiWidgetUse(bool shift, bool alt);

}  // namespace korvane
