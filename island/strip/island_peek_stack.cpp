#include "island/strip/island_peek_stack.h"

#include <algorithm>

namespace korvane {

Size islandPeekStackSize(double gap, Size strip, Size content) {
    return {std::max(strip.width, content.width), strip.height + gap + content.height};
}

IslandPeekStackLayout islandPeekStackLayout(IslandEdge edge, double gap, Size container, Size strip,
                                            Size content) {
    const auto across = [&](Size size) { return (container.width - size.width) / 2; };
    IslandPeekStackLayout layout;
    if (edge == IslandEdge::top) {
        layout.strip = {across(strip), 0, strip.width, strip.height};
        layout.content = {across(content), strip.height + gap, content.width, content.height};
    } else {
        layout.strip = {across(strip), container.height - strip.height, strip.width, strip.height};
        layout.content = {across(content), layout.strip.y - gap - content.height, content.width,
                          content.height};
    }
    return layout;
}

}  // namespace korvane
