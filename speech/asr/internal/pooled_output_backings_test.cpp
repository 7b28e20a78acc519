#include "speech/asr/internal/pooled_output_backings.h"

#include <gtest/gtest.h>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::speech::internal {
namespace {

namespace ml = platform::ml;
using ml::DictionaryFeatureProvider;
using ml::FeatureValue;
using ml::MultiArray;
using ml::MultiArrayDataType;

constexpr const char* kProgram = "pooled-backings-ramp";

// "y" [1, n] holds 0..n-1 where n is element 0 of "x" [1]: the output's shape follows a value,
// so one input size can give two output shapes.
void registerRamp() {
    ml::FeatureDescription x;
    x.name = "x";
    x.dataType = MultiArrayDataType::Int32;
    x.shape = {1};
    ml::FeatureDescription y;
    y.name = "y";
    y.dataType = MultiArrayDataType::Float32;
    y.shape = {1, 1};
    y.shapeRanges = {{1, 1}, {1, std::nullopt}};
    ml::ModelDescription description;
    description.inputs = {x};
    description.outputs = {y};
    ml::registerTestModelForTest(
        kProgram, description,
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&,
           const ml::PredictionOptions& options) -> Result<DictionaryFeatureProvider::Features> {
            const auto n = static_cast<std::int64_t>(
                input.featureValue("x")->multiArrayValue()->valueAtOffset(0));
            const std::int64_t shape[] = {1, n};
            auto y = ml::testProgramOutputArray(options, "y", shape, MultiArrayDataType::Float32);
            if (!y)
                return fail(y.error());
            for (std::int64_t i = 0; i < n; ++i)
                (*y)->setValueAtOffset(i, static_cast<double>(i));
            return DictionaryFeatureProvider::Features{{"y", FeatureValue::fromMultiArray(*y)}};
        });
}

class PooledOutputBackingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerRamp();
        const auto folder = temp_.path() / "Ramp.mlmodelc";
        platform::testing::writeCompiledModelFolder(folder,
                                                    platform::testing::metadataFor(kProgram));
        model_ = ml::Model::load(folder).value();
    }
    void TearDown() override { ml::unregisterTestModelForTest(kProgram); }

    static DictionaryFeatureProvider input(std::int32_t n) {
        auto x = MultiArray::create({1}, MultiArrayDataType::Int32).value();
        x->dataAs<std::int32_t>()[0] = n;
        return DictionaryFeatureProvider({{"x", FeatureValue::fromMultiArray(x)}});
    }

    static std::shared_ptr<MultiArray> output(const ml::FeatureProvider& outputs) {
        return outputs.featureValue("y")->multiArrayValue();
    }

    platform::testing::TempFolder temp_;
    std::shared_ptr<ml::Model> model_;
    MLArrayCache pool_{10};
    PooledOutputBackings backings_{pool_};
};

TEST_F(PooledOutputBackingsTest, SecondPredictionOfASizeWritesIntoAPooledArray) {
    PooledOutputBackings::Lease first;
    const auto learned = backings_.predict(model_, 4, input(4), first);
    ASSERT_TRUE(learned.ok()) << learned.error().message;
    EXPECT_TRUE(first.empty()) << "nothing is known before the first prediction";
    EXPECT_EQ(pool_.keyCount(), 0u);

    std::shared_ptr<MultiArray> pooled;
    {
        PooledOutputBackings::Lease second;
        const auto result = backings_.predict(model_, 4, input(4), second);
        ASSERT_TRUE(result.ok()) << result.error().message;
        ASSERT_FALSE(second.empty());
        pooled = output(**result);
        EXPECT_EQ(pooled, second.options().outputBackings.at("y"));
        EXPECT_EQ(pooled->shape(), (std::vector<std::int64_t>{1, 4}));
        EXPECT_EQ(pooled->valueAtOffset(3), 3);
    }
    EXPECT_EQ(pool_.pooledCount({1, 4}, MultiArrayDataType::Float32), 1u) << "given back";

    PooledOutputBackings::Lease third;
    const auto again = backings_.predict(model_, 4, input(4), third);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(output(**again), pooled) << "the same pooled array serves the next prediction";
    PooledOutputBackings::Lease otherSize;
    ASSERT_TRUE(backings_.predict(model_, 5, input(5), otherSize).ok());
    EXPECT_TRUE(otherSize.empty()) << "another input size has shapes of its own";
}

TEST_F(PooledOutputBackingsTest, OutputThatChangedShapeIsPredictedAgainWithoutBackings) {
    PooledOutputBackings::Lease lease;
    ASSERT_TRUE(backings_.predict(model_, 1, input(2), lease).ok());

    // Same input size, other output shape: the remembered [1, 2] backing is refused.
    const auto changed = backings_.predict(model_, 1, input(3), lease);

    ASSERT_TRUE(changed.ok()) << changed.error().message;
    EXPECT_TRUE(lease.empty());
    EXPECT_EQ(output(**changed)->shape(), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(output(**changed)->valueAtOffset(2), 2);
    EXPECT_EQ(pool_.pooledCount({1, 2}, MultiArrayDataType::Float32), 1u)
        << "the refused backing went back to the pool";
    PooledOutputBackings::Lease next;
    ASSERT_TRUE(backings_.predict(model_, 1, input(3), next).ok());
    EXPECT_FALSE(next.empty()) << "the new shape was learned";
}

TEST_F(PooledOutputBackingsTest, ShapesOfAReleasedModelNeverApplyToAnother) {
    PooledOutputBackings::Lease lease;
    ASSERT_TRUE(backings_.predict(model_, 4, input(4), lease).ok());
    const auto folder = temp_.path() / "Ramp.mlmodelc";
    model_.reset();
    auto reloaded = ml::Model::load(folder).value();

    EXPECT_TRUE(backings_.borrow(reloaded, 4).empty());
}

}  // namespace
}  // namespace korvane::speech::internal
