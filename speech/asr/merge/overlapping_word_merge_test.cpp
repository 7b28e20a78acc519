#include <gtest/gtest.h>

#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

const TokenVocabulary vocabulary{{1, "\u2581The"},  {2, "\u2581the"}, {3, "\u2581cat"},
                                 {4, "."},          {5, "\u2581Cat"}, {6, "\u2581A"},
                                 {7, "\u2581a"},    {8, "\u25812nd"}, {9, "\u25812ND"},
                                 {10, "\u2581dog"}, {11, "s"},        {12, "\u2581Dog"}};

TokenRecord tok(std::int64_t id, std::int64_t frame) {
    return {id, frame, 0.9f, 1};
}

struct WordCase {
    const char* name;
    std::vector<TokenRecord> tokens;
    std::vector<TokenRecord> expected;
};

TEST(OverlappingWordMergeTest, DropsCaseVariantTwinsAtSeams) {
    ArrayAudioSampleSource source{std::vector<float>(1280, 0.0f)};
    const ChunkProcessor processor{source, 1280};
    const WordCase cases[] = {
        {"capitalised first, lowercase twin within 25 frames: the capitalised one goes",
         {tok(3, 0), tok(1, 10), tok(2, 20), tok(10, 30)},
         {tok(3, 0), tok(2, 20), tok(10, 30)}},
        {"lowercase first: the capitalised second one goes",
         {tok(2, 10), tok(1, 20)},
         {tok(2, 10)}},
        {"exactly 25 frames apart still counts as one word",
         {tok(1, 10), tok(2, 35)},
         {tok(2, 35)}},
        {"26 frames apart are two words", {tok(1, 10), tok(2, 36)}, {tok(1, 10), tok(2, 36)}},
        {"a word ending a sentence keeps its capitalised twin",
         {tok(3, 10), tok(4, 11), tok(5, 15)},
         {tok(3, 10), tok(4, 11), tok(5, 15)}},
        {"identical neighbouring words are both kept",
         {tok(2, 10), tok(2, 12)},
         {tok(2, 10), tok(2, 12)}},
        {"a core starting with a digit is never reconciled",
         {tok(8, 10), tok(9, 12)},
         {tok(8, 10), tok(9, 12)}},
        {"multi-piece words move as a whole",
         {tok(12, 10), tok(11, 11), tok(10, 14), tok(11, 15)},
         {tok(10, 14), tok(11, 15)}},
        {"capitalised, lowercase, capitalised: only the lowercase one stays",
         {tok(6, 10), tok(7, 12), tok(6, 14)},
         {tok(7, 12)}},
        {"a single token is returned unchanged", {tok(1, 0)}, {tok(1, 0)}},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(processor.mergeOverlappingWords(c.tokens, vocabulary), c.expected);
    }
}

TEST(OverlappingWordMergeTest, WithoutVocabularyNothingChanges) {
    ArrayAudioSampleSource source{std::vector<float>(1280, 0.0f)};
    const ChunkProcessor processor{source, 1280};
    const std::vector<TokenRecord> tokens{tok(1, 10), tok(2, 12)};
    EXPECT_EQ(processor.mergeOverlappingWords(tokens, {}), tokens);
}

}  // namespace
}  // namespace korvane::speech
