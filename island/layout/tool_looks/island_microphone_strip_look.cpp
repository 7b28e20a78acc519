#include "island/layout/tool_looks/island_microphone_strip_look.h"

#include <algorithm>

namespace korvane {

IslandMicrophoneStripSizes islandMicrophoneStripSizes(double height) {
    // Kept at 1 point or more, so that a low strip never asks for a negative size.
    return {std::max(std::min(height - 15, 13.0), 1.0), std::max(std::min(height - 10, 18.0), 1.0)};
}

}  // namespace korvane
