#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;

using Inputs = std::map<std::string, OpValue, std::less<>>;

Tensor shapeOf(std::vector<std::int32_t> dims) {
    return Tensor::fromValues<std::int32_t>({static_cast<std::int64_t>(dims.size())}, dims).value();
}

struct Moments {
    double mean = 0.0;
    double variance = 0.0;
};

Moments momentsOf(const std::vector<float>& values) {
    Moments m;
    for (const float v : values) {
        m.mean += v;
    }
    m.mean /= static_cast<double>(values.size());
    for (const float v : values) {
        m.variance += (v - m.mean) * (v - m.mean);
    }
    m.variance /= static_cast<double>(values.size());
    return m;
}

Tensor draw(const std::string& op, Inputs inputs) {
    const auto out = callOp(op, std::move(inputs));
    EXPECT_TRUE(out.ok()) << op << ": " << (out.ok() ? "" : out.error().message);
    return out.ok() ? out->at(0) : Tensor();
}

// 20000 draws: the sample mean is within ~4.5 standard errors of the true one (the moment
// checks run seeded, so they give the same answer every time).
constexpr std::int32_t kDraws = 20000;

TEST(RandomOps, DistributionsHaveTheirMomentsShapeAndDtype) {
    struct Case {
        const char* op;
        Inputs parameters;
        double mean, variance;
        DType type;
        double low, high;  // every value lies in [low, high]
    };
    const Case table[] = {
        {"random_uniform",
         {{"low", Tensor::scalar(-2.0f)}, {"high", Tensor::scalar(4.0f)}},
         1.0,
         3.0,
         DType::Float32,
         -2.0,
         4.0},
        {"random_uniform", {}, 0.5, 1.0 / 12, DType::Float32, 0.0, 1.0},
        {"random_normal",
         {{"mean", Tensor::scalar(3.0f)}, {"stddev", Tensor::scalar(0.5f)}},
         3.0,
         0.25,
         DType::Float32,
         -INFINITY,
         INFINITY},
        {"random_normal",
         {{"mean", Tensor::scalar(Float16::fromFloat(-1.0f))},
          {"stddev", Tensor::scalar(Float16::fromFloat(2.0f))}},
         -1.0,
         4.0,
         DType::Float16,
         -INFINITY,
         INFINITY},
        {"random_bernoulli", {{"prob", Tensor::scalar(0.3f)}}, 0.3, 0.21, DType::Float32, 0.0, 1.0},
        {"random_bernoulli", {}, 0.5, 0.25, DType::Float32, 0.0, 1.0},
    };
    for (const auto& c : table) {
        const auto label = fmt::format("{} {}", c.op, dtypeName(c.type));
        Inputs inputs = c.parameters;
        inputs.emplace("shape", shapeOf({4, kDraws / 4}));
        inputs.emplace("seed", Tensor::scalar<std::int32_t>(11));
        const Tensor out = draw(c.op, inputs);
        ASSERT_TRUE(out.valid()) << label;
        EXPECT_EQ(out.shape(), (Shape{4, kDraws / 4})) << label;
        EXPECT_EQ(out.dtype(), c.type) << label;
        const auto values = out.toFloatVector();
        const auto m = momentsOf(values);
        const double standardError = std::sqrt(c.variance / kDraws);
        EXPECT_NEAR(m.mean, c.mean, 4.5 * standardError) << label;
        EXPECT_NEAR(m.variance, c.variance, 0.06 * c.variance) << label;
        for (const float v : values) {
            ASSERT_TRUE(v >= c.low && v <= c.high) << label << " gave " << v;
        }
        if (std::string_view(c.op) == "random_bernoulli") {
            for (const float v : values) {
                ASSERT_TRUE(v == 0.0f || v == 1.0f) << label << " gave " << v;
            }
        }
    }
}

TEST(RandomOps, CategoricalDrawsFollowTheRowDistributions) {
    // Row 0 as logits, row 1 with a class that can never be drawn.
    const std::vector<float> logits = {0.0f,      std::log(2.0f), std::log(5.0f),
                                       -INFINITY, std::log(3.0f), 0.0f};
    const std::vector<std::vector<double>> expected = {{1 / 8.0, 2 / 8.0, 5 / 8.0},
                                                       {0.0, 3 / 4.0, 1 / 4.0}};
    const Tensor x = Tensor::fromValues<float>({2, 3}, logits).value();
    const Tensor probs = Tensor::fromValues<float>({2, 3}, {1, 2, 5, 0, 3, 1}).value();
    for (const auto& [mode, input] : {std::pair{"logits", x}, std::pair{"probs", probs}}) {
        const Tensor out =
            draw("random_categorical", {{"x", input},
                                        {"mode", Tensor::stringScalar(mode)},
                                        {"size", Tensor::scalar<std::int32_t>(kDraws)},
                                        {"seed", Tensor::scalar<std::int32_t>(5)}});
        ASSERT_TRUE(out.valid()) << mode;
        ASSERT_EQ(out.shape(), (Shape{2, kDraws})) << mode;
        EXPECT_EQ(out.dtype(), DType::Float32) << mode;
        for (std::size_t row = 0; row < 2; ++row) {
            std::vector<double> counts(3, 0.0);
            for (std::int64_t k = 0; k < kDraws; ++k) {
                const float c = out.floatAt(static_cast<std::int64_t>(row) * kDraws + k);
                ASSERT_TRUE(c == 0.0f || c == 1.0f || c == 2.0f) << mode << " drew " << c;
                counts[static_cast<std::size_t>(c)] += 1.0 / kDraws;
            }
            for (std::size_t c = 0; c < 3; ++c) {
                const double p = expected[row][c];
                EXPECT_NEAR(counts[c], p, 4.5 * std::sqrt(p * (1 - p) / kDraws) + 1e-12)
                    << mode << " row " << row << " class " << c;
            }
        }
    }
}

TEST(RandomOps, ASeedRepeatsTheValuesAndNoSeedGivesFreshOnes) {
    const Tensor logits = Tensor::fromValues<float>({2, 4}, {0, 1, 2, 3, 3, 2, 1, 0}).value();
    const std::pair<const char*, Inputs> ops[] = {
        {"random_uniform", {{"shape", shapeOf({3, 50})}}},
        {"random_normal", {{"shape", shapeOf({3, 50})}}},
        {"random_bernoulli", {{"shape", shapeOf({3, 50})}}},
        {"random_categorical", {{"x", logits}, {"size", Tensor::scalar<std::int32_t>(50)}}},
    };
    for (const auto& [op, base] : ops) {
        auto withSeed = [&op = op, &base = base](std::optional<std::int32_t> seed) {
            Inputs inputs = base;
            if (seed) {
                inputs.emplace("seed", Tensor::scalar<std::int32_t>(*seed));
            }
            return draw(op, inputs).toFloatVector();
        };
        EXPECT_EQ(withSeed(7), withSeed(7)) << op;
        EXPECT_NE(withSeed(7), withSeed(8)) << op;
        EXPECT_NE(withSeed(-1), withSeed(-1)) << op;
        EXPECT_NE(withSeed(std::nullopt), withSeed(std::nullopt)) << op;
    }
}

TEST(RandomOps, BadShapesAndDistributionsAreInvalidInputErrors) {
    const Tensor negative = Tensor::fromValues<float>({1, 2}, {-0.5f, 1.0f}).value();
    const Tensor zeros = Tensor::fromValues<float>({1, 2}, {0.0f, 0.0f}).value();
    const Tensor ok = Tensor::fromValues<float>({1, 2}, {0.5f, 0.5f}).value();
    struct Bad {
        const char* label;
        const char* op;
        Inputs inputs;
    };
    const Bad table[] = {
        {"negative dim", "random_uniform", {{"shape", shapeOf({2, -3})}}},
        {"integer parameter",
         "random_normal",
         {{"shape", shapeOf({2})}, {"mean", Tensor::scalar<std::int32_t>(1)}}},
        {"negative probability",
         "random_categorical",
         {{"x", negative}, {"mode", Tensor::stringScalar("probs")}}},
        {"row without mass",
         "random_categorical",
         {{"x", zeros}, {"mode", Tensor::stringScalar("probs")}}},
        {"all logits -inf",
         "random_categorical",
         {{"x", Tensor::fromValues<float>({2}, {-INFINITY, -INFINITY}).value()}}},
        {"unknown mode", "random_categorical", {{"x", ok}, {"mode", Tensor::stringScalar("odds")}}},
        {"negative size",
         "random_categorical",
         {{"x", ok}, {"size", Tensor::scalar<std::int32_t>(-1)}}},
        {"scalar x", "random_categorical", {{"x", Tensor::scalar(1.0f)}}},
    };
    for (const auto& bad : table) {
        const auto out = callOp(bad.op, bad.inputs);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find(bad.op), std::string::npos) << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
