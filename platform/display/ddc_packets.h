#pragma once

// The DDC/CI (VESA Display Data Channel Command Interface) packets that read and set a monitor's
// brightness, VCP feature 0x10 (luminance): the Get VCP Feature request, its reply and the Set
// VCP Feature packet. Every packet goes to the monitor's bus address 0x37 (0x6E and 0x6F in 8-bit
// form) from the host's source address 0x51. Pure, any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace korvane::platform {

inline constexpr std::uint8_t kDdcMonitorAddress = 0x37;  // 7-bit I2C address
inline constexpr std::uint8_t kDdcHostAddress = 0x51;     // sent first in every packet
inline constexpr std::size_t kDdcReplyLength = 11;

// A monitor's brightness: always a maximum above 0 and a current value not above it.
struct DdcReading {
    std::uint16_t current = 0;
    std::uint16_t maximum = 0;

    bool operator==(const DdcReading&) const = default;
};

// Why a reply was refused.
enum class DdcReplyFault {
    tooShort,       // fewer than 11 bytes
    notBrightness,  // not a VCP feature reply for luminance, or one carrying an error result
    badChecksum,    // the XOR of its bytes is not 0x50
    noMaximum,      // the monitor reports a maximum of 0
};

// A parsed reply: the reading, or why there is none.
struct DdcReply {
    std::optional<DdcReading> reading;
    std::optional<DdcReplyFault> fault;
};

// The Get VCP Feature request for luminance: 0x82 0x01 0x10 and a checksum. Strict, the checksum
// is the DDC/CI rule (the XOR of the bytes with the monitor's 0x6E and the host's 0x51: 0xAC).
// Loose, it leaves the host's address out (0xFD): the first form a channel tries, which many
// monitors accept; the strict form is tried once the loose one gets no valid answer.
std::array<std::uint8_t, 4> ddcBrightnessRequest(bool strictChecksum);

// The Set VCP Feature packet for luminance `raw`: 0x84 0x03 0x10, the value's high and low bytes
// and the checksum (high ^ low ^ 0xA8).
std::array<std::uint8_t, 6> ddcBrightnessWritePacket(std::uint16_t raw);

// Checks the 11 bytes read after a request: a VCP feature reply (byte 2 0x02) without error
// (byte 3 0x00) for luminance (byte 4 0x10), the XOR of bytes 0 to 10 equal to 0x50 and a maximum
// (bytes 6 and 7, big-endian) above 0. The current value (bytes 8 and 9) is capped at the maximum.
// Bytes past the eleventh are ignored.
DdcReply ddcReplyFrom(std::span<const std::uint8_t> reply);

}  // namespace korvane::platform
