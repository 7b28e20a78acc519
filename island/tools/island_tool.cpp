#include "island/tools/island_tool.h"

namespace korvane {

std::vector<IslandTool> islandToolsOf(IslandToolGroup group, const IslandFeatures& features) {
    std::vector<IslandTool> tools;
    for (IslandTool tool : islandToolsOf(group)) {
        if (tool == IslandTool::recognizeSong && !features.recognizeSong) continue;
        tools.push_back(tool);
    }
    return tools;
}

}  // namespace korvane
