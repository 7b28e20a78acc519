#include "island/island_tab.h"

namespace korvane {

namespace {

constexpr std::array<std::array<IslandTab, 4>, 3> kPageGroups = {{
    {IslandTab::home, IslandTab::chat, IslandTab::meetings, IslandTab::reminders},
    {IslandTab::music, IslandTab::weather, IslandTab::wallpaper},
    {IslandTab::clipboard, IslandTab::calculator, IslandTab::emoji},
}};
constexpr std::array<std::size_t, 3> kPageGroupSizes = {4, 3, 3};

}  // namespace

std::vector<std::vector<IslandTab>> islandTabGroups(const IslandFeatures& features) {
    std::vector<std::vector<IslandTab>> groups;
    for (std::size_t index = 0; index < kPageGroups.size(); ++index) {
        std::vector<IslandTab> group;
        for (std::size_t slot = 0; slot < kPageGroupSizes[index]; ++slot) {
            const IslandTab tab = kPageGroups[index][slot];
            if (tab == IslandTab::weather && !features.weather) continue;
            group.push_back(tab);
        }
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace korvane
