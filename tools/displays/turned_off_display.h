#pragma once

// TurnedOffDisplay: a display this program took off the desktop, as it is remembered until it is
// back on (in the user defaults under "displaysTurnedOff", so that a later run can bring back what
// an earlier one left off): its id, stable identity, name, kind and frame when it went off. The
// stored form is a JSON array of objects {"id", "uuid", "name", "kind", "frame": [[x, y],
// [width, height]]}. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/plist_value.h"
#include "tools/displays/display_entry.h"

namespace korvane {

struct TurnedOffDisplay {
    std::uint32_t id = 0;
    std::string uuid;
    std::string name;
    DisplayKind kind = DisplayKind::external;
    DisplayFrame frame;

    bool operator==(const TurnedOffDisplay&) const = default;
};

inline constexpr const char* kTurnedOffDisplaysKey = "displaysTurnedOff";

// The list as UTF-8 JSON bytes.
platform::PlistData encodeTurnedOffDisplays(const std::vector<TurnedOffDisplay>& displays);
// None when the bytes are no such list: not JSON, not an array, or an entry without one of the
// five keys, of another type or with an id outside 32 bits.
std::optional<std::vector<TurnedOffDisplay>> decodeTurnedOffDisplays(
    const platform::PlistData& data);

}  // namespace korvane
