#include "speech/ml/multi_array_samples.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using ml::MultiArrayDataType;

constexpr float kUntouched = -1.0f;

std::shared_ptr<ml::MultiArray> tenUntouched(
    MultiArrayDataType type = MultiArrayDataType::Float32) {
    auto array = ANEMemoryUtils::createAlignedArray(std::vector<std::int64_t>{10}, type, false);
    EXPECT_TRUE(array.ok());
    for (std::int64_t i = 0; i < 10; ++i)
        EXPECT_TRUE((*array)->setValue(i, kUntouched).ok());
    return *array;
}

std::vector<float> contents(const ml::MultiArray& array) {
    std::vector<float> values;
    for (std::int64_t i = 0; i < array.count(); ++i) {
        values.push_back(static_cast<float>(array.value(i).value()));
    }
    return values;
}

std::vector<float> countingFromOne(std::size_t n) {
    std::vector<float> values(n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = static_cast<float>(i + 1);
    return values;
}

TEST(CopyFloats, WritesFromTheOffsetAndOptionallyZeroesTheRest) {
    const float u = kUntouched;
    struct Case {
        const char* name;
        std::size_t valueCount;
        std::int64_t offset;
        bool zeroFillRest;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"fewer values, zero the rest", 5, 3, true, {u, u, u, 1, 2, 3, 4, 5, 0, 0}},
        {"fewer values, keep the rest", 5, 3, false, {u, u, u, 1, 2, 3, 4, 5, u, u}},
        {"more values than room", 20, 3, true, {u, u, u, 1, 2, 3, 4, 5, 6, 7}},
        {"no values, zero from the offset", 0, 8, true, {u, u, u, u, u, u, u, u, 0, 0}},
        {"offset at the end writes nothing", 4, 10, true, {u, u, u, u, u, u, u, u, u, u}},
    };
    for (const auto& c : cases) {
        auto array = tenUntouched();
        ASSERT_TRUE(
            copyFloats(*array, countingFromOne(c.valueCount), c.offset, c.zeroFillRest).ok())
            << c.name;
        EXPECT_EQ(contents(*array), c.expected) << c.name;
    }
}

TEST(CopyFloats, RefusesOffsetsOutsideTheArray) {
    for (const std::int64_t offset :
         {std::int64_t{-1}, std::int64_t{11}, std::numeric_limits<std::int64_t>::min()}) {
        auto array = tenUntouched();
        const auto copied = copyFloats(*array, countingFromOne(3), offset, true);
        ASSERT_FALSE(copied.ok()) << offset;
        EXPECT_EQ(copied.error().code, kSampleCopyOutOfRangeError);
        EXPECT_EQ(contents(*array), std::vector<float>(10, kUntouched)) << offset;
    }
}

TEST(CopyFloats, RefusesArraysWhoseMemoryIsShorterThanTheirElements) {
    // 1000 elements that all share one float of memory.
    alignas(4) static float one = 0;
    auto broadcast =
        ml::MultiArray::wrap(&one, sizeof one, {1000}, MultiArrayDataType::Float32, {0}, {});
    ASSERT_TRUE(broadcast.ok());
    const auto copied = copyFloats(**broadcast, countingFromOne(1000), 0, true);
    ASSERT_FALSE(copied.ok());
    EXPECT_EQ(copied.error().code, kSampleCopyOutOfRangeError);
}

TEST(CopyFloats, LeavesNonFloatArraysAloneAndTakesAnyRange) {
    auto integers = tenUntouched(MultiArrayDataType::Int32);
    EXPECT_TRUE(copyFloats(*integers, countingFromOne(10), 0, true).ok());
    EXPECT_EQ(contents(*integers), std::vector<float>(10, kUntouched));

    auto array = tenUntouched();
    const std::deque<double> samples = {0.5, 0.25, 0.125};
    ASSERT_TRUE(copyFloats(*array, samples, 8, false).ok());
    const float u = kUntouched;
    EXPECT_EQ(contents(*array), (std::vector<float>{u, u, u, u, u, u, u, u, 0.5f, 0.25f}));
}

}  // namespace
}  // namespace korvane::speech
