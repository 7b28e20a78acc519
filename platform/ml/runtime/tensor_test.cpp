#include "platform/ml/runtime/tensor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace korvane::platform::ml::runtime {
namespace {

TEST(Tensor, SubByteElementsReadFromTheLeastSignificantBitFirst) {
    struct Case {
        DType type;
        std::vector<std::uint8_t> bytes;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {DType::UInt4, {0x21, 0x43, 0x05}, {1, 2, 3, 4, 5}},
        {DType::UInt1, {0b10110010}, {0, 1, 0, 0, 1, 1, 0, 1}},
        {DType::UInt2, {0b11100100}, {0, 1, 2, 3}},
        // uint3 straddles bytes: 5,3,7 -> bits 101 011 111 -> stream 0b1'11011101.
        {DType::UInt3, {0b11011101, 0b1}, {5, 3, 7}},
        // uint6 element 1 = bits 6-7 of byte 0 (low part) + bits 0-3 of byte 1.
        {DType::UInt6, {0b01000001, 0b00001100}, {1, 49}},
        {DType::Int4, {0x8F, 0x07}, {-1, -8, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dtypeName(c.type));
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(c.bytes);
        const auto tensor =
            Tensor::view(c.type, {static_cast<std::int64_t>(c.values.size())},
                         reinterpret_cast<const std::byte*>(bytes->data()), bytes->size(), bytes);
        ASSERT_TRUE(tensor.ok()) << tensor.error().message;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(tensor->subByteAt(static_cast<std::int64_t>(i)), c.values[i]) << i;
        }
        const auto widened = tensor->castTo(DType::Int32);
        ASSERT_TRUE(widened.ok());
        EXPECT_EQ(widened->toInt64Vector(),
                  std::vector<std::int64_t>(c.values.begin(), c.values.end()));
    }
}

TEST(Tensor, ViewsRefuseShapesLargerThanTheirMemoryAndCopyBeforeWriting) {
    auto memory = std::make_shared<std::array<float, 4>>(std::array<float, 4>{1, 2, 3, 4});
    const auto* bytes = reinterpret_cast<const std::byte*>(memory->data());
    EXPECT_FALSE(Tensor::view(DType::Float32, {5}, bytes, 16, memory).ok());
    EXPECT_FALSE(Tensor::view(DType::UInt4, {9}, bytes, 4, memory).ok());
    EXPECT_FALSE(Tensor::view(DType::Float32, {-1}, bytes, 16, memory).ok());

    auto view = Tensor::view(DType::Float32, {2, 2}, bytes, 16, memory);
    ASSERT_TRUE(view.ok());
    EXPECT_TRUE(view->isView());
    Tensor copy = *view;
    copy.mutableData<float>()[0] = 9.0f;
    EXPECT_EQ((*memory)[0], 1.0f);
    EXPECT_EQ(view->floatAt(0), 1.0f);
    EXPECT_EQ(copy.floatAt(0), 9.0f);
    EXPECT_FALSE(copy.isView());
}

TEST(Tensor, SharedStorageIsCopiedBeforeWriting) {
    Tensor original = Tensor::fromValues<std::int32_t>({3}, {1, 2, 3}).value();
    Tensor reshaped = original.reshaped({3, 1}).value();
    reshaped.mutableData<std::int32_t>()[1] = 7;
    EXPECT_EQ(original.toInt64Vector(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(reshaped.toInt64Vector(), (std::vector<std::int64_t>{1, 7, 3}));
    EXPECT_FALSE(original.reshaped({2, 2}).ok());
}

TEST(Tensor, HandsItsStorageToAResultOnlyWhenNothingElseHoldsIt) {
    auto memory = std::make_shared<std::array<float, 4>>(std::array<float, 4>{1, 2, 3, 4});
    const Tensor view = Tensor::view(DType::Float32, {4},
                                     reinterpret_cast<const std::byte*>(memory->data()), 16, memory)
                            .value();
    const struct {
        const char* name;
        bool shared;
        bool fromView;
        DType type;
        Shape shape;
        bool reused;
    } cases[] = {
        {"sole owner, same type and shape", false, false, DType::Float32, {4}, true},
        {"sole owner, same bytes in another type and shape",
         false,
         false,
         DType::Float16,
         {2, 4},
         true},
        {"another tensor shares the storage", true, false, DType::Float32, {4}, false},
        {"a view of memory kept by someone else", false, true, DType::Float32, {4}, false},
        {"the result needs fewer bytes", false, false, DType::Float16, {4}, false},
        {"the result needs more bytes", false, false, DType::Float32, {8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tensor input = c.fromView ? view : Tensor::fromValues<float>({4}, {1, 2, 3, 4}).value();
        const Tensor other = c.shared ? input : Tensor();
        const std::byte* before = input.bytes();
        const auto result = input.takeForResult(c.type, c.shape);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result->dtype(), c.type);
        EXPECT_EQ(result->shape(), c.shape);
        EXPECT_EQ(result->bytes() == before, c.reused);
        // An input that keeps its storage keeps its values.
        EXPECT_EQ(input.valid(), !c.reused);
        if (!c.reused) {
            EXPECT_EQ(input.toFloatVector(), (std::vector<float>{1, 2, 3, 4}));
        }
    }
}

TEST(Tensor, CastTruncatesSaturatesAndMapsNanToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Tensor x =
        Tensor::fromValues<float>({6}, {2.7f, -2.7f, 1e10f, -1e10f, nan, 0.0f}).value();
    EXPECT_EQ(x.castTo(DType::Int32)->toInt64Vector(),
              (std::vector<std::int64_t>{2, -2, 2147483647, -2147483648LL, 0, 0}));
    EXPECT_EQ(x.castTo(DType::UInt8)->toInt64Vector(),
              (std::vector<std::int64_t>{2, 0, 255, 0, 0, 0}));
    EXPECT_EQ(x.castTo(DType::Bool)->toInt64Vector(),
              (std::vector<std::int64_t>{1, 1, 1, 1, 1, 0}));
    const Tensor half = x.castTo(DType::Float16).value();
    EXPECT_TRUE(std::isinf(half.floatAt(2)));
    EXPECT_NEAR(half.floatAt(0), 2.7f, 2e-3f);
    EXPECT_FALSE(x.castTo(DType::String).ok());
}

TEST(Tensor, DTypeNamesRoundTripAndUnknownNamesFail) {
    for (const DType type :
         {DType::Float16, DType::Float32, DType::Int8, DType::UInt8, DType::Int16, DType::UInt16,
          DType::Int32, DType::UInt32, DType::Bool, DType::String, DType::UInt1, DType::UInt3,
          DType::UInt6, DType::Int4}) {
        EXPECT_EQ(parseDType(dtypeName(type)).value(), type);
    }
    EXPECT_EQ(parseDType("str").value(), DType::String);
    EXPECT_EQ(parseDType("complex64").error().code, "ml.runtime.unknown-dtype");
}

TEST(Tensor, ShapesWithNegativeOrOverflowingSizesAreRejected) {
    EXPECT_EQ(elementCount({}), 1);
    EXPECT_EQ(elementCount({2, 0, 5}), 0);
    EXPECT_EQ(elementCount({2, -1}), -1);
    EXPECT_EQ(elementCount({1LL << 40, 1LL << 40}), -1);
    EXPECT_FALSE(Tensor::zeros(DType::Float32, {1LL << 40, 1LL << 40}).ok());
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
