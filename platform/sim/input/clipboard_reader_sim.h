#pragma once

// ClipboardReaderSim: reads the content of a PasteboardSim, for tests that run the reading on the
// same thread as the sim's writes. Counts its reads.

#include "platform/input/clipboard_reader.h"
#include "platform/sim/input/pasteboard_sim.h"

namespace korvane::platform {

class ClipboardReaderSim final : public ClipboardReader {
public:
    explicit ClipboardReaderSim(const PasteboardSim& pasteboard) : pasteboard_(pasteboard) {}

    std::vector<std::string> targets() override { return pasteboard_.types(); }
    std::optional<std::string> read(std::string_view target, std::size_t limit) override {
        ++reads;
        auto bytes = pasteboard_.data(target);
        if (bytes && bytes->size() > limit)
            return std::nullopt;
        return bytes;
    }

    int reads = 0;

private:
    const PasteboardSim& pasteboard_;
};

}  // namespace korvane::platform
