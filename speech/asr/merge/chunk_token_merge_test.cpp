#include <gtest/gtest.h>

#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

// Word pieces: ids 1-3, 6, 8-12 open words; 4 and 5 continue one; 7 is punctuation.
const TokenVocabulary kMergeVocabulary{{1, "\u2581the"}, {2, "\u2581cat"}, {3, "\u2581sat"},
                                       {4, "s"},         {5, "at"},        {6, "\u2581The"},
                                       {7, "."},         {8, "\u2581on"},  {9, "\u2581mat"},
                                       {10, "\u2581a"},  {11, "\u2581c"},  {12, "\u2581dog"}};

TokenRecord tok(std::int64_t id, std::int64_t frame) {
    return {id, frame, 0.9f, 1};
}

std::vector<std::pair<std::int64_t, std::int64_t>> idsAndFrames(
    const std::vector<TokenRecord>& tokens) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const TokenRecord& t : tokens) {
        out.emplace_back(t.token, t.frame);
    }
    return out;
}

class ChunkTokenMergeTest : public ::testing::Test {
protected:
    ArrayAudioSampleSource source{std::vector<float>(16000, 0.0f)};
    ChunkProcessor processor{source, 16000};
    std::optional<ChunkProcessor::WordBoundarySet> boundaries =
        ChunkProcessor::wordBoundaryTokenIds(kMergeVocabulary);
    std::optional<ChunkProcessor::CaseFoldMap> caseFold =
        ChunkProcessor::caseFoldMap(kMergeVocabulary);
};

struct MergeCase {
    const char* name;
    std::vector<TokenRecord> left;
    std::vector<TokenRecord> right;
    std::vector<TokenRecord> expected;
};

TEST_F(ChunkTokenMergeTest, JoinsOverlappingChunksOnce) {
    const MergeCase cases[] = {
        {"empty accumulated list", {}, {tok(1, 5)}, {tok(1, 5)}},
        {"empty next list", {tok(1, 5)}, {}, {tok(1, 5)}},
        {"no overlap in time is concatenated",
         {tok(1, 0), tok(2, 10)},
         {tok(3, 11), tok(8, 12)},
         {tok(1, 0), tok(2, 10), tok(3, 11), tok(8, 12)}},
        {"identical run occurs once; next-chunk tokens before the first anchor are dropped",
         {tok(1, 100), tok(2, 105), tok(3, 110), tok(8, 115)},
         {tok(10, 101), tok(2, 105), tok(3, 110), tok(8, 115), tok(9, 120)},
         {tok(1, 100), tok(2, 105), tok(3, 110), tok(8, 115), tok(9, 120)}},
        {"between anchors the side with more tokens wins; ends with the last anchor",
         {tok(1, 100), tok(2, 104), tok(3, 108), tok(8, 112), tok(9, 116), tok(10, 118)},
         {tok(2, 104), tok(4, 106), tok(5, 107), tok(8, 112), tok(10, 118)},
         {tok(1, 100), tok(2, 104), tok(4, 106), tok(5, 107), tok(8, 112), tok(9, 116),
          tok(10, 118)}},
        {"between anchors equal counts keep the accumulated side",
         {tok(1, 100), tok(2, 104), tok(3, 108), tok(8, 112), tok(9, 116), tok(10, 118)},
         {tok(2, 104), tok(12, 107), tok(8, 112), tok(10, 118)},
         {tok(1, 100), tok(2, 104), tok(3, 108), tok(8, 112), tok(9, 116), tok(10, 118)}},
        {"capitalised and lowercase twins align through the case-fold map",
         {tok(2, 100), tok(6, 103)},
         {tok(1, 101), tok(12, 106)},
         {tok(2, 100), tok(6, 103), tok(12, 106)}},
        {"no alignment cuts at the middle, keeping the word in progress whole on the left",
         {tok(1, 100), tok(11, 103), tok(5, 105)},
         {tok(12, 102), tok(4, 104), tok(8, 107)},
         {tok(1, 100), tok(11, 103), tok(5, 105), tok(8, 107)}},
        {"a single overlapping token goes to the midpoint cut",
         {tok(1, 100), tok(2, 150)},
         {tok(2, 150), tok(3, 160)},
         {tok(1, 100), tok(2, 150), tok(3, 160)}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsAndFrames(processor.mergeChunks(c.left, c.right, boundaries, caseFold)),
                  idsAndFrames(c.expected));
    }
}

TEST_F(ChunkTokenMergeTest, WithoutCaseFoldTheTwinsDoNotAlignAndTheWordIsLost) {
    // The same lists as the case-fold row above: the midpoint cut drops both copies.
    const auto merged = processor.mergeChunks(
        {tok(2, 100), tok(6, 103)}, {tok(1, 101), tok(12, 106)}, boundaries, std::nullopt);
    EXPECT_EQ(idsAndFrames(merged), idsAndFrames({tok(2, 100), tok(12, 106)}));
}

TEST_F(ChunkTokenMergeTest, StitchInsideAWordTakesTheWholeWordFromTheNextChunk) {
    // Anchor "sat" at right position 1; the next right token "s" continues the word.
    const std::vector<TokenRecord> left{tok(1, 100), tok(2, 104), tok(3, 108)};
    const std::vector<TokenRecord> right{tok(2, 104), tok(3, 108), tok(4, 109), tok(8, 112)};
    const std::vector<ChunkProcessor::IndexedToken> leftOverlap{{2, left[2], 8.64, 8.72}};
    const std::vector<ChunkProcessor::IndexedToken> rightOverlap{{1, right[1], 8.64, 8.72}};
    const auto merged = ChunkProcessor::mergeAtAnchors({{0, 0}}, leftOverlap, rightOverlap, left,
                                                       right, boundaries);
    EXPECT_EQ(idsAndFrames(merged),
              idsAndFrames({tok(1, 100), tok(2, 104), tok(3, 108), tok(4, 109), tok(8, 112)}));
}

TEST_F(ChunkTokenMergeTest, StitchInsideAWordWithoutAWordStartCompletesItFromTheLeft) {
    // The right list holds no word start up to the anchor "s", so the word is finished with the
    // accumulated side's pieces and the next chunk resumes at its first word start.
    const std::vector<TokenRecord> left{tok(11, 107), tok(4, 108), tok(5, 109), tok(9, 112)};
    const std::vector<TokenRecord> right{tok(4, 108), tok(4, 110), tok(8, 113)};
    const std::vector<ChunkProcessor::IndexedToken> leftOverlap{{1, left[1], 8.64, 8.72}};
    const std::vector<ChunkProcessor::IndexedToken> rightOverlap{{0, right[0], 8.64, 8.72}};
    const auto merged = ChunkProcessor::mergeAtAnchors({{0, 0}}, leftOverlap, rightOverlap, left,
                                                       right, boundaries);
    EXPECT_EQ(idsAndFrames(merged),
              idsAndFrames({tok(11, 107), tok(4, 108), tok(5, 109), tok(8, 113)}));
}

TEST_F(ChunkTokenMergeTest, TokensMatchOnlyWithinHalfTheOverlap) {
    struct Case {
        std::int64_t leftId;
        double leftStart;
        std::int64_t rightId;
        double rightStart;
        bool matches;
    };
    const Case cases[] = {
        {2, 8.0, 2, 8.96, true},  // 0.96 s apart
        {2, 8.0, 2, 9.0, false},  // exactly the tolerance
        {2, 8.0, 2, 9.6, false},  // more than a second
        {6, 8.0, 1, 8.0, true},   // case twins
        {2, 8.0, 3, 8.0, false},  // different words
    };
    for (const Case& c : cases) {
        const ChunkProcessor::IndexedToken a{0, tok(c.leftId, 0), c.leftStart, c.leftStart + 0.08};
        const ChunkProcessor::IndexedToken b{0, tok(c.rightId, 0), c.rightStart,
                                             c.rightStart + 0.08};
        EXPECT_EQ(ChunkProcessor::tokensMatch(a, b, 1.0, caseFold), c.matches)
            << c.leftId << "@" << c.leftStart << " vs " << c.rightId << "@" << c.rightStart;
    }
}

TEST(ChunkVocabularyLookupTest, WordBoundaryIdsAreWordStartsAndPunctuationOrSymbols) {
    const TokenVocabulary pieces{{1, "\u2581the"}, {2, "s"}, {3, "."},      {4, " x"},
                                 {5, ""},          {6, "$"}, {7, "\u00e9"}, {8, "\u3002"}};
    EXPECT_EQ(ChunkProcessor::wordBoundaryTokenIds(pieces),
              (ChunkProcessor::WordBoundarySet{1, 3, 4, 6, 8}));
    EXPECT_EQ(ChunkProcessor::wordBoundaryTokenIds({}), std::nullopt);
}

TEST(ChunkVocabularyLookupTest, CaseFoldMapsEachGroupToItsLowercaseOrSmallestMember) {
    const TokenVocabulary pieces{{1, "\u2581The"},
                                 {6, "\u2581the"},
                                 {7, "\u2581THE"},
                                 {9, "\u2581CAT"},
                                 {8, "\u2581Cat"},
                                 {10, "\u2581dog"},
                                 {11, "\u2581\u00c9t\u00e9"},
                                 {12, "\u2581\u00e9t\u00e9"}};
    EXPECT_EQ(
        ChunkProcessor::caseFoldMap(pieces),
        (ChunkProcessor::CaseFoldMap{{1, 6}, {6, 6}, {7, 6}, {8, 8}, {9, 8}, {11, 12}, {12, 12}}));
    EXPECT_EQ(ChunkProcessor::caseFoldMap({{1, "a"}, {2, "b"}}), std::nullopt);
    EXPECT_EQ(ChunkProcessor::caseFoldMap({}), std::nullopt);
}

TEST(ChunkVocabularyLookupTest, WordContentIsAnythingButPunctuationAndSymbols) {
    EXPECT_FALSE(ChunkProcessor::hasWordContent(""));
    EXPECT_FALSE(ChunkProcessor::hasWordContent(".,!\u2014$+"));
    EXPECT_TRUE(ChunkProcessor::hasWordContent("a."));
    // The word-start marker alone is a symbol.
    EXPECT_FALSE(ChunkProcessor::hasWordContent("\u2581"));
    EXPECT_TRUE(ChunkProcessor::hasWordContent("\u2581a"));
}

}  // namespace
}  // namespace korvane::speech
