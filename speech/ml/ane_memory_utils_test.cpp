#include "speech/ml/ane_memory_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using Shape = std::vector<std::int64_t>;
using ml::MultiArrayDataType;

std::shared_ptr<ml::MultiArray> aligned(const Shape& shape,
                                        MultiArrayDataType type = MultiArrayDataType::Float32) {
    auto array = ANEMemoryUtils::createAlignedArray(shape, type, true);
    EXPECT_TRUE(array.ok());
    return array.ok() ? *array : nullptr;
}

// Writes 1, 2, 3, ... into the elements in row-major order.
void fillCounting(ml::MultiArray& array) {
    for (std::int64_t i = 0; i < array.count(); ++i)
        ASSERT_TRUE(array.setValue(i, i + 1.0).ok());
}

void expectCounting(const ml::MultiArray& array) {
    for (std::int64_t i = 0; i < array.count(); ++i) {
        ASSERT_EQ(array.value(i).value(), i + 1.0) << "element " << i;
    }
}

struct StrideCase {
    Shape shape;
    Shape strides;
};

TEST(ANEMemoryUtils, OptimalStridesPadTheInnermostRow) {
    const StrideCase cases[] = {
        {{2, 3, 20}, {96, 32, 1}}, {{4, 16}, {16, 1}}, {{100}, {1}},     {{}, {}},
        {{1, 1, 10}, {16, 16, 1}}, {{3, 17}, {32, 1}}, {{4, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        const auto strides = ANEMemoryUtils::calculateOptimalStrides(c.shape);
        ASSERT_TRUE(strides.ok());
        EXPECT_EQ(*strides, c.strides) << ::testing::PrintToString(c.shape);
    }
    for (const Shape& bad : {Shape{2, -3}, Shape{2, 1LL << 62, 16},
                             Shape{2, std::numeric_limits<std::int64_t>::max()}}) {
        const auto strides = ANEMemoryUtils::calculateOptimalStrides(bad);
        ASSERT_FALSE(strides.ok());
        EXPECT_TRUE(ANEMemoryError::matches(strides.error(), ANEMemoryError::Kind::invalidShape));
    }
}

struct AllocationCase {
    Shape shape;
    MultiArrayDataType type;
    std::size_t bytes;
};

TEST(ANEMemoryUtils, AlignedArraysComeInWholeGranules) {
    const AllocationCase cases[] = {
        {{1, 1, 10}, MultiArrayDataType::Float32, 64},   // 16 padded elements x 4 bytes
        {{}, MultiArrayDataType::Float32, 64},           // empty shape still gets one granule
        {{2, 3, 20}, MultiArrayDataType::Float32, 768},  // 96 x 2 x 4
        {{3, 1}, MultiArrayDataType::Float64, 384},      // 16 x 3 x 8
        {{100}, MultiArrayDataType::Float32, 448},       // 400 rounded up
        {{1, 17}, MultiArrayDataType::Float16, 64},      // 32 x 2
        {{5, 7}, MultiArrayDataType::Int32, 320},        // 16 x 5 x 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.shape));
        const auto array = aligned(c.shape, c.type);
        ASSERT_TRUE(array);
        EXPECT_EQ(array->storageByteCount(), c.bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array->data()) % ANEMemoryUtils::alignmentBytes,
                  0u);
        EXPECT_EQ(array->strides(), ANEMemoryUtils::calculateOptimalStrides(c.shape).value());
        const auto* bytes = static_cast<const unsigned char*>(array->data());
        EXPECT_TRUE(std::all_of(bytes, bytes + c.bytes, [](unsigned char b) { return b == 0; }));
    }
}

TEST(ANEMemoryUtils, AllocationFailuresAreReportedNotCrashed) {
    // Sizes that overflow when the dimensions are multiplied.
    for (const Shape& huge : {Shape{1LL << 31, 1LL << 31, 16}, Shape{1LL << 62, 16}}) {
        const auto array =
            ANEMemoryUtils::createAlignedArray(huge, MultiArrayDataType::Float32, true);
        ASSERT_FALSE(array.ok());
        EXPECT_TRUE(ANEMemoryError::matches(array.error(), ANEMemoryError::Kind::invalidShape));
    }
    ml::internal::setAllocationHookForTest([](std::size_t) { return false; });
    const auto array =
        ANEMemoryUtils::createAlignedArray(Shape{4}, MultiArrayDataType::Float32, true);
    ml::internal::setAllocationHookForTest(nullptr);
    ASSERT_FALSE(array.ok());
    EXPECT_TRUE(ANEMemoryError::matches(array.error(), ANEMemoryError::Kind::allocationFailed));
}

TEST(ANEMemoryUtils, ViewsShareMemoryAndStayInsideTheSource) {
    auto source = aligned({4, 16});  // element span 64
    ASSERT_TRUE(source);

    struct Case {
        const char* name;
        std::int64_t offset;
        Shape shape;
        bool ok;
    };
    const Case cases[] = {
        {"ends exactly at the span", 32, {2, 16}, true},
        {"whole source", 0, {4, 16}, true},
        {"one element past the span", 33, {2, 16}, false},
        {"negative offset", -16, {2, 16}, false},
        {"offset beyond the source", 65, {1}, false},
        {"larger than the source", 0, {5, 16}, false},
    };
    for (const auto& c : cases) {
        const auto view = ANEMemoryUtils::createZeroCopyView(source, c.offset, c.shape);
        EXPECT_EQ(view.ok(), c.ok) << c.name;
        if (!view.ok()) {
            EXPECT_TRUE(ANEMemoryError::matches(view.error(), ANEMemoryError::Kind::invalidShape))
                << c.name;
        }
    }

    auto view = ANEMemoryUtils::createZeroCopyView(source, 16, {2, 16});
    ASSERT_TRUE(view.ok());
    EXPECT_EQ((*view)->data(), source->dataAs<float>() + 16);
    const std::int64_t index[] = {1, 3};
    ASSERT_TRUE((*view)->setValue(index, 7.0).ok());
    EXPECT_EQ(source->dataAs<float>()[16 + 16 + 3], 7.0f);

    // The view keeps its source's memory alive (ASan would report a use after free otherwise).
    source.reset();
    EXPECT_EQ((*view)->value(index).value(), 7.0);
}

TEST(ANEMemoryUtils, ViewsAreCheckedAgainstTheRealMemoryNotOnlyTheFirstStride) {
    // Wrapped memory of 11 floats laid out as two rows 8 apart: strides[0] x shape[0] claims 16.
    alignas(64) static float memory[11] = {};
    auto source = ml::MultiArray::wrap(memory, sizeof memory, {2, 3}, MultiArrayDataType::Float32,
                                       {8, 1}, {});
    ASSERT_TRUE(source.ok());
    const auto past = ANEMemoryUtils::createZeroCopyView(*source, 10, {6}, Shape{1});
    ASSERT_FALSE(past.ok());
    EXPECT_TRUE(ANEMemoryError::matches(past.error(), ANEMemoryError::Kind::invalidShape));
    EXPECT_TRUE(ANEMemoryUtils::createZeroCopyView(*source, 10, {1}, Shape{1}).ok());
}

TEST(ANEMemoryUtils, CopiesEveryElementWhateverTheStrides) {
    struct Case {
        const char* name;
        Shape shape;
        std::optional<Shape> sourceStrides;       // nothing: aligned layout
        std::optional<Shape> destinationStrides;  // nothing: aligned layout
    };
    const Case cases[] = {
        {"same padded layout", {2, 3, 20}, std::nullopt, std::nullopt},
        {"dense into padded", {2, 3, 20}, Shape{60, 20, 1}, std::nullopt},
        {"padded into dense", {3, 5}, std::nullopt, Shape{5, 1}},
        {"one dimension", {37}, Shape{1}, std::nullopt},
        {"overlapping rows in the same layout", {2, 4}, Shape{2, 1}, Shape{2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&](const std::optional<Shape>& strides) {
            return strides ? ml::MultiArray::create(c.shape, MultiArrayDataType::Float32, strides)
                                 .value()
                           : aligned(c.shape);
        };
        auto source = make(c.sourceStrides);
        auto destination = make(c.destinationStrides);
        // With overlapping rows later elements overwrite earlier ones; compare what the source
        // reads back rather than the counting pattern.
        fillCounting(*source);
        ASSERT_TRUE(ANEMemoryUtils::copyArray(*source, *destination).ok());
        for (std::int64_t i = 0; i < source->count(); ++i) {
            ASSERT_EQ(destination->value(i).value(), source->value(i).value()) << i;
        }
    }
}

TEST(ANEMemoryUtils, RejectsCopiesThatBreakTheRequirements) {
    auto source = aligned({2, 8});
    fillCounting(*source);
    const auto wrongShape = aligned({2, 9});
    const auto wrongType = aligned({2, 8}, MultiArrayDataType::Int32);
    const auto stridedRows =
        ml::MultiArray::create({2, 8}, MultiArrayDataType::Float32, Shape{1, 2}).value();
    for (const auto& destination : {wrongShape, wrongType, stridedRows}) {
        const auto copied = ANEMemoryUtils::copyArray(*source, *destination);
        ASSERT_FALSE(copied.ok());
        EXPECT_EQ(copied.error().code, ANEMemoryUtils::kInvalidCopyError);
        const auto* bytes = static_cast<const unsigned char*>(destination->data());
        EXPECT_TRUE(std::all_of(bytes, bytes + destination->storageByteCount(),
                                [](unsigned char b) { return b == 0; }))
            << "nothing may be written";
    }
    // An empty shape copies nothing and succeeds.
    EXPECT_TRUE(ANEMemoryUtils::copyArray(*aligned({}), *aligned({2})).ok());
}

TEST(ANEMemoryUtils, HalfPrecisionKeepsEveryElementInPlace) {
    struct Case {
        const char* name;
        Shape shape;
        std::optional<Shape> strides;
    };
    const Case cases[] = {
        // Rows of 10 padded to 16: converting only the first count values from the start of memory
        // would leave the second row's tail unconverted.
        {"padded rows", {2, 10}, std::nullopt},
        {"dense source", {3, 10}, Shape{10, 1}},
        {"transposed source", {4, 3}, Shape{1, 4}},
        {"one dimension", {21}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source =
            c.strides
                ? ml::MultiArray::create(c.shape, MultiArrayDataType::Float32, c.strides).value()
                : aligned(c.shape);
        fillCounting(*source);
        auto converted = ANEMemoryUtils::convertToFloat16(*source);
        ASSERT_TRUE(converted.ok());
        EXPECT_EQ((*converted)->dataType(), MultiArrayDataType::Float16);
        EXPECT_EQ((*converted)->shape(), c.shape);
        expectCounting(**converted);
    }
    const auto doubles = aligned({4}, MultiArrayDataType::Float64);
    const auto refused = ANEMemoryUtils::convertToFloat16(*doubles);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(
        ANEMemoryError::matches(refused.error(), ANEMemoryError::Kind::unsupportedDataType));
}

}  // namespace
}  // namespace korvane::speech
