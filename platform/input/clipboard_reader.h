#pragma once

// ClipboardReader: reads what another application copied to the desktop's clipboard, away from
// the main thread, so that a slow or hung owner never holds up the program: the targets (MIME
// types and the owner's own names) it offers, in its order, and the bytes of one of them. Each
// read is bounded: a target larger than the limit, or an owner that does not answer within the
// reader's time limit, reads as none. Changes are counted by the Pasteboard port; a caller
// compares its change count before and after reading.
//
// Any thread; calls are serialised inside.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

class ClipboardReader {
public:
    virtual ~ClipboardReader() = default;

    // Empty when nothing is on the clipboard or its owner does not answer.
    virtual std::vector<std::string> targets() = 0;
    // None when the target is not offered, refused, or passes `limit` bytes.
    virtual std::optional<std::string> read(std::string_view target, std::size_t limit) = 0;
};

}  // namespace korvane::platform
