#pragma once

// DdcWriteQueue: one monitor's DDC/CI write state: whether a write is in flight and the raw level
// to write once it ends (a newer level replaces an older one that was never sent), so a slider
// dragged across a monitor sends its first level and then only the latest. Plain value.

#include <cstdint>
#include <optional>

namespace korvane {

struct DdcWriteQueue {
    bool isWriting = false;
    std::optional<std::uint16_t> pending;

    bool operator==(const DdcWriteQueue&) const = default;
};

}  // namespace korvane
