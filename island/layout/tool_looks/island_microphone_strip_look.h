#pragma once

// The muted-microphone strip's sizes for its height: the crossed-out microphone at
// min(height - 15, 13) points and the listening application's icon in a square of
// min(height - 10, 18) points, neither below 1 point however low the strip. Plain functions, any
// thread.

namespace korvane {

struct IslandMicrophoneStripSizes {
    double symbol = 13;
    double icon = 18;

    bool operator==(const IslandMicrophoneStripSizes&) const = default;
};

IslandMicrophoneStripSizes islandMicrophoneStripSizes(double height);

}  // namespace korvane
