// The greedy token of each frame of a score array, whatever its element type and strides, and
// the shapes that must be refused rather than read past.

#include "speech/asr/single_shot/argmax_token_ids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ml/multi_array.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;

// Scores [1, frames, width] where frame f's best token is best[f] (score 3) and token
// second[f] scores 3 as well when given, so that ties are tested; every other score is -1.
std::shared_ptr<ml::MultiArray> argmaxScores(ml::MultiArrayDataType type,
                                             const std::vector<std::int64_t>& best,
                                             std::int64_t width, std::int64_t rowPadding = 0,
                                             bool transposed = false,
                                             const std::vector<std::int64_t>& tied = {}) {
    const auto frames = static_cast<std::int64_t>(best.size());
    std::vector<std::int64_t> strides{frames * (width + rowPadding), width + rowPadding, 1};
    if (transposed)
        strides = {frames * width, 1, frames};
    auto array = ml::MultiArray::create({1, frames, width}, type, strides).value();
    for (std::int64_t f = 0; f < frames; ++f) {
        for (std::int64_t v = 0; v < width; ++v) {
            const bool top = v == best[static_cast<std::size_t>(f)] ||
                             (static_cast<std::size_t>(f) < tied.size() &&
                              v == tied[static_cast<std::size_t>(f)]);
            array->setValueAtOffset(f * strides[1] + v * strides[2], top ? 3.0 : -1.0);
        }
    }
    return array;
}

TEST(ArgmaxTokenIdsTest, ReadsEveryElementTypeAndLayout) {
    const std::vector<std::int64_t> best{4, 0, 6, 6, 1};
    struct Case {
        const char* name;
        ml::MultiArrayDataType type;
        std::int64_t rowPadding;
        bool transposed;
    };
    const Case cases[] = {
        {"float32", ml::MultiArrayDataType::Float32, 0, false},
        {"float16", ml::MultiArrayDataType::Float16, 0, false},
        {"float64", ml::MultiArrayDataType::Float64, 0, false},
        {"int32", ml::MultiArrayDataType::Int32, 0, false},
        {"float32 padded rows", ml::MultiArrayDataType::Float32, 5, false},
        {"float16 padded rows", ml::MultiArrayDataType::Float16, 3, false},
        {"float32 transposed", ml::MultiArrayDataType::Float32, 0, true},
        {"float16 transposed", ml::MultiArrayDataType::Float16, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scores = argmaxScores(c.type, best, 7, c.rowPadding, c.transposed);
        auto ids = argmaxTokenIds(*scores, 5);
        ASSERT_TRUE(ids) << ids.error().message;
        EXPECT_THAT(*ids, ::testing::ElementsAre(4, 0, 6, 6, 1));
        auto firstThree = argmaxTokenIds(*scores, 3);
        ASSERT_TRUE(firstThree);
        EXPECT_THAT(*firstThree, ::testing::ElementsAre(4, 0, 6));
    }
}

TEST(ArgmaxTokenIdsTest, TiesGoToTheLowestIndex) {
    for (const auto type : {ml::MultiArrayDataType::Float32, ml::MultiArrayDataType::Float16}) {
        const auto scores = argmaxScores(type, {5, 2, 0}, 6, 0, false, {1, 4, 5});
        auto ids = argmaxTokenIds(*scores, 3);
        ASSERT_TRUE(ids);
        EXPECT_THAT(*ids, ::testing::ElementsAre(1, 2, 0));
    }
}

TEST(ArgmaxTokenIdsTest, TiesAcrossLongRowsGoToTheLowestIndex) {
    // Rows long enough to be scanned in several blocks, the maximum at either end of them.
    const std::vector<std::int64_t> best{10, 70, 199, 0, 128};
    const std::vector<std::int64_t> tied{150, 130, 199, 64, 190};
    for (const auto type : {ml::MultiArrayDataType::Float32, ml::MultiArrayDataType::Float16}) {
        const auto scores = argmaxScores(type, best, 200, 0, false, tied);
        auto ids = argmaxTokenIds(*scores, 5);
        ASSERT_TRUE(ids);
        EXPECT_THAT(*ids, ::testing::ElementsAre(10, 70, 199, 0, 128));
    }
}

TEST(ArgmaxTokenIdsTest, RefusesShapesItCannotReadWhole) {
    const auto scores = argmaxScores(ml::MultiArrayDataType::Float32, {1, 2}, 4);
    auto tooMany = argmaxTokenIds(*scores, 3);
    ASSERT_FALSE(tooMany);
    EXPECT_THAT(tooMany.error().message, ::testing::HasSubstr("hold 2 frames, 3 were asked for"));
    EXPECT_FALSE(argmaxTokenIds(*scores, -1));

    auto flat = ml::MultiArray::create({2, 4}, ml::MultiArrayDataType::Float32).value();
    auto rank = argmaxTokenIds(*flat, 1);
    ASSERT_FALSE(rank);
    EXPECT_THAT(rank.error().message, ::testing::HasSubstr("rank 2, expected 3"));

    auto noVocabulary = ml::MultiArray::create({1, 2, 0}, ml::MultiArrayDataType::Float32).value();
    EXPECT_FALSE(argmaxTokenIds(*noVocabulary, 1));
    auto none = argmaxTokenIds(*noVocabulary, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace korvane::speech
