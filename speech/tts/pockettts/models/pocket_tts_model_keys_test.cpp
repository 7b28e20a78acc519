// Finding the state outputs of the flow models and the Mimi decoder from their descriptions.

#include "speech/tts/pockettts/models/pocket_tts_model_keys.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using platform::ml::FeatureDescription;
using platform::ml::FeatureType;
using platform::ml::ModelDescription;
using KeyShape = std::vector<std::int64_t>;

FeatureDescription featureArray(std::string name, KeyShape shape) {
    FeatureDescription feature;
    feature.name = std::move(name);
    feature.shape = std::move(shape);
    return feature;
}

// Six caches named out of order, six counters, the hidden state and the logit.
ModelDescription tinyFlowDescription(int positions = 6, bool withEos = true) {
    ModelDescription model;
    for (int n : {11, 1, 5, 3, 9, 7})
        model.outputs.push_back(
            featureArray("new_cache_" + std::to_string(n) + "_x", {2, 1, 512, 16, 64}));
    for (int i = positions; i > 0; --i)
        model.outputs.push_back(featureArray("pos_out_" + std::to_string(i), {1}));
    model.outputs.push_back(featureArray("hidden", {1, 1, 1024}));
    if (withEos)
        model.outputs.push_back(featureArray("eos", {1, 1, 1}));
    FeatureDescription text = featureArray("label", {});
    text.type = FeatureType::string;
    model.outputs.push_back(text);
    return model;
}

TEST(PocketTtsLayerKeysTest, OrdersDiscoveredCachesByLayerAndCountersByNumber) {
    const auto keys = PocketTtsLayerKeys::discover(tinyFlowDescription(), true, 6, "flowlm_step");
    ASSERT_TRUE(keys.ok()) << keys.error().description();
    EXPECT_EQ(keys->cacheKeys,
              (std::vector<std::string>{"new_cache_1_x", "new_cache_3_x", "new_cache_5_x",
                                        "new_cache_7_x", "new_cache_9_x", "new_cache_11_x"}));
    EXPECT_EQ(keys->positionKeys.front(), "pos_out_1");
    EXPECT_EQ(keys->positionKeys.back(), "pos_out_6");
    EXPECT_FALSE(keys->vCacheKeys.has_value());
    EXPECT_EQ(keys->transformerOut, "hidden");
    EXPECT_EQ(keys->eosLogit, "eos");

    const auto conditioner =
        PocketTtsLayerKeys::discover(tinyFlowDescription(6, false), false, 6, "c");
    ASSERT_TRUE(conditioner.ok());
    EXPECT_FALSE(conditioner->transformerOut.has_value());
    EXPECT_FALSE(conditioner->eosLogit.has_value());
}

TEST(PocketTtsLayerKeysTest, NamesWhatIsMissing) {
    EXPECT_EQ(PocketTtsLayerKeys::discover(tinyFlowDescription(), true, 24, "flowlm_step")
                  .error()
                  .description(),
              "PocketTTS layer-key discovery on flowlm_step: expected 24 cache outputs, found 6");
    EXPECT_EQ(
        PocketTtsLayerKeys::discover(tinyFlowDescription(5), true, 6, "flowlm_step")
            .error()
            .description(),
        "PocketTTS layer-key discovery on flowlm_step: 6 cache outputs but 5 position outputs");
    EXPECT_EQ(PocketTtsLayerKeys::discover(tinyFlowDescription(6, false), true, 6, "flowlm_step")
                  .error()
                  .description(),
              "PocketTTS flowlm_step missing flowlm outputs (transformer=true, eos=false)");
}

TEST(PocketTtsLayerKeysTest, ReadsNumbersFromNames) {
    EXPECT_EQ(PocketTtsLayerKeys::cacheLayerIndex("new_cache_2_k"), 0);
    EXPECT_EQ(PocketTtsLayerKeys::cacheLayerIndex("new_cache_3_k"), 1);
    EXPECT_FALSE(PocketTtsLayerKeys::cacheLayerIndex("new_cache_3").has_value());
    EXPECT_FALSE(PocketTtsLayerKeys::cacheLayerIndex("new_cache__k").has_value());
    EXPECT_FALSE(PocketTtsLayerKeys::cacheLayerIndex("cache_3_k").has_value());
    EXPECT_EQ(PocketTtsLayerKeys::trailingNumber("var_10"), 10);
    EXPECT_FALSE(PocketTtsLayerKeys::trailingNumber("var_").has_value());

    const auto fixed = PocketTtsLayerKeys::fixed(2, true);
    EXPECT_EQ(fixed.cacheKeys, (std::vector<std::string>{"new_k_cache0", "new_k_cache1"}));
    EXPECT_EQ(fixed.vCacheKeys, (std::vector<std::string>{"new_v_cache0", "new_v_cache1"}));
    EXPECT_EQ(fixed.positionKeys.back(), "new_position1");
    EXPECT_EQ(fixed.eosLogit, "is_eos");
    EXPECT_FALSE(PocketTtsLayerKeys::fixed(2, false).transformerOut.has_value());
}

TEST(PocketTtsMimiKeysTest, PairsStateByNameThenByShapeInCanonicalOrder) {
    ModelDescription model;
    model.inputs = {featureArray("latent", {1, 1, 32}), featureArray("attn0_cache", {2, 3}),
                    featureArray("conv0_prev", {1, 4}), featureArray("upsample_partial", {1, 4}),
                    featureArray("extra", {9})};
    model.outputs = {featureArray("audio", {1, 1, 1920}), featureArray("attn0_cache", {7}),
                     featureArray("var_10", {1, 4}), featureArray("var_2", {1, 4})};
    const auto keys = PocketTtsMimiKeys::discover(model);
    ASSERT_TRUE(keys.ok()) << keys.error().description();
    EXPECT_EQ(keys->audioOutput, "audio");
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(keys->stateMapping, (std::vector<Pair>{{"upsample_partial", "var_2"},
                                                     {"attn0_cache", "attn0_cache"},
                                                     {"conv0_prev", "var_10"}}));
    EXPECT_EQ(keys->stateShapes.size(), 4u);
    EXPECT_EQ(keys->stateShapes.at("extra"), KeyShape{9});

    model.outputs.pop_back();
    EXPECT_EQ(PocketTtsMimiKeys::discover(model).error().description(),
              "PocketTTS Mimi decoder: no output of shape [1, 4] for state input 'conv0_prev'");
    model.outputs.erase(model.outputs.begin());
    EXPECT_EQ(PocketTtsMimiKeys::discover(model).error().description(),
              "PocketTTS Mimi decoder is missing a [1, 1, 1920] audio output");
}

}  // namespace
}  // namespace korvane::speech
