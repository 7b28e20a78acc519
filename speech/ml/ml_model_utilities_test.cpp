// Zero-copy features, bulk fill and copy of arrays, and the model configuration utilities.

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "platform/ml/model_error.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/ml/ml_model_configuration_utils.h"
#include "speech/ml/multi_array_fill.h"
#include "speech/ml/zero_copy_feature_provider.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using ml::MultiArray;
using ml::MultiArrayDataType;

std::vector<double> values(const MultiArray& array) {
    std::vector<double> out;
    for (std::int64_t i = 0; i < array.count(); ++i)
        out.push_back(array.value(i).value());
    return out;
}

TEST(ZeroCopyFeatureProvider, ServesTheSameArraysAndForwardsUnderANewName) {
    auto mel = MultiArray::create({1, 80, 10}, MultiArrayDataType::Float32).value();
    const ZeroCopyFeatureProvider source({{"mel", ml::FeatureValue::fromMultiArray(mel)},
                                          {"length", ml::FeatureValue::fromInt64(10)}});

    const auto forwarded = ZeroCopyFeatureProvider::forwarding("mel", source, "audio_features");
    const auto absent = ZeroCopyFeatureProvider::forwarding("missing", source, "x");

    EXPECT_EQ(source.featureNames(), (std::set<std::string>{"length", "mel"}));
    EXPECT_EQ(source.featureValue("mel")->multiArrayValue(), mel);
    ASSERT_TRUE(forwarded);
    EXPECT_EQ(forwarded->featureNames(), std::set<std::string>{"audio_features"});
    EXPECT_EQ(forwarded->featureValue("audio_features")->multiArrayValue(), mel);
    EXPECT_FALSE(absent);
}

TEST(MultiArrayFill, TakesTheBulkRoadOnlyWhereItCanStoreNatively) {
    struct Case {
        const char* name;
        MultiArrayDataType type;
        std::optional<std::vector<std::int64_t>> strides;
        double value;
        BulkWrite road;
        double stored;
    };
    const Case cases[] = {
        {"half zero", MultiArrayDataType::Float16, std::nullopt, 0, BulkWrite::wholeBuffer, 0},
        {"half 1.5", MultiArrayDataType::Float16, std::nullopt, 1.5, BulkWrite::elementByElement,
         1.5},
        {"float", MultiArrayDataType::Float32, std::nullopt, -2.5, BulkWrite::wholeBuffer, -2.5},
        {"double", MultiArrayDataType::Float64, std::nullopt, 1e300, BulkWrite::wholeBuffer, 1e300},
        {"int truncates", MultiArrayDataType::Int32, std::nullopt, -3.9, BulkWrite::wholeBuffer,
         -3},
        {"int saturates", MultiArrayDataType::Int32, std::nullopt, 1e12, BulkWrite::wholeBuffer,
         2147483647},
        {"padded rows", MultiArrayDataType::Float32, std::vector<std::int64_t>{16, 1}, 7,
         BulkWrite::elementByElement, 7},
    };
    for (const Case& c : cases) {
        auto array = MultiArray::create({3, 5}, c.type, c.strides).value();
        if (c.value == 0) {
            ASSERT_TRUE(array->setValue(14, 9).ok());
        }

        EXPECT_EQ(fill(*array, c.value), c.road) << c.name;

        EXPECT_EQ(values(*array), std::vector<double>(15, c.stored)) << c.name;
    }
}

TEST(MultiArrayCopy, MovesEqualLayoutsInOneBlockAndOthersElementByElement) {
    auto source = MultiArray::create({2, 3}, MultiArrayDataType::Float32).value();
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(source->setValue(i, i + 1).ok());
    auto same = MultiArray::create({2, 3}, MultiArrayDataType::Float32).value();
    auto padded =
        MultiArray::create({2, 3}, MultiArrayDataType::Float32, std::vector<std::int64_t>{16, 1})
            .value();
    auto half = MultiArray::create({2, 3}, MultiArrayDataType::Float16).value();
    auto tooBig = MultiArray::create({2, 4}, MultiArrayDataType::Float32).value();

    EXPECT_EQ(copy(*same, *source).value(), BulkWrite::wholeBuffer);
    EXPECT_EQ(copy(*padded, *source).value(), BulkWrite::elementByElement);
    EXPECT_EQ(copy(*half, *source).value(), BulkWrite::elementByElement);
    const auto refused = copy(*tooBig, *source);

    const std::vector<double> expected{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(values(*same), expected);
    EXPECT_EQ(values(*padded), expected);
    EXPECT_EQ(values(*half), expected);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(values(*tooBig), std::vector<double>(8, 0)) << "nothing written";
}

TEST(MLModelConfigurationUtils, DefaultConfigurationAllowsLowPrecisionWithTheGivenUnits) {
    const auto configuration =
        MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuOnly);
    EXPECT_TRUE(configuration.allowLowPrecisionAccumulationOnGPU);
    EXPECT_EQ(configuration.computeUnits, ml::ComputeUnits::cpuOnly);
}

TEST(MLModelConfigurationUtils, ModelsDirectoryEndsInModelsOrTheRepositoryFolder) {
    const std::filesystem::path support = "/home/u/.local/share";
    EXPECT_EQ(MLModelConfigurationUtils::defaultModelsDirectory(support),
              support / "Tamberlune" / "Models");
    EXPECT_EQ(MLModelConfigurationUtils::defaultModelsDirectory(support, Repo::parakeetUltra),
              support / "Tamberlune" / "Models" / "parakeet-ultra");
}

TEST(MLModelConfigurationUtils, AsynchronousPredictionPassesInputAndResultThrough) {
    platform::testing::TempFolder temp;
    ml::FeatureDescription input;
    input.name = "x";
    input.dataType = MultiArrayDataType::Float32;
    ml::ModelDescription description;
    description.inputs = {input};
    ml::registerTestModelForTest(
        "negate", description,
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const double x = input.featureValue("x")->multiArrayValue()->value(0).value();
            return ml::DictionaryFeatureProvider::Features{{"y", ml::FeatureValue::fromDouble(-x)}};
        });
    const auto folder = temp.path() / "Negate.mlmodelc";
    platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor("negate"));
    auto model = ml::Model::load(folder).value();
    auto x = MultiArray::create({1}, MultiArrayDataType::Float32).value();
    ASSERT_TRUE(x->setValue(0, 4).ok());
    ManualScheduler main;
    std::optional<double> y;
    {
        SerialQueue worker("com.korvane.test.speech-ml");
        MLModelConfigurationUtils::prediction(
            *model,
            std::make_shared<ZeroCopyFeatureProvider>(ml::DictionaryFeatureProvider::Features{
                {"x", ml::FeatureValue::fromMultiArray(x)}}),
            {}, worker, main, [&](ml::Model::PredictionResult result) {
                ASSERT_TRUE(result.ok()) << result.error().message;
                y = (*result)->featureValue("y")->doubleValue();
            });
    }
    main.runPending();
    ml::unregisterTestModelForTest("negate");

    EXPECT_EQ(y, -4);
}

}  // namespace
}  // namespace korvane::speech
