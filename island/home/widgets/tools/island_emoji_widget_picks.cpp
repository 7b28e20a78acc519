#include "island/home/widgets/tools/island_emoji_widget_picks.h"

#include <algorithm>

#include "tools/emoji/emoji_catalog.h"

namespace korvane {

std::vector<Emoji> islandEmojiWidgetPicks(const EmojiCatalog* catalog,
                                          const std::vector<EmojiSection>& sections) {
    std::vector<Emoji> picks;
    if (!catalog)
        return picks;
    const auto frequent = std::find_if(sections.begin(), sections.end(), [](const auto& section) {
        return section.kind.category == EmojiCategory::frequentlyUsed;
    });
    if (frequent != sections.end())
        for (const Emoji& emoji : frequent->emoji) {
            if (picks.size() == kIslandEmojiWidgetPicks)
                break;
            picks.push_back(emoji);
        }
    for (const char* starter : kIslandStarterEmoji) {
        if (picks.size() >= kIslandEmojiWidgetPicks || catalog->positions.empty())
            break;
        const auto found = catalog->positions.find(starter);
        if (found == catalog->positions.end() || found->second >= catalog->emoji.size())
            continue;
        const Emoji& emoji = catalog->emoji[found->second];
        if (std::find(picks.begin(), picks.end(), emoji) == picks.end())
            picks.push_back(emoji);
    }
    return picks;
}

EmojiUse islandEmojiWidgetUse(bool shift, bool alt) {
    if (alt)
        return EmojiUse::copy;
    return shift ? EmojiUse::insertKeepingOpen : EmojiUse::insert;
}

}  // namespace korvane
