#include "speech/asr/decode/token_record.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(TokenRecordTest, SortByFrameIsStable) {
    std::vector<TokenRecord> records{
        {10, 5, 0.1f, 1}, {11, 3, 0.2f, 2}, {12, 5, 0.3f, 3}, {13, 1, 0.4f, 4}};
    sortTokenRecordsByFrame(records);
    EXPECT_EQ(tokenRecordFrames(records), (std::vector<std::int64_t>{1, 3, 5, 5}));
    EXPECT_EQ(tokenRecordTokenIds(records), (std::vector<std::int64_t>{13, 11, 10, 12}));
    EXPECT_EQ(tokenRecordConfidences(records), (std::vector<float>{0.4f, 0.2f, 0.1f, 0.3f}));
    EXPECT_EQ(tokenRecordDurations(records), (std::vector<std::int64_t>{4, 2, 1, 3}));
}

TEST(TokenRecordTest, ColumnsOfNoRecordsAreEmpty) {
    const std::vector<TokenRecord> none;
    EXPECT_TRUE(tokenRecordTokenIds(none).empty());
    EXPECT_TRUE(tokenRecordConfidences(none).empty());
}

}  // namespace
}  // namespace korvane::speech
