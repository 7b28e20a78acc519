#include "platform/display/ddc_packets.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::platform {
namespace {

// A monitor's answer: current 50 of a maximum of 100.
const std::vector<std::uint8_t> kFiftyOfHundred{0x6E, 0x88, 0x02, 0x00, 0x10, 0x00,
                                                0x00, 0x64, 0x00, 0x32, 0xF2};

// The reply a monitor sends for `current` of `maximum`, its checksum made to hold.
std::vector<std::uint8_t> ddcReplyFor(std::uint16_t current, std::uint16_t maximum) {
    std::vector<std::uint8_t> reply{0x6E,
                                    0x88,
                                    0x02,
                                    0x00,
                                    0x10,
                                    0x00,
                                    static_cast<std::uint8_t>(maximum >> 8),
                                    static_cast<std::uint8_t>(maximum & 0xFF),
                                    static_cast<std::uint8_t>(current >> 8),
                                    static_cast<std::uint8_t>(current & 0xFF),
                                    0x50};
    for (std::size_t at = 0; at + 1 < reply.size(); ++at)
        reply.back() ^= reply[at];
    return reply;
}

TEST(DdcPacketsTest, TheRequestEndsInTheLooseOrTheStrictChecksum) {
    EXPECT_EQ(ddcBrightnessRequest(false), (std::array<std::uint8_t, 4>{0x82, 0x01, 0x10, 0xFD}));
    EXPECT_EQ(ddcBrightnessRequest(true), (std::array<std::uint8_t, 4>{0x82, 0x01, 0x10, 0xAC}));
}

TEST(DdcPacketsTest, TheSetPacketCarriesTheValueBigEndianAndItsChecksum) {
    EXPECT_EQ(ddcBrightnessWritePacket(306),
              (std::array<std::uint8_t, 6>{0x84, 0x03, 0x10, 0x01, 0x32, 0x9B}));
    EXPECT_EQ(ddcBrightnessWritePacket(50),
              (std::array<std::uint8_t, 6>{0x84, 0x03, 0x10, 0x00, 0x32, 0x9A}));
    for (const std::uint16_t raw : {0, 1, 255, 256, 4000, 65535}) {
        const auto packet = ddcBrightnessWritePacket(raw);
        EXPECT_EQ((packet[3] << 8) | packet[4], raw);
        EXPECT_EQ(packet[5], packet[3] ^ packet[4] ^ 0xA8) << raw;
    }
}

TEST(DdcPacketsTest, AValidReplyGivesItsLevelCappedAtTheMaximum) {
    EXPECT_EQ(ddcReplyFrom(kFiftyOfHundred).reading, (DdcReading{50, 100}));
    EXPECT_EQ(ddcReplyFrom(ddcReplyFor(120, 100)).reading, (DdcReading{100, 100}));
    EXPECT_EQ(ddcReplyFrom(ddcReplyFor(700, 1000)).reading, (DdcReading{700, 1000}));
    // Bytes past the reply's eleven do not count.
    auto longer = kFiftyOfHundred;
    longer.push_back(0x33);
    EXPECT_EQ(ddcReplyFrom(longer).reading, (DdcReading{50, 100}));
}

TEST(DdcPacketsTest, ChangingAnySingleByteOfAValidReplyMakesItInvalid) {
    for (std::size_t at = 0; at < kFiftyOfHundred.size(); ++at) {
        for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            auto reply = kFiftyOfHundred;
            reply[at] ^= flip;
            const DdcReply parsed = ddcReplyFrom(reply);
            EXPECT_FALSE(parsed.reading) << "byte " << at << " flipped by " << int(flip);
            EXPECT_TRUE(parsed.fault.has_value());
        }
    }
}

TEST(DdcPacketsTest, ARefusedReplySaysWhy) {
    auto errorResult = ddcReplyFor(50, 100);
    errorResult[3] = 0x01;
    errorResult[10] ^= 0x01;  // checksum still holds: the error result alone is refused
    auto otherFeature = ddcReplyFor(50, 100);
    otherFeature[4] = 0x12;
    otherFeature[10] ^= 0x10 ^ 0x12;
    auto badChecksum = kFiftyOfHundred;
    badChecksum[10] = 0xF3;
    const struct {
        const char* what;
        std::vector<std::uint8_t> reply;
        DdcReplyFault fault;
    } cases[] = {
        {"nothing", {}, DdcReplyFault::tooShort},
        {"ten bytes", std::vector<std::uint8_t>(kFiftyOfHundred.begin(), kFiftyOfHundred.end() - 1),
         DdcReplyFault::tooShort},
        {"all zeros", std::vector<std::uint8_t>(11, 0), DdcReplyFault::notBrightness},
        {"an error result", errorResult, DdcReplyFault::notBrightness},
        {"another feature", otherFeature, DdcReplyFault::notBrightness},
        {"a wrong checksum", badChecksum, DdcReplyFault::badChecksum},
        {"a maximum of 0", ddcReplyFor(0, 0), DdcReplyFault::noMaximum},
    };
    for (const auto& testCase : cases) {
        const DdcReply parsed = ddcReplyFrom(testCase.reply);
        EXPECT_FALSE(parsed.reading) << testCase.what;
        EXPECT_EQ(parsed.fault, testCase.fault) << testCase.what;
    }
}

}  // namespace
}  // namespace korvane::platform
