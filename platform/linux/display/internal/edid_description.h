#pragma once

// What a monitor says of itself in its EDID block: its name (the display-name descriptor) and a
// stable identity made from a hash of the whole base block, the same on every port and run. A
// block that is short, lacks the EDID header or fails its checksum describes nothing. Pure, any
// thread.

#include <optional>
#include <span>
#include <string>

namespace korvane::platform {

struct EdidDescription {
    std::optional<std::string> name;  // printable ASCII, trimmed; none without a name descriptor
    std::string stableId;             // "edid-" and 16 hexadecimal digits

    bool operator==(const EdidDescription&) const = default;
};

std::optional<EdidDescription> describeEdid(std::span<const unsigned char> edid);

}  // namespace korvane::platform
