#pragma once

// DdcChannel: the brightness transfers with one monitor over its DDC/CI line, with the waits,
// repeats and retries monitors need: each request and set packet is written twice (10 ms before
// each copy), the reply is read 50 ms after the request, and a read makes up to five attempts,
// 20 ms apart. The first reads carry the loose request checksum; once one gets no valid answer
// the strict form is tried, and when that answers, it is kept for every later read.
//
// Blocking: a read that never gets an answer takes at least 430 ms, so a channel is used only on
// its own serial queue, never on the main thread. Not thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/display/ddc_packets.h"

namespace korvane::platform {

// One monitor's I2C line at the DDC/CI address: the bytes of a packet go out after the host's
// source address; a read fills the buffer with what the monitor sends back. Blocking.
class DdcWire {
public:
    virtual ~DdcWire() = default;
    // True when every byte went out.
    virtual bool write(std::span<const std::uint8_t> packet) = 0;
    // True when the buffer was filled.
    virtual bool read(std::span<std::uint8_t> reply) = 0;
};

class DdcChannel {
public:
    // Blocks the calling thread for a while; the program sleeps, tests record.
    using Pause = std::function<void(std::chrono::milliseconds)>;

    DdcChannel(std::unique_ptr<DdcWire> wire, Pause pause);
    ~DdcChannel();

    // The monitor's brightness; none when no attempt got a valid reply.
    std::optional<DdcReading> readBrightness();
    // Sets the monitor's brightness to `raw`; true when it took at least one copy of the packet.
    bool writeBrightness(std::uint16_t raw);

    bool strictChecksum() const { return strictChecksum_; }

private:
    std::optional<DdcReading> read(bool strict);

    std::unique_ptr<DdcWire> wire_;
    Pause pause_;
    bool strictChecksum_ = false;  // only ever goes from false to true
};

}  // namespace korvane::platform
