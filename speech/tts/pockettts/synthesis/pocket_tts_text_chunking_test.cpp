// Cutting texts into chunks that fit the attention cache, and preparing a chunk for the model,
// over a tokenizer of single lowercase letters, digits and marks (a capital gives no token).

#include "speech/tts/pockettts/synthesis/pocket_tts_text_chunking.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"

namespace korvane::speech {
namespace {

using namespace PocketTtsSynthesizer;
using Strings = std::vector<std::string>;

const SentencePieceTokenizer& letterTokenizer() {
    static const SentencePieceTokenizer tokenizer = [] {
        const std::string bytes = testing::sentencePieceModel(testing::tinyPocketPieces());
        return SentencePieceTokenizer::create(
                   std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
            .value();
    }();
    return tokenizer;
}

constexpr auto kEnglish = PocketTtsLanguage::english;
constexpr auto kFrench = PocketTtsLanguage::french24L;

TEST(PocketTtsTextChunkingTest, SplitsSentencesAndClausesWhereTheyEnd) {
    struct Case {
        std::string text;
        PocketTtsLanguage language;
        Strings sentences;
    };
    const std::vector<Case> cases{
        {"Dr. Smith arrived. He sat down.", kEnglish, {"Dr. Smith arrived.", "He sat down."}},
        {"Voir fig. 3 ici.", kFrench, {"Voir fig. 3 ici."}},
        {"Voir fig. 3 ici.", kEnglish, {"Voir fig.", "3 ici."}},
        {"It costs 3.5 dollars.", kEnglish, {"It costs 3.5 dollars."}},
        {"J. R. Smith spoke.", kEnglish, {"J. R. Smith spoke."}},
        {"Wait?! Now.", kEnglish, {"Wait?", "!", "Now."}},
        {"no end", kEnglish, {"no end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitSentences(c.text, c.language), c.sentences) << c.text;
    EXPECT_EQ(splitClauses("1,000 people came, then left."),
              (Strings{"1,000 people came,", "then left."}));
    EXPECT_EQ(splitClauses("a; b: c,"), (Strings{"a;", "b:", "c,"}));
}

TEST(PocketTtsTextChunkingTest, PreparesAChunkForTheModel) {
    const auto shortText = prepareText("hello, world;", false, kEnglish);
    EXPECT_EQ(shortText.text, "        Hello, world.");
    EXPECT_EQ(shortText.extraFrames, 3);
    const auto mid = prepareText("hello, world;", true, kEnglish);
    EXPECT_EQ(mid.text, "hello, world;");
    EXPECT_EQ(mid.extraFrames, 1);
    const auto empty = prepareText("", false, kEnglish);
    EXPECT_EQ(empty.text, "        ");
    EXPECT_EQ(empty.extraFrames, 3);
    const auto longer = prepareText(" \u00e9t\u00e9  one two\nthree four!", false, kEnglish);
    EXPECT_EQ(longer.text, "\u00c9t\u00e9 one two three four!");
    EXPECT_EQ(longer.extraFrames, 1);
    EXPECT_EQ(normalizeText("\u00abOui\u00bb\u00a0\u2019a\u2019", kFrench), "\"Oui\" 'a'");
    EXPECT_EQ(normalizeText("\u00abOui\u00bb", kEnglish), "\u00abOui\u00bb");

    EXPECT_EQ(estimatedFrames("one two three four five"), 57);
    EXPECT_EQ(maxGenerationFrames("one two three four five"), 87);
    EXPECT_EQ(maxGenerationFrames(""), 25);
    EXPECT_EQ(modelTokens("ab c", letterTokenizer()).size(), 3u);  // "▁a" "b" "▁c"
    EXPECT_TRUE(modelTokens("", letterTokenizer()).empty());
}

TEST(PocketTtsTextChunkingTest, ClampsTokenIdsToTheTable) {
    korvane::testing::LogCapture logs;
    std::vector<float> table(10 * 1024);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(i / 1024);
    const auto vectors = embedTokens({-3, 10, 4}, table);
    ASSERT_EQ(vectors.size(), 3u);
    EXPECT_EQ(vectors[0][0], 0.0f);
    EXPECT_EQ(vectors[1][0], 9.0f);
    EXPECT_EQ(vectors[2][1023], 4.0f);
    EXPECT_EQ(logs.messages(), (Strings{"Token ID -3 out of range [0, 10), clamping",
                                        "Token ID 10 out of range [0, 10), clamping"}));
}

TEST(PocketTtsTextChunkingTest, KeepsShortTextsWholeAndCutsLongOnesToFit) {
    const auto& tokenizer = letterTokenizer();
    EXPECT_EQ(chunkText("  hi  there ", tokenizer, 50, 0, kEnglish),
              (std::vector<TextChunk>{{"hi there", false}}));
    EXPECT_EQ(chunkText("", tokenizer, 50, 0, kEnglish), (std::vector<TextChunk>{{"", false}}));

    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "the cat sat on the mat, and then it ran far away. ";
    const auto chunks = chunkText(text, tokenizer, 60, 100, kEnglish);
    ASSERT_GT(chunks.size(), 10u);
    const ChunkLimits limits{tokenizer, 60, 100, kEnglish};
    std::string joined;
    for (const TextChunk& chunk : chunks) {
        EXPECT_TRUE(fits(chunk.text, chunk.isMidSentence, limits)) << chunk.text;
        joined += (joined.empty() ? "" : " ") + chunk.text;
    }
    EXPECT_EQ(joined, normalizeText(text, kEnglish));

    // One sentence too long for the limit is cut at its clauses; later pieces are mid-sentence.
    const auto split =
        chunkText("aaaa bbbb cccc, dddd eeee ffff, gggg hhhh iiii.", tokenizer, 20, 0, kEnglish);
    ASSERT_GE(split.size(), 2u);
    std::string rejoined;
    for (std::size_t i = 0; i < split.size(); ++i) {
        EXPECT_EQ(split[i].isMidSentence, i > 0) << split[i].text;
        EXPECT_TRUE(
            fits(split[i].text, split[i].isMidSentence, ChunkLimits{tokenizer, 20, 0, kEnglish}))
            << split[i].text;
        rejoined += (i == 0 ? "" : " ") + split[i].text;
    }
    EXPECT_EQ(rejoined, "aaaa bbbb cccc, dddd eeee ffff, gggg hhhh iiii.");
}

TEST(PocketTtsTextChunkingTest, PacksWordsWithoutSplittingOne) {
    const auto& tokenizer = letterTokenizer();
    const std::string word(60, 'a');
    const ChunkLimits tight{tokenizer, 5, 0, kEnglish};
    EXPECT_EQ(packWords(word, tight), Strings{word});
    EXPECT_EQ(packWords("ab " + word, tight), (Strings{"ab", word}));
    // Up to four words carry eight lead-in spaces (nine word marks); from five on a two-letter
    // word costs two tokens ("Aa" one: a capital has no piece) and the full stop one. At 20,
    // nine words (19) fit and the tenth stands alone; taking the ninth word to it keeps both
    // within 20 (eight words 17, two words 13), so it moves.
    const ChunkLimits twenty{tokenizer, 20, 0, kEnglish};
    EXPECT_EQ(packWords("aa bb cc dd ee ff gg hh ii jj", twenty),
              (Strings{"aa bb cc dd ee ff gg hh", "ii jj"}));
    // A long last word would not fit beside "ii": the pieces stay.
    const std::string longWord(15, 'j');
    EXPECT_EQ(packWords("aa bb cc dd ee ff gg hh ii " + longWord, twenty),
              (Strings{"aa bb cc dd ee ff gg hh ii", longWord}));
}

}  // namespace
}  // namespace korvane::speech
