#include "speech/tts/g2p/g2p_logits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;

// A decoder output whose "logits" hold `values` in the given shape and strides.
ml::DictionaryFeatureProvider logitsOutput(std::vector<std::int64_t> shape,
                                           std::optional<std::vector<std::int64_t>> strides,
                                           const std::vector<float>& values) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32,
                                        std::move(strides));
    EXPECT_TRUE(array.ok());
    const auto room = (*array)->storageByteCount() / sizeof(float);
    std::copy_n(values.begin(), std::min(values.size(), room), (*array)->dataAs<float>());
    return ml::DictionaryFeatureProvider({{"logits", ml::FeatureValue::fromMultiArray(*array)}});
}

TEST(G2PGreedyTokenTest, ReadsTheLastDecodedPositionThroughTheStrides) {
    // Two positions of three scores, each row padded to four: position 1 is {0.1, 0.9, 0.9}.
    const auto padded = logitsOutput({1, 2, 3}, std::vector<std::int64_t>{8, 4, 1},
                                     {5.0f, 0.0f, 0.0f, 9.0f, 0.1f, 0.9f, 0.9f, 9.0f});
    EXPECT_EQ(g2pGreedyToken(padded, 2), 1);  // the first of equal best scores
    EXPECT_EQ(g2pGreedyToken(padded, 1), 0);
}

TEST(G2PGreedyTokenTest, RefusesLogitsItWouldReadPast) {
    const struct {
        const char* name;
        std::vector<std::int64_t> shape;
        std::int64_t positions;
        std::optional<std::int64_t> token;
    } cases[] = {
        {.name = "fewer positions than decoded", .shape = {1, 2, 3}, .positions = 3},
        {.name = "another rank", .shape = {2, 3}, .positions = 1},
        {.name = "no batch", .shape = {0, 2, 3}, .positions = 1},
        {.name = "an empty vocabulary", .shape = {1, 2, 0}, .positions = 5, .token = 0},
    };
    for (const auto& c : cases) {
        const auto output = logitsOutput(c.shape, std::nullopt, std::vector<float>(6, 0.0f));
        EXPECT_EQ(g2pGreedyToken(output, c.positions), c.token) << c.name;
    }
    EXPECT_EQ(g2pGreedyToken(ml::DictionaryFeatureProvider({}), 1), std::nullopt);
}

}  // namespace
}  // namespace korvane::speech
