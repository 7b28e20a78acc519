// Candidate evidence: every compared candidate of a pass reported with its scores, its place in
// the transcript and its outcome, and the placement of words in the transcript text.

#include <gtest/gtest.h>

#include <limits>

#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {
namespace {

using Rescorer = VocabularyRescorer;
using Outcome = Rescorer::LegacyApplicationOutcome;
using Range = Rescorer::IndexRange;
using testing::rescorerTerm;

std::shared_ptr<const CtcTokenizer> evidenceTokenizer() {
    return testing::rescorerTokenizer(
        {{"cuber", 4}, {"netties", 5}, {"deploy", 6}, {"now", 7}, {"cubernetes", 9}});
}

std::vector<TokenTiming> evidenceTokens(
    const std::vector<std::tuple<std::string, double, double>>& pieces) {
    std::vector<TokenTiming> tokens;
    for (const auto& [piece, start, end] : pieces)
        tokens.push_back({piece, 0, start, end, 1.0f});
    return tokens;
}

TEST(VocabularyRescorerEvidenceTest, EveryComparedCandidateIsReportedWithItsPlaceAndOutcome) {
    // "Kubernetes" (token 1) is said in frame 6; the words are written in the transcript with a
    // quote and a comma around them.
    const auto frames = testing::rescorerFrames(15, {{6, 1}});
    const auto rescorer =
        testing::rescorerOver({rescorerTerm("Kubernetes", {1})}, evidenceTokenizer());
    const std::string transcript = "Deploy \u201Ccuber netties,\u201D now";
    const auto tokens = evidenceTokens({{"\u2581Deploy", 0.0, 0.4},
                                        {"\u2581cuber", 0.5, 0.7},
                                        {"\u2581netties", 0.7, 1.0},
                                        {"\u2581now", 1.2, 1.4}});
    const auto output =
        rescorer.candidateEvidence(transcript, tokens, frames, 0.1, 4.5f, 0.5, 0.5f);
    EXPECT_EQ(output.baseText, transcript);
    EXPECT_EQ(output.baseWords, (std::vector<std::string>{"Deploy", "cuber", "netties", "now"}));
    ASSERT_FALSE(output.candidates.empty());
    for (std::size_t i = 0; i < output.candidates.size(); ++i)
        EXPECT_EQ(output.candidates[i].candidateID, static_cast<std::int64_t>(i));

    const auto applied =
        std::find_if(output.candidates.begin(), output.candidates.end(),
                     [](const auto& c) { return c.legacyOutcome == Outcome::applied; });
    ASSERT_NE(applied, output.candidates.end());
    EXPECT_EQ(applied->basePhrase, "cuber netties");
    EXPECT_EQ(applied->canonicalTerm, "Kubernetes");
    EXPECT_TRUE(applied->comparisonPassed);
    EXPECT_EQ(applied->wordRange, (Range{1, 3}));
    EXPECT_EQ(applied->tokenRange, (Range{1, 3}));
    // From "cuber" to "netties", without the quotes and the comma.
    ASSERT_TRUE(applied->baseTextUTF8Range);
    EXPECT_EQ(transcript.substr(static_cast<std::size_t>(applied->baseTextUTF8Range->lower),
                                static_cast<std::size_t>(applied->baseTextUTF8Range->upper -
                                                         applied->baseTextUTF8Range->lower)),
              "cuber netties");
    EXPECT_EQ(applied->startTime, 0.5);
    EXPECT_EQ(applied->endTime, 1.0);
    EXPECT_TRUE(applied->rawVocabularyCTCScore && applied->rawOriginalCTCScore &&
                applied->effectiveBoost);
    EXPECT_TRUE(applied->reason.starts_with("CTC-vs-CTC (multi-word): 'Kubernetes'="));

    // Passed candidates that lost to an overlapping one are marked so; the rest were rejected.
    for (const auto& candidate : output.candidates) {
        if (&candidate == &*applied)
            continue;
        EXPECT_EQ(candidate.legacyOutcome, candidate.comparisonPassed
                                               ? Outcome::supersededByOverlap
                                               : Outcome::rejectedByComparison)
            << candidate.basePhrase;
    }

    // The ordinary pass gives the same text and hands out no ids.
    const auto plain = rescorer.rescore(transcript, tokens, frames, 0.1, 4.5f, 0.5, 0.5f);
    EXPECT_EQ(plain.text, "Deploy Kubernetes now");
}

TEST(VocabularyRescorerEvidenceTest, MissingScoresAreToldInWordsAndOutcomesFollowTheApplication) {
    const Rescorer::CTCMatchCandidate candidate{Rescorer::CandidateOrigin::wordCentric,
                                                "cuber",
                                                "Kubernetes",
                                                std::nullopt,
                                                {1},
                                                0.8f,
                                                1,
                                                {2, 4},  // a gap
                                                std::nullopt,
                                                0.5,
                                                std::numeric_limits<double>::infinity()};
    // The recognised tokens fit nowhere in the window: no original score, but the term passed.
    Rescorer::CTCMatchResult passed{
        true,  true,         -std::numeric_limits<float>::infinity(),
        -2.0f, -6.5f,        std::nullopt,
        4.5f,  "Kubernetes", "CTC-vs-CTC: 'Kubernetes'=-2.00 > 'cuber'=-inf"};
    Rescorer::CTCMatchResult untokenized{
        false,        false,        -std::numeric_limits<float>::infinity(),
        -2.0f,        -6.5f,        std::nullopt,
        std::nullopt, "Kubernetes", "No tokenizer available"};
    Rescorer::EvidenceCollector evidence;
    EXPECT_EQ(Rescorer::recordEvidence(candidate, passed, &evidence), 0);
    EXPECT_EQ(Rescorer::recordEvidence(candidate, untokenized, &evidence), 1);
    EXPECT_EQ(Rescorer::recordEvidence(candidate, passed, nullptr), std::nullopt);
    ASSERT_EQ(evidence.records.size(), 2u);

    const auto& first = evidence.records[0];
    EXPECT_TRUE(first.comparisonPassed);
    EXPECT_FALSE(first.rawOriginalCTCScore);
    EXPECT_EQ(first.reason,
              "CTC comparison passed: one or more finite diagnostic scores were unavailable");
    EXPECT_EQ(first.wordRange, (Range{0, 0}));
    EXPECT_FALSE(first.baseTextUTF8Range);
    EXPECT_EQ(first.startTime, 0.5);
    EXPECT_FALSE(first.endTime);
    const auto& second = evidence.records[1];
    EXPECT_FALSE(second.comparisonPassed);
    EXPECT_EQ(second.legacyOutcome, Outcome::unavailableEvidence);
    EXPECT_EQ(second.reason, "No tokenizer available");  // quotes no score
    EXPECT_EQ(Rescorer::evidenceReason("'a'=1 <= 'b'=2", false, false),
              "CTC comparison unavailable: required finite score evidence was missing");

    Rescorer::markEvidenceOutcomes(evidence.records, {});
    EXPECT_EQ(evidence.records[0].legacyOutcome, Outcome::supersededByOverlap);
    EXPECT_EQ(evidence.records[1].legacyOutcome, Outcome::unavailableEvidence);
    Rescorer::markEvidenceOutcomes(evidence.records, {0});
    EXPECT_EQ(evidence.records[0].legacyOutcome, Outcome::applied);

    EXPECT_EQ(Rescorer::text(Outcome::supersededByOverlap), "supersededByOverlap");
    EXPECT_EQ(Rescorer::legacyOutcomeFromText("applied"), Outcome::applied);
    EXPECT_EQ(Rescorer::candidateOriginFromText("spotterRescue"),
              Rescorer::CandidateOrigin::spotterRescue);
    EXPECT_EQ(Rescorer::candidateOriginFromText("SpotterRescue"), std::nullopt);
}

TEST(VocabularyRescorerEvidenceTest, WordsArePlacedOnlyWhereTheyFitOneWay) {
    using Ranges = std::vector<std::optional<Range>>;
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
        Ranges ranges;
    };
    const Case cases[] = {
        {"plain", "go now", {"go", "now"}, {Range{0, 2}, Range{3, 6}}},
        {"quoted term with a comma inside the quotes",
         "say \u201CKorvane,\u201D please",
         {"say", "\u201CKorvane,\u201D", "please"},
         {Range{0, 3}, Range{7, 14}, Range{19, 25}}},
        {"a word found twice in places that both fit",
         "- - -",
         {"-", "-"},
         {std::nullopt, std::nullopt}},
        {"a word that fits nowhere", "no no", {"no"}, {std::nullopt}},
        {"letters left over", "go now later", {"go", "now"}, {std::nullopt, std::nullopt}},
        {"an empty word", "go now", {"go", ""}, {std::nullopt, std::nullopt}},
        {"a word of clause punctuation only",
         "go \u2026",
         {"go", "\u2026"},
         {Range{0, 2}, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rescorer::wordUTF8Ranges(c.text, c.words), c.ranges);
    }
    // "no no" as two words fits one way only.
    EXPECT_EQ(Rescorer::wordUTF8Ranges("no no", {"no", "no"}), (Ranges{Range{0, 2}, Range{3, 5}}));

    for (const char* character : {"a", "7", "#", "\u2019", "e\u0301", "+", "$"})
        EXPECT_TRUE(Rescorer::isWordCharacter(character)) << character;
    for (const char* character : {",", "\u201C", " ", "!", "\u0301"})
        EXPECT_FALSE(Rescorer::isWordCharacter(character)) << character;

    const std::string text = "d\u00E9j\u00E0";
    EXPECT_EQ(Rescorer::substring(text, {0, 3}), "d\u00E9");
    EXPECT_EQ(Rescorer::substring(text, {0, 2}), std::nullopt);  // inside a character
    EXPECT_EQ(Rescorer::substring(text, {2, 1}), std::nullopt);
    EXPECT_EQ(Rescorer::substring(text, {0, 99}), std::nullopt);
}

}  // namespace
}  // namespace korvane::speech
