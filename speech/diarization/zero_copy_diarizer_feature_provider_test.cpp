#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

#include <gtest/gtest.h>

#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using ml::FeatureValue;

std::shared_ptr<ml::MultiArray> array(std::int64_t length) {
    return ANEMemoryUtils::createAlignedArray(std::vector<std::int64_t>{1, length},
                                              ml::MultiArrayDataType::Float32, true)
        .value();
}

TEST(ZeroCopyDiarizerFeatureProvider, ServesTheArraysItWasGivenByName) {
    const auto waveform = array(160);
    const ZeroCopyDiarizerFeatureProvider provider(
        {{"waveform", FeatureValue::fromMultiArray(waveform)},
         {"rate", FeatureValue::fromInt64(16000)}});
    EXPECT_EQ(provider.featureNames(), (std::set<std::string>{"rate", "waveform"}));
    EXPECT_EQ(provider.featureValue("waveform")->multiArrayValue(), waveform);
    EXPECT_EQ(provider.featureValue("rate")->int64Value(), 16000);
    EXPECT_FALSE(provider.featureValue("mask").has_value());
}

TEST(ZeroCopyDiarizerFeatureProvider, BatchesPairsUpToTheShorterList) {
    const std::vector waveforms = {array(16), array(16), array(16)};
    const std::vector masks = {array(4), array(4)};
    const auto batch = ZeroCopyDiarizerFeatureProvider::makeBatch(waveforms, masks);
    ASSERT_EQ(batch.size(), 2u);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batch[i].featureNames(), (std::set<std::string>{"waveform", "mask"}));
        EXPECT_EQ(batch[i].featureValue("waveform")->multiArrayValue(), waveforms[i]);
        EXPECT_EQ(batch[i].featureValue("mask")->multiArrayValue(), masks[i]);
    }
}

TEST(ZeroCopyDiarizerFeatureProvider, ChainsAnOutputIntoTheNextInputs) {
    const auto features = array(80);
    const auto staleFeatures = array(80);
    const ZeroCopyDiarizerFeatureProvider output(
        {{"features", FeatureValue::fromMultiArray(features)}});
    const ZeroCopyDiarizerFeatureProvider::Features existing = {
        {"feats", FeatureValue::fromMultiArray(staleFeatures)},
        {"speaker", FeatureValue::fromString("A")}};

    const auto chained =
        ZeroCopyDiarizerFeatureProvider::chain(output, "features", "feats", existing);
    ASSERT_TRUE(chained.has_value());
    EXPECT_EQ(chained->featureValue("feats")->multiArrayValue(), features);
    EXPECT_EQ(*chained->featureValue("speaker")->stringValue(), "A");
    EXPECT_EQ(chained->featureNames().size(), 2u);

    EXPECT_FALSE(
        ZeroCopyDiarizerFeatureProvider::chain(output, "embedding", "feats", existing).has_value());
}

}  // namespace
}  // namespace korvane::speech
