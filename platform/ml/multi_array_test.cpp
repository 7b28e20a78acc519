#include "platform/ml/multi_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace korvane::platform::ml {
namespace {

using Shape = std::vector<std::int64_t>;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct ArrayLayoutCase {
    const char* name;
    Shape shape;
    std::optional<Shape> strides;
    MultiArrayDataType type;
    Shape expectedStrides;
    std::int64_t expectedCount;
    std::size_t expectedBytes;
};

const ArrayLayoutCase kLayoutCases[] = {
    {"dense 3-d float32",
     {2, 3, 4},
     std::nullopt,
     MultiArrayDataType::Float32,
     {12, 4, 1},
     24,
     128},
    {"dense float64 rounds up to the granule",
     {3},
     std::nullopt,
     MultiArrayDataType::Float64,
     {1},
     3,
     64},
    {"float16 exactly one granule", {32}, std::nullopt, MultiArrayDataType::Float16, {1}, 32, 64},
    {"int32 just past one granule", {17}, std::nullopt, MultiArrayDataType::Int32, {1}, 17, 128},
    {"empty shape still gets a granule", {}, std::nullopt, MultiArrayDataType::Float32, {}, 0, 64},
    {"zero dimension has no elements",
     {4, 0},
     std::nullopt,
     MultiArrayDataType::Float32,
     {1, 1},
     0,
     64},
    // Padded rows: the storage covers strides[0] x shape[0] elements, not just up to the last one.
    {"padded rows cover the whole block",
     {3, 1},
     Shape{16, 1},
     MultiArrayDataType::Float64,
     {16, 1},
     3,
     384},
    {"transposed strides", {4, 3}, Shape{1, 4}, MultiArrayDataType::Float32, {1, 4}, 12, 64},
    {"broadcast stride zero", {1000}, Shape{0}, MultiArrayDataType::Float32, {0}, 1000, 64},
};

TEST(MultiArray, OwnedStorageIsAlignedAndSizedForTheLayout) {
    for (const auto& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        auto array = MultiArray::create(c.shape, c.type, c.strides);
        ASSERT_TRUE(array.ok()) << array.error().message;
        const auto& a = **array;
        EXPECT_EQ(a.shape(), c.shape);
        EXPECT_EQ(a.strides(), c.expectedStrides);
        EXPECT_EQ(a.count(), c.expectedCount);
        EXPECT_EQ(a.storageByteCount(), c.expectedBytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.data()) % MultiArray::kStorageAlignment, 0u);
        const auto* bytes = static_cast<const unsigned char*>(a.data());
        for (std::size_t i = 0; i < a.storageByteCount(); ++i)
            ASSERT_EQ(bytes[i], 0) << i;
    }
}

struct RejectedCase {
    const char* name;
    Shape shape;
    std::optional<Shape> strides;
};

const RejectedCase kRejectedCases[] = {
    {"negative dimension", {2, -1}, std::nullopt},
    {"negative stride", {2, 2}, Shape{-2, 1}},
    {"too few strides", {2, 2}, Shape{1}},
    {"element count overflows", {1LL << 32, 1LL << 32}, std::nullopt},
    {"byte size overflows", {1LL << 31, 1LL << 31}, std::nullopt},
    {"count overflows with broadcast strides", {1LL << 40, 1LL << 40}, Shape{0, 0}},
    {"span overflows", {3}, Shape{kMax / 2}},
    {"block overflows", {2, 1}, Shape{kMax / 2 + 1, 1}},
};

TEST(MultiArray, RejectsShapesThatAreNegativeMismatchedOrOverflow) {
    for (const auto& c : kRejectedCases) {
        auto array = MultiArray::create(c.shape, MultiArrayDataType::Float32, c.strides);
        ASSERT_FALSE(array.ok()) << c.name;
        EXPECT_EQ(array.error().code, kInvalidShapeError) << c.name;
    }
}

TEST(MultiArray, ReportsAllocationFailure) {
    internal::setAllocationHookForTest([](std::size_t) { return false; });
    auto array = MultiArray::create({4}, MultiArrayDataType::Float32);
    internal::setAllocationHookForTest(nullptr);
    ASSERT_FALSE(array.ok());
    EXPECT_EQ(array.error().code, kAllocationFailedError);
}

TEST(MultiArray, WrappedMemoryIsCheckedAndReleasedThroughTheDeallocator) {
    alignas(8) static float buffer[12];
    int released = 0;
    const auto countRelease = [&released](void* data) {
        EXPECT_EQ(data, buffer);
        ++released;
    };

    // A layout that reaches one element past the memory is refused and the memory stays ours.
    auto tooBig = MultiArray::wrap(buffer, sizeof buffer, {3, 5}, MultiArrayDataType::Float32,
                                   {4, 1}, countRelease);
    ASSERT_FALSE(tooBig.ok());
    EXPECT_EQ(tooBig.error().code, kInvalidShapeError);

    auto misaligned = MultiArray::wrap(reinterpret_cast<char*>(buffer) + 2, 40, {2},
                                       MultiArrayDataType::Float32, {1}, countRelease);
    EXPECT_FALSE(misaligned.ok());
    EXPECT_EQ(released, 0);

    {
        // Exactly fitting: rows of 4 with the last row ending at element 11.
        auto fits = MultiArray::wrap(buffer, sizeof buffer, {3, 4}, MultiArrayDataType::Float32,
                                     {4, 1}, countRelease);
        ASSERT_TRUE(fits.ok());
        EXPECT_EQ((*fits)->dataAs<float>(), buffer);
        EXPECT_EQ((*fits)->dataAs<std::int32_t>(), nullptr);
        EXPECT_TRUE((*fits)->isDense());
    }
    EXPECT_EQ(released, 1);
}

TEST(MultiArray, ElementAccessFollowsTheStrides) {
    // A 2 x 3 array stored column-major: element (r, c) at offset r + 2c.
    auto array = MultiArray::create({2, 3}, MultiArrayDataType::Float32, Shape{1, 2});
    ASSERT_TRUE(array.ok());
    auto& a = **array;
    EXPECT_FALSE(a.isDense());
    for (std::int64_t i = 0; i < 6; ++i)
        ASSERT_TRUE(a.setValue(i, static_cast<double>(i)).ok());
    // Row-major position 1 is (0, 1), stored at offset 2.
    const float* data = a.dataAs<float>();
    EXPECT_EQ(std::vector<float>(data, data + 6), (std::vector<float>{0, 3, 1, 4, 2, 5}));
    const std::int64_t index[] = {1, 2};
    EXPECT_EQ(a.value(index).value(), 5.0);
}

TEST(MultiArray, ElementAccessOutsideTheShapeIsAnError) {
    auto array = MultiArray::create({2, 3}, MultiArrayDataType::Float32);
    ASSERT_TRUE(array.ok());
    auto& a = **array;
    const std::int64_t pastRow[] = {2, 0};
    const std::int64_t negative[] = {0, -1};
    const std::int64_t tooShort[] = {1};
    for (const auto index :
         {std::span<const std::int64_t>(pastRow), std::span<const std::int64_t>(negative),
          std::span<const std::int64_t>(tooShort)}) {
        EXPECT_EQ(a.value(index).error().code, kIndexOutOfRangeError);
        EXPECT_FALSE(a.setValue(index, 1.0).ok());
    }
    EXPECT_FALSE(a.value(std::int64_t{6}).ok());
    EXPECT_FALSE(a.setValue(std::int64_t{-1}, 1.0).ok());
}

TEST(MultiArray, StoresConvertPerDataType) {
    struct Case {
        MultiArrayDataType type;
        double stored;
        double readBack;
    };
    const Case cases[] = {
        {MultiArrayDataType::Float16, 1.0 + 1.0 / 4096, 1.0},  // rounds to the nearest half
        {MultiArrayDataType::Float32, 0.1, static_cast<double>(0.1f)},
        {MultiArrayDataType::Float64, 0.1, 0.1},
        {MultiArrayDataType::Int32, -2.9, -2.0},
        {MultiArrayDataType::Int32, 1e12, 2147483647.0},
        {MultiArrayDataType::Int32, -1e12, -2147483648.0},
        {MultiArrayDataType::Int32, std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        auto array = MultiArray::create({1}, c.type);
        ASSERT_TRUE(array.ok());
        ASSERT_TRUE((*array)->setValue(std::int64_t{0}, c.stored).ok());
        EXPECT_EQ((*array)->value(std::int64_t{0}).value(), c.readBack)
            << dataTypeName(c.type) << " " << c.stored;
    }
}

}  // namespace
}  // namespace korvane::platform::ml
