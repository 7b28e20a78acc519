#pragma once

// Flat colours that movie and GIF tests paint their frames with, and the comparison that lets
// lossy encoding (and a GIF's palette) move a colour a little: the test colours stay far apart.

#include <cstdint>
#include <cstdlib>

namespace korvane::testing {

inline constexpr std::uint32_t kFlatRed = 0xe02020;
inline constexpr std::uint32_t kFlatGreen = 0x20c040;
inline constexpr std::uint32_t kFlatBlue = 0x2040e0;

inline bool nearFlatColour(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > 40)
            return false;
    return true;
}

}  // namespace korvane::testing
