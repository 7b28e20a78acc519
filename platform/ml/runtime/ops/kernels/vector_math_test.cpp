#include "platform/ml/runtime/ops/kernels/vector_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace korvane::platform::ml::runtime::ops {
namespace {

struct Row {
    const char* name;
    std::size_t length;
    float center;
    float spread;
};

// Lengths around the sixteen lanes and the encoder's widths; a large mean beside a small spread,
// which loses most of its digits when the variance is taken as a mean square less a squared mean.
const Row kRows[] = {
    {"one value", 1, 0.5f, 0.0f},     {"shorter than a vector", 5, 0.0f, 3.0f},
    {"one vector", 16, -2.0f, 1.0f},  {"a vector and one", 17, 0.0f, 5.0f},
    {"odd width", 37, 1.0f, 5.0f},    {"attention row", 250, 0.0f, 8.0f},
    {"model width", 512, 0.3f, 2.0f}, {"large mean, small spread", 512, 1000.0f, 0.01f},
    {"all equal", 100, 7.0f, 0.0f},   {"longest float run", 4096, -3.0f, 4.0f},
};

std::vector<float> valuesOf(const Row& row, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-1.0f, 1.0f);
    std::vector<float> values(row.length);
    for (float& v : values) {
        v = row.center + row.spread * offset(random);
    }
    return values;
}

struct Reductions {
    float max;
    float sum;
    RunMoments moments;
};

Reductions reduce(const std::vector<float>& values) {
    return {maxOf(values.data(), values.size()), sumOf(values.data(), values.size()),
            runMoments(values.data(), values.size())};
}

TEST(VectorMath, RowReductionsOfBothRoadsGiveTheSameBitsAndMatchSumsInDouble) {
    unsigned seed = 1;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::vector<float> values = valuesOf(row, seed++);
        double sum = 0;
        double magnitude = 0;
        for (const float v : values) {
            sum += v;
            magnitude += std::fabs(v);
        }
        const double mean = sum / static_cast<double>(values.size());
        double squares = 0;
        for (const float v : values) {
            squares += (v - mean) * (v - mean);
        }
        const double variance = squares / static_cast<double>(values.size());

        const Reductions wide = reduce(values);
        Reductions plain{};
        {
            const ScopedPlainRowRoad held;
            plain = reduce(values);
        }
        for (const Reductions& r : {wide, plain}) {
            EXPECT_EQ(r.max, *std::max_element(values.begin(), values.end()));
            EXPECT_NEAR(r.sum, sum, 1e-5 * magnitude + 1e-30);
            EXPECT_NEAR(r.moments.mean, mean, 1e-12 * (std::fabs(mean) + std::sqrt(variance)));
            EXPECT_NEAR(r.moments.variance, variance, 1e-10 * variance + 1e-20);
        }
        // The roads take the same additions in the same order.
        EXPECT_EQ(wide.sum, plain.sum);
        EXPECT_EQ(wide.moments.mean, plain.moments.mean);
        EXPECT_EQ(wide.moments.variance, plain.moments.variance);
    }
}

TEST(VectorMath, MaxOfSeesMinusInfinityAndTheTailsLastValue) {
    // Masked attention rows hold -inf; the largest value may sit in the tail after the vectors.
    std::vector<float> values(35, -INFINITY);
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain road" : "default road");
        const auto held = plain ? std::make_optional<ScopedPlainRowRoad>() : std::nullopt;
        EXPECT_EQ(maxOf(values.data(), values.size()), -INFINITY);
        values.back() = -3.0f;
        EXPECT_EQ(maxOf(values.data(), values.size()), -3.0f);
        values.back() = -INFINITY;
    }
}

TEST(VectorMath, ShiftAndScaleGivesTheScalarBitsOnBothRoadsInPlaceOrNot) {
    unsigned seed = 100;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::vector<float> values = valuesOf(row, seed++);
        const float shift = 0.75f;
        const float scale = -1.5f;
        std::vector<float> expected(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            expected[i] = (values[i] - shift) * scale;
        }
        for (const bool plain : {false, true}) {
            SCOPED_TRACE(plain ? "plain road" : "default road");
            const auto held = plain ? std::make_optional<ScopedPlainRowRoad>() : std::nullopt;
            // A guard value after the row: the tail must not write past it.
            std::vector<float> target(values.size() + 1, 42.0f);
            shiftAndScale(values.data(), target.data(), values.size(), shift, scale);
            EXPECT_EQ(std::vector<float>(target.begin(), target.end() - 1), expected);
            EXPECT_EQ(target.back(), 42.0f);
            std::vector<float> inPlace = values;
            shiftAndScale(inPlace.data(), inPlace.data(), inPlace.size(), shift, scale);
            EXPECT_EQ(inPlace, expected);
        }
    }
}

// The maps against the C library's value by value, over the rows' lengths (whole vectors, tails,
// a tail alone) and past both ends of expf's range: within a few units in the last place, and
// nothing written after the row.
// Softmax's exponential: exp where it is a normal float, zero below (minus infinity included), a
// NaN kept; in whole vectors and in the tail alike.
TEST(VectorMath, FlushedExponentialIsZeroWhereExpWouldBeSubnormal) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> exponent(-200.0f, 0.0f);
    std::vector<float> values(37);
    for (float& v : values) {
        v = exponent(random);
    }
    const float special[] = {0.0f,    -1.0f,    -87.0f,    -87.32f, -87.34f,
                             -100.0f, -1000.0f, -INFINITY, NAN};
    for (std::size_t i = 0; i < std::size(special); ++i) {
        values[i] = special[i];
        values[values.size() - 1 - i] = special[i];
    }
    std::vector<float> mapped = values;
    mapped.push_back(42.0f);  // a guard after the row
    expFlushedInPlace(mapped.data(), values.size());
    EXPECT_EQ(mapped.back(), 42.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i]);
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(mapped[i]));
        } else if (values[i] < -87.33f) {
            EXPECT_EQ(mapped[i], 0.0f);
        } else {
            EXPECT_NEAR(mapped[i], std::exp(values[i]), 4e-7f * std::exp(values[i]));
        }
    }
}

TEST(VectorMath, ExponentialMapsAgreeWithTheScalarFunctionsAndKeepToTheRow) {
    unsigned seed = 200;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::vector<float> values = valuesOf(row, seed++);
        if (values.size() > 2) {
            values[0] = -120.0f;                // exp underflows to 0, sigmoid to 0
            values[values.size() - 1] = 95.0f;  // exp overflows to inf, sigmoid is 1
        }
        const auto close = [](float got, float expected) {
            if (std::isinf(expected) || expected == 0.0f) {
                return got == expected;
            }
            return std::fabs(got - expected) <= 4e-7f * std::fabs(expected) + 1e-37f;
        };
        const struct {
            const char* name;
            std::function<void(float*, std::size_t)> map;
            std::function<float(float)> scalar;
        } maps[] = {
            {"exp", expInPlace, [](float x) { return std::exp(x); }},
            {"sigmoid", [](float* v, std::size_t n) { sigmoidInPlace(v, n, false); },
             [](float x) { return 1.0f / (1.0f + std::exp(-x)); }},
            {"silu", [](float* v, std::size_t n) { sigmoidInPlace(v, n, true); },
             [](float x) { return x / (1.0f + std::exp(-x)); }},
        };
        for (const auto& m : maps) {
            SCOPED_TRACE(m.name);
            std::vector<float> mapped = values;
            mapped.push_back(42.0f);  // a guard after the row
            m.map(mapped.data(), values.size());
            EXPECT_EQ(mapped.back(), 42.0f);
            int wrong = 0;
            for (std::size_t i = 0; i < values.size() && wrong < 5; ++i) {
                const float expected = m.scalar(values[i]);
                if (!close(mapped[i], expected)) {
                    ADD_FAILURE() << "at " << i << " of " << values[i] << ": " << mapped[i]
                                  << " for " << expected;
                    ++wrong;
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime::ops
