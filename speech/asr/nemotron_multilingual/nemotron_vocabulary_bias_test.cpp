// The multilingual decoder's vocabulary bias: which forms of a term are used, their piece forms,
// the tokens that start a term and those that continue it after the emitted text.

#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::speech {
namespace {

using Candidate = NemotronVocabularyBias::Candidate;

CustomVocabularyTerm biasTerm(const char* text, std::optional<float> weight = std::nullopt,
                              std::optional<std::vector<std::string>> aliases = std::nullopt) {
    return CustomVocabularyTerm::make(text, weight, std::move(aliases));
}

// Pieces of a small vocabulary: the letters of "new york" in growing pieces, a few others, the
// blank and a language tag.
const std::unordered_map<std::int64_t, std::string> kBiasPieces = {
    {1, "\u2581n"},   {2, "\u2581ne"},   {3, "\u2581new"},   {4, "\u2581y"},  {5, "\u2581yo"},
    {6, "\u2581yor"}, {7, "\u2581york"}, {8, "\u2581"},      {9, "k"},        {10, "\u2581New"},
    {11, "\u2581Kö"}, {12, "ln"},        {13, "\u2581köln"}, {20, "<blank>"}, {21, "<en>"},
    {22, "東"},       {23, "京"},        {24, "\u2581ai"},
};

std::vector<std::int64_t> ids(const std::vector<Candidate>& candidates) {
    std::vector<std::int64_t> found;
    for (const Candidate& candidate : candidates)
        found.push_back(candidate.tokenId);
    return found;
}

TEST(NemotronVocabularyBiasTest, UsableFormsFollowTheWeightAndLengthGuards) {
    const struct {
        const char* name;
        CustomVocabularyTerm term;
        std::vector<std::string> forms;
    } cases[] = {
        {"no weight takes the default", biasTerm("Kubernetes"), {"Kubernetes"}},
        {"a weight of zero leaves the term out", biasTerm("Kubernetes", 0.0f), {}},
        {"a negative weight leaves the term out", biasTerm("Kubernetes", -1.0f), {}},
        {"a weight above the ceiling takes the default",
         biasTerm("Kubernetes", 8.0f),
         {"Kubernetes"}},
        {"not a number takes the default", biasTerm("Kubernetes", std::nanf("")), {"Kubernetes"}},
        {"two letters are too short", biasTerm("AI"), {}},
        {"white space does not count", biasTerm("A I"), {}},
        {"two ideographs are enough", biasTerm("東京"), {"東京"}},
        {"an alias is judged on its own", biasTerm("AI", std::nullopt, {{"A.I.", "ay"}}), {"A.I."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NemotronVocabularyBias::usableForms(c.term, 4.5f), c.forms);
    }
}

TEST(NemotronVocabularyBiasTest, PieceFormsMarkEveryWordUnlessTheyStartWithAnIdeograph) {
    EXPECT_EQ(NemotronVocabularyBias::pieceForm("New  York"), U"\u2581new\u2581york");
    EXPECT_EQ(NemotronVocabularyBias::pieceForm("\tKo\u0308ln "), U"\u2581k\u00f6ln");
    EXPECT_EQ(NemotronVocabularyBias::pieceForm("東京 Tower"), U"東京tower");
    EXPECT_TRUE(NemotronVocabularyBias::containsCJK("Tokyo 東"));
    EXPECT_TRUE(NemotronVocabularyBias::containsCJK("\uAC00"));
    EXPECT_FALSE(NemotronVocabularyBias::containsCJK("K\u00f6ln"));
}

TEST(NemotronVocabularyBiasTest, FreshStartsNeverProposeALoneLetter) {
    auto bias = NemotronVocabularyBias::make({biasTerm("New York", 3.0f)}, kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    EXPECT_EQ(bias->tailCap(), 9u);
    // "▁New" is "▁new" once normalised, so it starts the term too.
    EXPECT_EQ(bias->candidates(), (std::vector<Candidate>{{2, 3.0f}, {3, 3.0f}, {10, 3.0f}}));
}

TEST(NemotronVocabularyBiasTest, EmittedTextBringsTheContinuationsOfATerm) {
    auto bias = NemotronVocabularyBias::make({biasTerm("New York", 3.0f)}, kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    bias->observe(3);
    // At a continuation a single letter is allowed.
    EXPECT_EQ(ids(bias->candidates()), (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 10}));
    bias->observe(6);
    EXPECT_EQ(ids(bias->candidates()), (std::vector<std::int64_t>{2, 3, 9, 10}));
    // The whole term emitted: only fresh starts are left.
    bias->observe(9);
    EXPECT_EQ(ids(bias->candidates()), (std::vector<std::int64_t>{2, 3, 10}));
    bias->reset();
    EXPECT_EQ(ids(bias->candidates()), (std::vector<std::int64_t>{2, 3, 10}));
}

TEST(NemotronVocabularyBiasTest, TheTailKeepsOnlyTheLongestFormsLength) {
    auto bias = NemotronVocabularyBias::make({biasTerm("New York", 3.0f)}, kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    // Thirteen scalars emitted: the tail keeps the last nine, the length of "▁new▁york".
    for (const std::int64_t token : {7, 7, 2})
        bias->observe(token);
    EXPECT_EQ(bias->tail(), U"k\u2581york\u2581ne");
    EXPECT_EQ(bias->tail().size(), bias->tailCap());
}

TEST(NemotronVocabularyBiasTest, ATokenTakesTheHighestBoostOfAllItsTerms) {
    auto bias = NemotronVocabularyBias::make(
        {biasTerm("new york", 2.0f), biasTerm("new yorker", 3.0f), biasTerm("newt", 1.0f)},
        kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    EXPECT_EQ(bias->candidates(), (std::vector<Candidate>{{2, 3.0f}, {3, 3.0f}, {10, 3.0f}}));
    bias->observe(3);
    // "▁york" continues both New York terms: it takes the larger boost, once.
    EXPECT_EQ(bias->candidates(),
              (std::vector<Candidate>{
                  {2, 3.0f}, {3, 3.0f}, {4, 3.0f}, {5, 3.0f}, {6, 3.0f}, {7, 3.0f}, {10, 3.0f}}));
}

TEST(NemotronVocabularyBiasTest, TokensWithoutPiecesLeaveTheCachedListAlone) {
    auto bias = NemotronVocabularyBias::make({biasTerm("New York", 3.0f)}, kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    bias->observe(3);
    const std::vector<Candidate> before = bias->candidates();
    for (const std::int64_t token : {20, 21, 999})
        bias->observe(token);
    EXPECT_EQ(bias->tail(), U"\u2581new");
    EXPECT_EQ(bias->candidates(), before);
    // "▁new▁n" continues nothing: only the fresh starts are left.
    bias->observe(1);
    EXPECT_EQ(ids(bias->candidates()), (std::vector<std::int64_t>{2, 3, 10}));
}

TEST(NemotronVocabularyBiasTest, IdeographTermsStartAndContinueWithoutMarks) {
    auto bias = NemotronVocabularyBias::make({biasTerm("東京", 2.0f)}, kBiasPieces, 4.5f);
    ASSERT_TRUE(bias);
    EXPECT_EQ(bias->candidates(), (std::vector<Candidate>{{22, 2.0f}}));
    bias->observe(22);
    EXPECT_EQ(bias->candidates(), (std::vector<Candidate>{{22, 2.0f}, {23, 2.0f}}));
}

TEST(NemotronVocabularyBiasTest, NoUsableFormMakesNoBias) {
    EXPECT_FALSE(NemotronVocabularyBias::make({biasTerm("ai"), biasTerm("New York", 0.0f)},
                                              kBiasPieces, 4.5f));
    EXPECT_FALSE(NemotronVocabularyBias::make({}, kBiasPieces, 4.5f));
}

}  // namespace
}  // namespace korvane::speech
