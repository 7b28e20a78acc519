#include "speech/asr/decode/tdt_decoder_state.h"

#include <gtest/gtest.h>

#include "platform/ml/dictionary_feature_provider.h"

namespace korvane::speech {
namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

bool allZero(const MultiArray& array) {
    for (std::int64_t i = 0; i < array.count(); ++i) {
        if (array.value(i).valueOr(1) != 0)
            return false;
    }
    return true;
}

TEST(TdtDecoderStateTest, FreshStateHoldsZeroedArraysOfTheLayerCount) {
    for (const std::int64_t layers : {1, 2}) {
        auto state = TdtDecoderState::make(layers);
        ASSERT_TRUE(state.ok());
        for (const auto& array : {state->hiddenState, state->cellState}) {
            ASSERT_NE(array, nullptr);
            EXPECT_EQ(array->shape(), (std::vector<std::int64_t>{layers, 1, 640}));
            EXPECT_EQ(array->dataType(), MultiArrayDataType::Float32);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array->data()) % 64, 0u);
            EXPECT_TRUE(allZero(*array));
        }
        EXPECT_NE(state->hiddenState, state->cellState);
        EXPECT_FALSE(state->lastToken);
        EXPECT_FALSE(state->predictorOutput);
        EXPECT_FALSE(state->timeJump);
    }
    EXPECT_FALSE(TdtDecoderState::make(0).ok());
    EXPECT_FALSE(TdtDecoderState::makeOrStop(-1).ok());
}

TEST(TdtDecoderStateTest, CopiesOfTheValueShareTheArrays) {
    auto state = TdtDecoderState::make(2);
    ASSERT_TRUE(state.ok());
    TdtDecoderState alias = *state;
    alias.hiddenState->setValueAtOffset(5, 3.5);
    EXPECT_EQ(state->hiddenState->valueAtOffset(5), 3.5);
}

TEST(TdtDecoderStateTest, DeepCopyOwnsItsArraysAndDropsTheCachedOutput) {
    auto state = TdtDecoderState::make(2);
    ASSERT_TRUE(state.ok());
    state->hiddenState->setValueAtOffset(641, 0.25);
    state->cellState->setValueAtOffset(1279, -2);
    state->lastToken = 42;
    state->timeJump = -3;
    state->predictorOutput = *MultiArray::create({1, 640, 1}, MultiArrayDataType::Float32);

    auto copy = TdtDecoderState::deepCopy(*state);
    ASSERT_TRUE(copy.ok());
    EXPECT_NE(copy->hiddenState, state->hiddenState);
    EXPECT_NE(copy->cellState, state->cellState);
    EXPECT_EQ(copy->hiddenState->shape(), state->hiddenState->shape());
    EXPECT_EQ(copy->hiddenState->valueAtOffset(641), 0.25);
    EXPECT_EQ(copy->cellState->valueAtOffset(1279), -2);
    EXPECT_EQ(copy->lastToken, std::optional<std::int64_t>(42));
    EXPECT_EQ(copy->timeJump, std::optional<std::int64_t>(-3));
    EXPECT_EQ(copy->predictorOutput, nullptr);

    copy->hiddenState->setValueAtOffset(641, 9);
    copy->cellState->setValueAtOffset(0, 9);
    EXPECT_EQ(state->hiddenState->valueAtOffset(641), 0.25) << "the source keeps its values";
    EXPECT_EQ(state->cellState->valueAtOffset(0), 0);
}

TEST(TdtDecoderStateTest, DeepCopyOfAStateWithoutArraysFails) {
    EXPECT_FALSE(TdtDecoderState::deepCopy(TdtDecoderState{}).ok());
}

TEST(TdtDecoderStateTest, UpdateFromOutputsTakesOnlyTheOutputsPresent) {
    auto state = TdtDecoderState::make(1);
    ASSERT_TRUE(state.ok());
    const auto oldCell = state->cellState;
    auto newHidden = *MultiArray::create({1, 1, 640}, MultiArrayDataType::Float32);
    state->updateFromOutputs(
        DictionaryFeatureProvider({{"h_out", FeatureValue::fromMultiArray(newHidden)}}));
    EXPECT_EQ(state->hiddenState, newHidden);
    EXPECT_EQ(state->cellState, oldCell);
}

}  // namespace
}  // namespace korvane::speech
