// Greedy and prefix-beam decoding of CTC scores, with and without a word language model.

#include "speech/asr/vocabulary/ctc_beam_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "core/testing/temp_folder.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/vocabulary/arpa_language_model.h"

namespace korvane::speech {
namespace {

constexpr float kNoScore = -std::numeric_limits<float>::infinity();

// Ids: 0 blank, 1 "▁cat", 2 "s", 3 "▁dog", 4 "▁", 5 "x"; 6 has no piece.
const TokenVocabulary kCtcPieces = {{0, "<blank>"},   {1, "\u2581cat"}, {2, "s"},
                                    {3, "\u2581dog"}, {4, "\u2581"},    {5, "x"}};

// A frame whose best token is `best` (log 0.9), the rest sharing the remaining mass.
std::vector<float> peakFrame(std::int32_t best, std::size_t width = 7) {
    std::vector<float> scores(width, std::log(0.1f / static_cast<float>(width - 1)));
    scores[static_cast<std::size_t>(best)] = std::log(0.9f);
    return scores;
}

CtcBeamSearchOptions searchOptions(std::int64_t beamWidth, std::int64_t topK,
                                   const ARPALanguageModel* model = nullptr, float lmWeight = 0,
                                   float wordBonus = 0) {
    return {model, beamWidth, 0, topK, lmWeight, wordBonus};
}

TEST(CtcBeamSearchTest, LogAddExpTreatsMinusInfinityAsNothing) {
    EXPECT_EQ(logAddExp(kNoScore, -2.0f), -2.0f);
    EXPECT_EQ(logAddExp(-2.0f, kNoScore), -2.0f);
    EXPECT_EQ(logAddExp(kNoScore, kNoScore), kNoScore);
    EXPECT_FLOAT_EQ(logAddExp(std::log(0.25f), std::log(0.5f)), std::log(0.75f));
    // No underflow far below the float range of plain probabilities.
    EXPECT_FLOAT_EQ(logAddExp(-1000.0f, -1000.0f), -1000.0f + std::log(2.0f));
}

TEST(CtcBeamSearchTest, GreedyCollapsesRepeatsAndBlanksSeparateThem) {
    const struct {
        const char* name;
        std::vector<std::vector<float>> frames;
        std::string text;
    } cases[] = {
        {"x x blank x", {peakFrame(5), peakFrame(5), peakFrame(0), peakFrame(5)}, "xx"},
        {"a lone word mark is trimmed", {peakFrame(4)}, ""},
        {"a word piece", {peakFrame(4), peakFrame(1), peakFrame(0), peakFrame(2)}, "cats"},
        {"an id without a piece adds nothing", {peakFrame(6), peakFrame(3)}, "dog"},
        {"frames without scores are passed over", {peakFrame(5), {}, peakFrame(5)}, "x"},
        {"no frames", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ctcGreedyDecode(c.frames, kCtcPieces, 0), c.text);
    }
    // Equal best scores: the lower id wins.
    EXPECT_EQ(ctcGreedyDecode({{-1, -0.5f, -0.5f, -0.5f, -9, -9, -9}}, kCtcPieces, 0), "cat");
}

TEST(CtcBeamSearchTest, BeamOfOneAndTopOneMatchesGreedy) {
    const std::vector<std::vector<float>> frames = {
        peakFrame(1), peakFrame(1), peakFrame(0), peakFrame(2), peakFrame(3), peakFrame(5),
        peakFrame(5), peakFrame(0), peakFrame(5), peakFrame(6), peakFrame(4)};
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(1, 1)),
              ctcGreedyDecode(frames, kCtcPieces, 0));
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(1, 1)), "cats dogxx");
}

TEST(CtcBeamSearchTest, MergedPathsOutweighTheBestSinglePath) {
    // Per frame blank 0.4, "x" 0.35, "s" 0.25: the best single path is blank-blank, but "x" is
    // reached by three paths (x·blank, blank·x, x·x), which together win.
    const std::vector<float> scores = {std::log(0.4f), kNoScore,        std::log(0.25f), kNoScore,
                                       kNoScore,       std::log(0.35f), kNoScore};
    const std::vector<std::vector<float>> frames = {scores, scores};
    EXPECT_EQ(ctcGreedyDecode(frames, kCtcPieces, 0), "");
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(8, 3)), "x");
}

TEST(CtcBeamSearchTest, ABlankOutsideTheVocabularyMakesBlanksImpossible) {
    auto search = searchOptions(4, 6);
    search.blankId = 99;
    EXPECT_EQ(ctcBeamSearchDecode({peakFrame(0), peakFrame(3)}, kCtcPieces, search), "<blank> dog");
}

TEST(CtcBeamSearchTest, EmptyInputOrZeroBeamsGiveNoText) {
    EXPECT_EQ(ctcBeamSearchDecode({}, kCtcPieces, searchOptions(4, 4)), "");
    EXPECT_EQ(ctcBeamSearchDecode({{}, peakFrame(1)}, kCtcPieces, searchOptions(4, 4)), "");
    EXPECT_EQ(ctcBeamSearchDecode({peakFrame(1)}, kCtcPieces, searchOptions(0, 4)), "");
    // A narrower later frame reads its missing scores as impossible.
    EXPECT_EQ(ctcBeamSearchDecode({peakFrame(1), {0.0f}}, kCtcPieces, searchOptions(4, 4)), "cat");
}

class CtcBeamSearchLanguageModelTest : public ::testing::Test {
protected:
    ARPALanguageModel model(const std::string& content) {
        const auto path = folder_.path() / "words.arpa";
        std::ofstream(path) << content;
        return ARPALanguageModel::load(path).value();
    }
    ::korvane::testing::TempFolder folder_;
};

TEST_F(CtcBeamSearchLanguageModelTest, TheLanguageModelChoosesBetweenCloseWords) {
    // Frames 0-1 say "▁cat" or "▁dog" almost evenly (cat slightly ahead), frame 2 opens the next
    // word; the model knows "dog" far better than "cat".
    std::vector<float> close(7, std::log(0.01f));
    close[1] = std::log(0.5f);
    close[3] = std::log(0.45f);
    const std::vector<std::vector<float>> frames = {close, peakFrame(0), peakFrame(4)};
    const auto words = model("\\1-grams:\n-3 cat\n-0.5 dog\n");
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(8, 4)), "cat");
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(8, 4, &words, 1.0f)), "dog");
    // Weight 0: the model's probabilities count for nothing, and only the bonus per finished
    // word moves the scores, towards more words.
    EXPECT_EQ(ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(8, 4, &words, 0.0f, 0.0f)),
              "cat");
    const std::string manyWords =
        ctcBeamSearchDecode(frames, kCtcPieces, searchOptions(8, 4, &words, 0.0f, 5.0f));
    EXPECT_GT(std::count(manyWords.begin(), manyWords.end(), ' '), 0) << manyWords;
}

TEST_F(CtcBeamSearchLanguageModelTest, FinishingScoresTheOpenWordAfterItsPreviousWord) {
    const auto words = model(
        "\\1-grams:\n-1 cat -0.5\n-2 dogs\n"
        "\\2-grams:\n-0.1 cat dogs\n");
    CtcBeam beam;
    beam.wordPieces = "dogs";
    beam.prevWord = "cat";
    const auto finished = ctcFinalizeBeams({beam}, &words, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(finished[0].lmScore, 0.5f + 2.0f * -0.1f * ARPALanguageModel::ln10);
    // A first word has no previous word: its unigram.
    beam.prevWord.reset();
    EXPECT_FLOAT_EQ(ctcFinalizeBeams({beam}, &words, 1.0f, 0.0f)[0].lmScore,
                    -2.0f * ARPALanguageModel::ln10);
    // Nothing open, or no model: unchanged.
    beam.wordPieces.clear();
    EXPECT_EQ(ctcFinalizeBeams({beam}, &words, 1.0f, 3.0f)[0].lmScore, 0.0f);
    beam.wordPieces = "x";
    EXPECT_EQ(ctcFinalizeBeams({beam}, nullptr, 1.0f, 3.0f)[0].lmScore, 0.0f);
}

TEST(CtcBeamSearchArrayTest, ArraysAreReadThroughTheirStrides) {
    // Two frames of seven scores laid out transposed: frame t, token v at v * 2 + t.
    const std::vector<std::vector<float>> frames = {peakFrame(3), peakFrame(2)};
    std::vector<float> storage(16 * 7);
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t v = 0; v < 7; ++v)
            storage[v * 2 + t] = frames[t][v];
    auto array = platform::ml::MultiArray::wrap(
        storage.data(), storage.size() * sizeof(float), {1, 2, 7},
        platform::ml::MultiArrayDataType::Float32, {14, 1, 2}, nullptr);
    ASSERT_TRUE(array.ok());
    EXPECT_EQ(ctcGreedyDecode(**array, kCtcPieces, 0), "dogs");
    EXPECT_EQ(ctcBeamSearchDecode(**array, kCtcPieces, searchOptions(4, 4)), "dogs");

    // A row of minus infinities names id 0; another shape decodes to nothing.
    auto empty =
        platform::ml::MultiArray::create({1, 1, 7}, platform::ml::MultiArrayDataType::Float32);
    ASSERT_TRUE(empty.ok());
    std::fill_n((*empty)->dataAs<float>(), 7, kNoScore);
    EXPECT_EQ(ctcGreedyDecode(**empty, kCtcPieces, 4), "<blank>");
    auto flat = platform::ml::MultiArray::create({2, 7}, platform::ml::MultiArrayDataType::Float32);
    ASSERT_TRUE(flat.ok());
    EXPECT_EQ(ctcGreedyDecode(**flat, kCtcPieces, 0), "");
}

}  // namespace
}  // namespace korvane::speech
