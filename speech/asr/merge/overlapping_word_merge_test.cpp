#include <gtest/gtest.h>

#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

const TokenVocabulary kWordVocabulary{{1, "\u2581The"},  {2, "\u2581the"}, {3, "\u2581cat"},
                                      {4, "."},          {5, "\u2581Cat"}, {6, "\u2581A"},
                                      {7, "\u2581a"},    {8, "\u25812nd"}, {9, "\u25812ND"},
                                      {10, "\u2581dog"}, {11, "s"},        {12, "\u2581Dog"}};

TokenRecord wordToken(std::int64_t id, std::int64_t frame) {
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
         {wordToken(3, 0), wordToken(1, 10), wordToken(2, 20), wordToken(10, 30)},
         {wordToken(3, 0), wordToken(2, 20), wordToken(10, 30)}},
        {"lowercase first: the capitalised second one goes",
         {wordToken(2, 10), wordToken(1, 20)},
         {wordToken(2, 10)}},
        {"exactly 25 frames apart still counts as one word",
         {wordToken(1, 10), wordToken(2, 35)},
         {wordToken(2, 35)}},
        {"26 frames apart are two words",
         {wordToken(1, 10), wordToken(2, 36)},
         {wordToken(1, 10), wordToken(2, 36)}},
        {"a word ending a sentence keeps its capitalised twin",
         {wordToken(3, 10), wordToken(4, 11), wordToken(5, 15)},
         {wordToken(3, 10), wordToken(4, 11), wordToken(5, 15)}},
        {"identical neighbouring words are both kept",
         {wordToken(2, 10), wordToken(2, 12)},
         {wordToken(2, 10), wordToken(2, 12)}},
        {"a core starting with a digit is never reconciled",
         {wordToken(8, 10), wordToken(9, 12)},
         {wordToken(8, 10), wordToken(9, 12)}},
        {"multi-piece words move as a whole",
         {wordToken(12, 10), wordToken(11, 11), wordToken(10, 14), wordToken(11, 15)},
         {wordToken(10, 14), wordToken(11, 15)}},
        {"capitalised, lowercase, capitalised: only the lowercase one stays",
         {wordToken(6, 10), wordToken(7, 12), wordToken(6, 14)},
         {wordToken(7, 12)}},
        {"a single token is returned unchanged", {wordToken(1, 0)}, {wordToken(1, 0)}},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(processor.mergeOverlappingWords(c.tokens, kWordVocabulary), c.expected);
    }
}

TEST(OverlappingWordMergeTest, WithoutVocabularyNothingChanges) {
    ArrayAudioSampleSource source{std::vector<float>(1280, 0.0f)};
    const ChunkProcessor processor{source, 1280};
    const std::vector<TokenRecord> tokens{wordToken(1, 10), wordToken(2, 12)};
    EXPECT_EQ(processor.mergeOverlappingWords(tokens, {}), tokens);
}

}  // namespace
}  // namespace korvane::speech
