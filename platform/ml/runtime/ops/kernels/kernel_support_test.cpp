#include "platform/ml/runtime/ops/kernels/kernel_support.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/ml/float16.h"

namespace korvane::platform::ml::runtime::ops {
namespace kernel_support_test {

enum class Bias { None, Common, PerValue };

// The plain road, value by value: the sum with its bias rounded to fp16, the rounded value
// widened and passed through the activation as an op of its own would, and rounded again.
Float16 plainNarrowed(float value, const float* bias, FusedActivation activation) {
    if (bias != nullptr) {
        value += *bias;
    }
    Float16 rounded = Float16::fromFloat(value);
    if (activation == FusedActivation::none) {
        return rounded;
    }
    float widened = rounded.toFloat();
    applyActivation(activation, &widened, 1);
    return Float16::fromFloat(widened);
}

// Sums of every kind a product gives the narrowing: ordinary values of both signs, signed zeros,
// values that round to a zero of either sign or to infinity in fp16, infinities and NaN.
std::vector<float> sums(std::size_t count, std::mt19937& random) {
    std::uniform_real_distribution<float> uniform(-8.0f, 8.0f);
    const float specials[] = {0.0f,
                              -0.0f,
                              1e-9f,
                              -1e-9f,
                              70000.0f,
                              -70000.0f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = i % 7 == 3 ? specials[(i / 7) % std::size(specials)] : uniform(random);
    }
    return values;
}

// Every road of narrowBiasedActivated (sixteen values at a time on AVX-512, the last few under a
// mask; eight at a time on AVX2, the rest by blocks of 512: counts around each), each activation
// and each form of the bias, against the plain road bit for bit.
TEST(KernelSupport, BiasedNarrowingMatchesThePlainRoadValueByValue) {
    const std::size_t counts[] = {1, 15, 16, 17, 100, 511, 512, 513, 1300};
    const FusedActivation activations[] = {FusedActivation::none, FusedActivation::relu,
                                           FusedActivation::sigmoid, FusedActivation::silu};
    const Bias biases[] = {Bias::None, Bias::Common, Bias::PerValue};
    std::mt19937 random(5);
    for (const std::size_t count : counts) {
        const std::vector<float> values = sums(count, random);
        std::vector<float> perValue = sums(count, random);
        const float common = -0.75f;
        for (const FusedActivation activation : activations) {
            for (const Bias bias : biases) {
                SCOPED_TRACE(fmt::format("count {}, activation {}, bias {}", count,
                                         static_cast<int>(activation), static_cast<int>(bias)));
                std::vector<Float16> narrowed(count);
                narrowBiasedActivated(
                    values.data(), bias == Bias::PerValue ? perValue.data() : nullptr,
                    bias == Bias::Common ? &common : nullptr, narrowed.data(), count, activation);
                for (std::size_t i = 0; i < count; ++i) {
                    const float* biasOf = bias == Bias::PerValue ? &perValue[i]
                                          : bias == Bias::Common ? &common
                                                                 : nullptr;
                    const Float16 expected = plainNarrowed(values[i], biasOf, activation);
                    if (std::isnan(expected.toFloat())) {
                        EXPECT_TRUE(std::isnan(narrowed[i].toFloat())) << "at " << i;
                    } else {
                        ASSERT_EQ(narrowed[i].bits, expected.bits)
                            << "at " << i << ": " << values[i] << " gave " << narrowed[i].toFloat()
                            << ", the plain road " << expected.toFloat();
                    }
                }
            }
        }
    }
}

}  // namespace kernel_support_test
}  // namespace korvane::platform::ml::runtime::ops
