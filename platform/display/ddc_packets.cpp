#include "platform/display/ddc_packets.h"

#include <algorithm>

namespace korvane::platform {
namespace {

// The monitor's address in 8-bit (write) form, which every checksum starts from.
constexpr std::uint8_t kDdcMonitorWriteAddress = 0x6E;
// The XOR of a valid reply's eleven bytes: the host's virtual address 0x50.
constexpr std::uint8_t kDdcReplyChecksum = 0x50;
constexpr std::uint8_t kVcpFeatureReply = 0x02;
constexpr std::uint8_t kDdcLuminance = 0x10;

std::uint8_t ddcXorOf(std::span<const std::uint8_t> bytes, std::uint8_t start) {
    for (const std::uint8_t byte : bytes)
        start ^= byte;
    return start;
}

std::uint16_t ddcBigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

}  // namespace

std::array<std::uint8_t, 4> ddcBrightnessRequest(bool strictChecksum) {
    std::array<std::uint8_t, 4> request{0x82, 0x01, kDdcLuminance, 0};
    const std::uint8_t seed =
        strictChecksum ? kDdcMonitorWriteAddress ^ kDdcHostAddress : kDdcMonitorWriteAddress;
    request[3] = ddcXorOf(std::span(request).first(3), seed);
    return request;
}

std::array<std::uint8_t, 6> ddcBrightnessWritePacket(std::uint16_t raw) {
    std::array<std::uint8_t, 6> packet{0x84,
                                       0x03,
                                       kDdcLuminance,
                                       static_cast<std::uint8_t>(raw >> 8),
                                       static_cast<std::uint8_t>(raw & 0xFF),
                                       0};
    packet[5] = ddcXorOf(std::span(packet).first(5), kDdcMonitorWriteAddress ^ kDdcHostAddress);
    return packet;
}

DdcReply ddcReplyFrom(std::span<const std::uint8_t> reply) {
    if (reply.size() < kDdcReplyLength)
        return {std::nullopt, DdcReplyFault::tooShort};
    const auto bytes = reply.first(kDdcReplyLength);
    if (bytes[2] != kVcpFeatureReply || bytes[3] != 0x00 || bytes[4] != kDdcLuminance)
        return {std::nullopt, DdcReplyFault::notBrightness};
    if (ddcXorOf(bytes, 0) != kDdcReplyChecksum)
        return {std::nullopt, DdcReplyFault::badChecksum};
    const std::uint16_t maximum = ddcBigEndianAt(bytes, 6);
    if (maximum == 0)
        return {std::nullopt, DdcReplyFault::noMaximum};
    return {DdcReading{std::min(ddcBigEndianAt(bytes, 8), maximum), maximum}, std::nullopt};
}

}  // namespace korvane::platform
