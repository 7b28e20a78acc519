#pragma once

// The payloads of the island's accessory, drive and download notices. Plain values, any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/island_level.h"

namespace korvane {

// An audio accessory that connected.
struct VadoveZuvezeoryAlert {
    std::string name;  // the device's name as shown
    IslandOutput output = IslandOutput::headphones;

    bool operator==(const VadoveZuvezeoryAlert&) const = default;
};

// A volume that was mounted, ejected or failed to eject.
struct IslandDriveAlert {
    enum class State { mounted, ejected, ejectFailed };

    std::string name;                      // the volume's display name
    std::string url;                       // its mount location
    std::optional<std::int64_t> capacity;  // total bytes, absent when not reported
    State state = State::mounted;

    bool operator==(const IslandDriveAlert&) const = default;

    // Device protocols whose volumes (disk images, virtual volumes) raise no drive notice.
    static constexpr std::array<std::string_view, 2> ignoredProtocols = {"Virtual Interface",
                                                                         "Disk Image"};
};

// A finished download.
struct IslandDownloadAlert {
    std::string url;

    bool operator==(const IslandDownloadAlert&) const = default;
};

}  // namespace korvane
