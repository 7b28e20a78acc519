#pragma once

// IslandSpring: a spring animation as data (response, damping fraction, blend duration), the
// shared springs of the island, and the animation a change of the island model runs in. The
// island's logic stays free of any animation framework: it records which spring a change asks for
// and the view layer, which reads the model, animates with it. Plain values, any thread.

#include <optional>

namespace korvane {

struct IslandSpring {
    double response = 0;         // seconds
    double dampingFraction = 1;  // 1: no overshoot
    double blendDuration = 0;    // seconds

    bool operator==(const IslandSpring&) const = default;
};

// Into `peek` or `expanded`.
inline constexpr IslandSpring kIslandSpringA{0.42, 0.76, 0};
// Every other animated presentation change.
inline constexpr IslandSpring kIslandSpringB{0.3, 1.0, 0};
// Content inside the island: page switches, features, Home height, the meeting prompt.
inline constexpr IslandSpring kIslandSpringC{0.38, 0.82, 0};
// A toast or inline notice coming in, and going.
inline constexpr IslandSpring kIslandAppearSpring{0.2, 1.0, 0};
inline constexpr IslandSpring kIslandDisappearSpring{0.25, 1.0, 0};

// The animation of a change: a spring, or none for a change that runs with animations disabled.
using IslandAnimation = std::optional<IslandSpring>;

}  // namespace korvane
