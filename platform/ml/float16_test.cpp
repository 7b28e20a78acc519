#include "platform/ml/float16.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::platform::ml {
namespace {

struct NarrowingCase {
    const char* name;
    float input;
    std::uint16_t expected;
};

// Known binary16 encodings, including the rounding boundaries where a wrong rule shows.
const NarrowingCase kNarrowingCases[] = {
    {"one", 1.0f, 0x3c00},
    {"minus two", -2.0f, 0xc000},
    {"zero", 0.0f, 0x0000},
    {"negative zero", -0.0f, 0x8000},
    {"largest finite", 65504.0f, 0x7bff},
    {"just below overflow rounds down", 65519.0f, 0x7bff},
    {"halfway to overflow ties to infinity", 65520.0f, 0x7c00},
    {"beyond range", 1.0e6f, 0x7c00},
    {"smallest normal", std::ldexp(1.0f, -14), 0x0400},
    {"smallest subnormal", std::ldexp(1.0f, -24), 0x0001},
    {"largest subnormal", std::ldexp(1023.0f, -24), 0x03ff},
    {"half the smallest subnormal ties to zero", std::ldexp(1.0f, -25), 0x0000},
    {"just above half the smallest subnormal", std::ldexp(1.0f + 0x1p-23f, -25), 0x0001},
    {"one and a half subnormals ties up to even", std::ldexp(3.0f, -25), 0x0002},
    {"two and a half subnormals ties down to even", std::ldexp(5.0f, -25), 0x0002},
    {"subnormal rounding carries into the normals", std::ldexp(2047.0f, -25), 0x0400},
    {"float subnormal becomes zero", std::numeric_limits<float>::denorm_min(), 0x0000},
    // 1 + 2^-11 lies halfway between 1 and 1 + 2^-10: the even one (1.0) wins.
    {"tie to even rounds down", 1.0f + 0x1p-11f, 0x3c00},
    // 1 + 3 * 2^-11 lies halfway between 1 + 2^-10 (odd) and 1 + 2^-9 (even).
    {"tie to even rounds up", 1.0f + 3 * 0x1p-11f, 0x3c02},
    {"just above a tie rounds up", 1.0f + 0x1p-11f + 0x1p-20f, 0x3c01},
    {"mantissa carry moves the exponent", 2.0f - 0x1p-12f, 0x4000},
    {"infinity", std::numeric_limits<float>::infinity(), 0x7c00},
    {"negative infinity", -std::numeric_limits<float>::infinity(), 0xfc00},
};

TEST(Float16, NarrowsToKnownBitPatterns) {
    for (const auto& c : kNarrowingCases) {
        EXPECT_EQ(Float16::fromFloat(c.input).bits, c.expected) << c.name;
    }
}

TEST(Float16, NaNStaysNaNEvenWhenItsPayloadSitsInTheDroppedBits) {
    const float quiet = std::numeric_limits<float>::quiet_NaN();
    const float lowPayload =
        std::bit_cast<float>(0x7f800001u);  // signalling, payload only low bits
    const float negative = std::bit_cast<float>(0xffc00000u);
    for (const float nan : {quiet, lowPayload, negative}) {
        const Float16 half = Float16::fromFloat(nan);
        EXPECT_EQ(half.bits & 0x7c00, 0x7c00);
        EXPECT_NE(half.bits & 0x03ff, 0);
        EXPECT_TRUE(std::isnan(half.toFloat()));
    }
    EXPECT_EQ(Float16::fromFloat(negative).bits & 0x8000, 0x8000);
}

TEST(Float16, WidensEveryHalfExactly) {
    // Every finite half converts to a float and back to the same bits, and the float has the value
    // the encoding defines.
    for (std::uint32_t bits = 0; bits <= 0xffff; ++bits) {
        const Float16 half{static_cast<std::uint16_t>(bits)};
        const float wide = half.toFloat();
        const std::uint32_t exponent = (bits >> 10) & 0x1f;
        const std::uint32_t mantissa = bits & 0x3ff;
        if (exponent == 0x1f) {
            EXPECT_EQ(std::isnan(wide), mantissa != 0) << bits;
            continue;
        }
        const float magnitude =
            exponent == 0 ? std::ldexp(static_cast<float>(mantissa), -24)
                          : std::ldexp(1.0f + mantissa / 1024.0f, static_cast<int>(exponent) - 15);
        EXPECT_EQ(wide, (bits & 0x8000) ? -magnitude : magnitude) << bits;
        EXPECT_EQ(std::signbit(wide), (bits & 0x8000) != 0) << bits;
        EXPECT_EQ(Float16::fromFloat(wide).bits, bits) << bits;
    }
}

// Infinities and every NaN widen to the float with the same sign, an all-ones exponent and the
// half's mantissa in the top mantissa bits: a signalling NaN stays signalling, a payload is kept.
TEST(Float16, WidensInfinitiesAndNaNsBitForBit) {
    for (const std::uint32_t sign : {0u, 1u}) {
        for (std::uint32_t mantissa = 0; mantissa <= 0x3ff; ++mantissa) {
            const Float16 half{static_cast<std::uint16_t>(sign << 15 | 0x7c00u | mantissa)};
            EXPECT_EQ(std::bit_cast<std::uint32_t>(half.toFloat()),
                      sign << 31 | 0x7f800000u | mantissa << 13)
                << half.bits;
        }
    }
}

// The bulk conversions (vectorised where the processor allows) agree bit for bit with the
// value-by-value ones: every half, and floats around every rounding boundary, NaNs and subnormals.
TEST(Float16, BulkConversionMatchesTheValueByValueOne) {
    std::vector<Float16> halves;
    for (std::uint32_t bits = 0; bits <= 0xffff; ++bits)
        halves.push_back(Float16{static_cast<std::uint16_t>(bits)});
    std::vector<float> wide(halves.size());
    ASSERT_EQ(convertToFloat32(halves, wide), halves.size());
    // The processor quiets signalling NaNs; any NaN stays a NaN of the same sign.
    auto sameBits = [](float a, float b) {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    for (std::size_t i = 0; i < halves.size(); ++i)
        ASSERT_TRUE(sameBits(wide[i], halves[i].toFloat())) << i;

    // Each float that is a half, the floats next to it and the midpoints to its neighbours.
    std::vector<float> floats;
    for (const float value : wide) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        for (const std::uint32_t nearby : {bits, bits - 1, bits + 1, bits + 0x1000u})
            floats.push_back(std::bit_cast<float>(nearby));
    }
    floats.push_back(std::bit_cast<float>(0x7f800001u));
    floats.push_back(std::numeric_limits<float>::denorm_min());
    floats.push_back(1.0e30f);
    std::vector<Float16> narrow(floats.size());
    // An odd count also runs the values past the last full group of eight.
    ASSERT_EQ(convertToFloat16(std::span(floats).first(floats.size() - 3),
                               std::span(narrow).first(floats.size() - 3)),
              floats.size() - 3);
    convertToFloat16(std::span(floats).last(3), std::span(narrow).last(3));
    for (std::size_t i = 0; i < floats.size(); ++i)
        ASSERT_TRUE(sameBits(narrow[i].toFloat(), Float16::fromFloat(floats[i]).toFloat()) &&
                    (std::isnan(floats[i]) || narrow[i].bits == Float16::fromFloat(floats[i]).bits))
            << floats[i];
}

// Every length from none to a few vector groups, from an unaligned start: the wide groups, the
// eight-value groups and the last few values all convert alike.
TEST(Float16, BulkConversionOfEveryLengthMatchesTheValueByValueOne) {
    std::vector<float> floats;
    for (int i = 0; i < 80; ++i)
        floats.push_back(static_cast<float>(i * 37 % 101) * 0.37f - 17.0f);
    for (std::size_t length = 0; length + 1 <= floats.size(); ++length) {
        const auto source = std::span<const float>(floats).subspan(1, length);
        std::vector<Float16> halves(length + 1, Float16{0x7bff});
        ASSERT_EQ(convertToFloat16(source, std::span(halves).first(length)), length);
        std::vector<float> back(length + 1, 5.0f);
        ASSERT_EQ(convertToFloat32(std::span<const Float16>(halves).first(length),
                                   std::span(back).first(length)),
                  length);
        for (std::size_t i = 0; i < length; ++i) {
            ASSERT_EQ(halves[i].bits, Float16::fromFloat(source[i]).bits) << length << " " << i;
            ASSERT_EQ(back[i], halves[i].toFloat()) << length << " " << i;
        }
        EXPECT_EQ(halves[length].bits, 0x7bff) << length;
        EXPECT_EQ(back[length], 5.0f) << length;
    }
}

TEST(Float16, BulkConversionStopsAtTheShorterSpan) {
    const std::vector<float> source = {1.0f, -2.0f, 65504.0f};
    std::vector<Float16> halves(2, Float16{0xffff});
    EXPECT_EQ(convertToFloat16(source, halves), 2u);
    EXPECT_EQ(halves[0].bits, 0x3c00);
    EXPECT_EQ(halves[1].bits, 0xc000);

    std::vector<float> back(4, 9.0f);
    EXPECT_EQ(convertToFloat32(halves, back), 2u);
    EXPECT_EQ(back, (std::vector<float>{1.0f, -2.0f, 9.0f, 9.0f}));
}

}  // namespace
}  // namespace korvane::platform::ml
