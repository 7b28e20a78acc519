#pragma once

// ClipboardReaderX11: the ClipboardReader over an X connection of its own (XCB), so reading the
// CLIPBOARD selection never waits on the main thread's connection: TARGETS first, then each
// target converted into a property of a hidden window of its own, large ones received piece by
// piece (INCR) and given up as soon as they pass the limit. An owner that does not answer within
// two seconds (ten for one INCR transfer) reads as none. Any thread; one read at a time.

#include <chrono>
#include <memory>
#include <mutex>

#include "platform/input/clipboard_reader.h"

namespace korvane::platform {

class ClipboardReaderX11 final : public ClipboardReader {
public:
    // Connects to the display of $DISPLAY; without one every read is empty.
    ClipboardReaderX11();
    ~ClipboardReaderX11() override;
    ClipboardReaderX11(const ClipboardReaderX11&) = delete;
    ClipboardReaderX11& operator=(const ClipboardReaderX11&) = delete;

    bool connected() const;
    std::vector<std::string> targets() override;
    std::optional<std::string> read(std::string_view target, std::size_t limit) override;

private:
    struct Connection;
    std::mutex mutex_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace korvane::platform
