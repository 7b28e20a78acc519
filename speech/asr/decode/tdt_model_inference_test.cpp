#include "speech/asr/decode/tdt_model_inference.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/tiny_transducer.h"
#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;
using testing::TinyFrame;
using testing::TinyTopK;
using testing::TinyTransducer;
using testing::TinyTransducerOptions;

constexpr std::int64_t kInferenceHiddenSize = 32;

std::shared_ptr<MultiArray> projection(std::vector<std::int64_t> shape,
                                       MultiArrayDataType type = MultiArrayDataType::Float32) {
    auto array = MultiArray::create(std::move(shape), type);
    EXPECT_TRUE(array.ok());
    for (std::int64_t i = 0; i < (*array)->count(); ++i)
        EXPECT_TRUE((*array)->setValue(i, static_cast<double>(i % 640) + 0.5).ok());
    return *array;
}

TEST(TdtModelInferenceTest, PrepareDecoderStepAcceptsEitherHiddenAxis) {
    for (const auto& shape : {std::vector<std::int64_t>{1, 1, 640}, {1, 640, 1}}) {
        auto destination =
            ANEMemoryUtils::createAlignedArray({1, 640, 1}, MultiArrayDataType::Float32, true);
        ASSERT_TRUE(destination.ok());
        auto prepared = TdtModelInference::prepareDecoderStep(*projection(shape), *destination);
        ASSERT_TRUE(prepared.ok()) << prepared.error().message;
        EXPECT_EQ(*prepared, *destination) << "the given destination is filled";
        for (const std::int64_t h : {0, 1, 333, 639})
            EXPECT_EQ((*prepared)->value(h).valueOr(-1), static_cast<double>(h) + 0.5);
    }
    auto made = TdtModelInference::prepareDecoderStep(*projection({1, 640, 1}));
    ASSERT_TRUE(made.ok());
    EXPECT_EQ((*made)->shape(), (std::vector<std::int64_t>{1, 640, 1}));
    EXPECT_EQ((*made)->value(639).valueOr(-1), 639.5);
}

TEST(TdtModelInferenceTest, PrepareDecoderStepRefusesMalformedProjections) {
    struct Case {
        std::shared_ptr<MultiArray> projection;
        std::shared_ptr<MultiArray> destination;
        std::string message;
    };
    const Case cases[] = {
        {projection({640}), nullptr, "Invalid decoder projection rank: [640]"},
        {projection({2, 640, 1}), nullptr, "Unsupported decoder batch dimension: 2"},
        {projection({1, 640, 1}, MultiArrayDataType::Float16), nullptr,
         "Unsupported decoder projection type: "},
        {projection({1, 3, 5}), nullptr, "Decoder projection hidden size mismatch: [1, 3, 5]"},
        {projection({1, 2, 640}), nullptr, "Decoder projection time axis must be 1: [1, 2, 640]"},
        {projection({1, 640, 1}), projection({1, 640, 2}),
         "Prepared decoder step shape mismatch: 1x640x2"},
        {projection({1, 640, 1}), projection({1, 640, 1}, MultiArrayDataType::Float16),
         "Prepared decoder step shape mismatch: 1x640x1"},
    };
    for (const Case& c : cases) {
        auto prepared = TdtModelInference::prepareDecoderStep(*c.projection, c.destination);
        ASSERT_FALSE(prepared.ok()) << c.message;
        EXPECT_TRUE(ASRError::matches(prepared.error(), ASRError::Kind::processingFailed));
        const std::string expected = "ASR processing failed: " + c.message;
        EXPECT_EQ(prepared.error().message.substr(0, expected.size()), expected);
    }
}

TEST(TdtModelInferenceTest, ReusableProviderServesOnlyItsTwoInputs) {
    auto encoderStep = projection({1, kInferenceHiddenSize, 1});
    auto decoderStep = projection({1, 640, 1});
    const ReusableJointInputProvider provider(encoderStep, decoderStep);
    EXPECT_EQ(provider.featureNames(), (std::set<std::string>{"encoder_step", "decoder_step"}));
    EXPECT_EQ(provider.featureValue("encoder_step")->multiArrayValue(), encoderStep);
    EXPECT_EQ(provider.featureValue("decoder_step")->multiArrayValue(), decoderStep);
    EXPECT_FALSE(provider.featureValue("encoder").has_value());
}

class TdtJointCallTest : public ::testing::Test {
protected:
    // One joint call at a frame holding token 77 (alternative 78).
    Result<TdtJointDecision> decideOnce(TinyTransducerOptions options, bool readTopK) {
        options.encoderHiddenSize = kInferenceHiddenSize;
        auto transducer = TinyTransducer::create(folder_.path(), options);
        EXPECT_TRUE(transducer.ok());
        TinyFrame frame;
        frame.tokens = {{77, 2, 0.6f, 78}};
        auto output = testing::makeTinyEncoderOutput({frame, TinyFrame{}}, kInferenceHiddenSize);
        auto view = EncoderFrameView::make(*output, 2, kInferenceHiddenSize);
        EXPECT_TRUE(view.ok());
        auto encoderStep = ANEMemoryUtils::createAlignedArray({1, kInferenceHiddenSize, 1},
                                                              MultiArrayDataType::Float32, true);
        auto decoderStep =
            ANEMemoryUtils::createAlignedArray({1, 640, 1}, MultiArrayDataType::Float32, true);
        const ReusableJointInputProvider provider(*encoderStep, *decoderStep);
        auto outputs = TdtJointOutputs::make();
        TdtModelInference inference;
        auto decision =
            inference.runJoint(0, *view, *transducer->joint(), provider, *outputs, readTopK);
        if (decision.ok() && options.tokenIdShape == std::vector<std::int64_t>{1, 1, 1}) {
            EXPECT_EQ(outputs->tokenId->valueAtOffset(0), 77) << "written into the backing";
        }
        return decision;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(TdtJointCallTest, ReadsTheDecisionAndTopKOnlyWhenAsked) {
    TinyTransducerOptions options;
    options.topK = TinyTopK::pair;
    auto withTopK = decideOnce(options, true);
    ASSERT_TRUE(withTopK.ok()) << withTopK.error().message;
    EXPECT_EQ(withTopK->tokenId, 77);
    EXPECT_FLOAT_EQ(withTopK->probability, 0.6f);
    EXPECT_EQ(withTopK->durationIndex, 2);
    EXPECT_EQ(withTopK->topKIds, (std::vector<std::int64_t>{77, 78, 8192}));
    EXPECT_EQ(withTopK->topKLogits, (std::vector<float>{3, 2, 1}));

    auto without = decideOnce(options, false);
    ASSERT_TRUE(without.ok());
    EXPECT_FALSE(without->topKIds.has_value());
    EXPECT_FALSE(without->topKLogits.has_value());

    options.topK = TinyTopK::none;
    auto absent = decideOnce(options, true);
    ASSERT_TRUE(absent.ok()) << "a model without top-K outputs gives two absent lists";
    EXPECT_FALSE(absent->topKIds.has_value());
    EXPECT_FALSE(absent->topKLogits.has_value());

    options.topK = TinyTopK::floatIds;
    EXPECT_TRUE(decideOnce(options, false).ok()) << "unread top-K outputs are not checked";
}

// A joint with a fixed K writes its top-K lists into the decode's arrays; they read as the lists
// the model returns would, into a decision whose lists keep their storage from call to call.
TEST_F(TdtJointCallTest, FixedTopKListsAreReadFromTheirBackings) {
    TinyTransducerOptions options;
    options.encoderHiddenSize = kInferenceHiddenSize;
    options.topK = TinyTopK::fixedPair;
    auto transducer = TinyTransducer::create(folder_.path(), options);
    ASSERT_TRUE(transducer.ok());
    TinyFrame frame;
    frame.tokens = {{77, 2, 0.6f, 78}};
    auto output = testing::makeTinyEncoderOutput({frame, TinyFrame{}}, kInferenceHiddenSize);
    auto view = EncoderFrameView::make(*output, 2, kInferenceHiddenSize);
    ASSERT_TRUE(view.ok());
    auto encoderStep = ANEMemoryUtils::createAlignedArray({1, kInferenceHiddenSize, 1},
                                                          MultiArrayDataType::Float32, true);
    auto decoderStep =
        ANEMemoryUtils::createAlignedArray({1, 640, 1}, MultiArrayDataType::Float32, true);
    const ReusableJointInputProvider provider(*encoderStep, *decoderStep);
    auto outputs = TdtJointOutputs::make();
    outputs->topKIds = MultiArray::create({1, 1, 1, 3}, MultiArrayDataType::Int32).value();
    outputs->topKLogits = MultiArray::create({1, 1, 1, 3}, MultiArrayDataType::Float32).value();
    TdtModelInference inference;
    TdtJointDecision decision;
    ASSERT_TRUE(
        inference.runJoint(0, *view, *transducer->joint(), provider, *outputs, true, decision));
    EXPECT_EQ(decision.tokenId, 77);
    EXPECT_EQ(decision.topKIds, (std::vector<std::int64_t>{77, 78, 8192}));
    EXPECT_EQ(decision.topKLogits, (std::vector<float>{3, 2, 1}));
    EXPECT_EQ(outputs->topKIds->valueAtOffset(1), 78) << "written into the backing";
    const std::int64_t* storage = decision.topKIds->data();

    // A blank frame: the same lists, refilled in place.
    ASSERT_TRUE(
        inference.runJoint(1, *view, *transducer->joint(), provider, *outputs, true, decision));
    EXPECT_EQ(decision.tokenId, 8192);
    EXPECT_EQ(decision.topKIds, (std::vector<std::int64_t>{8192, 8192, 8192}));
    EXPECT_EQ(decision.topKIds->data(), storage);

    ASSERT_TRUE(
        inference.runJoint(0, *view, *transducer->joint(), provider, *outputs, false, decision));
    EXPECT_FALSE(decision.topKIds.has_value()) << "not read without a hint";
}

TEST_F(TdtJointCallTest, RefusesMalformedJointOutputs) {
    struct Case {
        const char* name;
        TinyTransducerOptions options;
        bool readTopK;
        std::string message;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* name, auto change, bool readTopK, std::string message) {
        TinyTransducerOptions options;
        change(options);
        cases.push_back({name, options, readTopK, std::move(message)});
    };
    add(
        "twoTokenIds", [](auto& o) { o.tokenIdShape = {2}; }, false,
        "Joint decision returned unexpected tensor shapes");
    for (const char* output : {"token_id", "token_prob", "duration"}) {
        add(
            output, [output](auto& o) { o.jointOmits = output; }, false,
            std::string("Joint decision output missing ") + output);
    }
    add(
        "idsOnly", [](auto& o) { o.topK = TinyTopK::idsOnly; }, true,
        "Joint decision top-K outputs must be present as a pair (top_k_ids + top_k_logits)");
    add(
        "mismatch", [](auto& o) { o.topK = TinyTopK::mismatchedLength; }, true,
        "Joint decision top-K length mismatch: 3 vs 4");
    add(
        "floatIds", [](auto& o) { o.topK = TinyTopK::floatIds; }, true,
        "Expected Int32 for top_k_ids, got 65568");
    for (const Case& c : cases) {
        auto decision = decideOnce(c.options, c.readTopK);
        ASSERT_FALSE(decision.ok()) << c.name;
        EXPECT_EQ(decision.error().message, "ASR processing failed: " + c.message) << c.name;
    }
}

TEST_F(TdtJointCallTest, PredictionNetworkWritesIntoTheStatesOwnArrays) {
    TinyTransducerOptions options;
    options.encoderHiddenSize = kInferenceHiddenSize;
    auto transducer = TinyTransducer::create(folder_.path(), options);
    ASSERT_TRUE(transducer.ok());
    auto state = TdtDecoderState::make(2);
    ASSERT_TRUE(state.ok());
    const auto hidden = state->hiddenState;
    auto targets = *MultiArray::create({1, 1}, MultiArrayDataType::Int32);
    auto targetLength = *MultiArray::create({1}, MultiArrayDataType::Int32);
    targets->setValueAtOffset(0, 55);
    targetLength->setValueAtOffset(0, 1);
    TdtModelInference inference;
    auto decoder = inference.runDecoder(*transducer->decoder(), targets, targetLength, *state);
    ASSERT_TRUE(decoder.ok()) << decoder.error().message;
    EXPECT_EQ((*decoder)->value(0).valueOr(-1), 55);
    EXPECT_EQ(state->hiddenState, hidden) << "the state keeps its array objects";
    EXPECT_EQ(hidden->valueAtOffset(0), 1);
    const std::int64_t secondLayer[] = {1, 0, 1};
    EXPECT_EQ(hidden->value(secondLayer).valueOr(-1), 55);
    EXPECT_EQ(state->cellState->valueAtOffset(0), 55);

    TinyTransducerOptions silent = options;
    silent.decoderGivesOutput = false;
    auto mute = TinyTransducer::create(folder_.path() / "mute", silent);
    ASSERT_TRUE(mute.ok());
    auto missing = inference.runDecoder(*mute->decoder(), targets, targetLength, *state);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "ASR processing failed: Invalid decoder output");
}

}  // namespace
}  // namespace korvane::speech
