// The rescorer's parts one by one: its configuration and boost, words from token pieces,
// normalised spellings and forms, the acoustic comparison, the priority of replacements and their
// application.

#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

using Rescorer = VocabularyRescorer;
using testing::rescorerFrames;
using testing::rescorerOver;
using testing::rescorerTerm;
using testing::rescorerTokenizer;

TEST(VocabularyRescorerConfigTest, BoostFollowsTheTermsTokenCount) {
    struct Case {
        const char* name;
        Rescorer::Config config;
        std::int64_t tokens;
        float expected;
    };
    Rescorer::Config fixed;
    fixed.useAdaptiveThresholds = false;
    Rescorer::Config tapered;
    tapered.shortTermCbwTaperPivot = 4;
    tapered.shortTermCbwTaperExponent = 2.0f;
    const Case cases[] = {
        {.name = "reference size", .config = {}, .tokens = 3, .expected = 2.0f},
        {.name = "one token, no taper at pivot 1", .config = {}, .tokens = 1, .expected = 2.0f},
        {.name = "twelve tokens grow by 1.6", .config = {}, .tokens = 12, .expected = 3.2f},
        {.name = "fixed", .config = fixed, .tokens = 12, .expected = 2.0f},
        {.name = "tapered below the pivot", .config = tapered, .tokens = 2, .expected = 0.5f},
        {.name = "tapered, no tokens counts as one", .config = tapered, .tokens = 0,
         .expected = 2.0f / 16.0f},
        {.name = "at the pivot the reference rule holds", .config = tapered, .tokens = 4,
         .expected = 2.24902f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.config.effectiveBoost(c.tokens, 2.0f), c.expected, 1e-5);
    }
}

TEST(VocabularyRescorerConfigTest, EnvironmentTunesTheDefaults) {
    const auto tuned = Rescorer::Config::fromEnvironment(fixedEnvironment(
        {{"TAMBER_CBW_TAPER_PIVOT", "2"},
         {"TAMBER_CBW_TAPER_EXP", "1.5"},
         {"TAMBER_SPOTTER_MIN_SIM", "0.4"},
         {"TAMBER_SPOTTER_MIN_SIM_MULTI", "x"},
         {"TAMBER_SPOTTER_RESCUE", "Off"}}));
    EXPECT_EQ(tuned.shortTermCbwTaperPivot, 2);
    EXPECT_FLOAT_EQ(tuned.shortTermCbwTaperExponent, 1.5f);
    EXPECT_FLOAT_EQ(tuned.spotterRescueMinSimilarity, 0.4f);
    EXPECT_FLOAT_EQ(tuned.spotterRescueMultiWordMinSimilarity, 0.0f);
    EXPECT_FALSE(tuned.spotterRescueEnabled);
    EXPECT_EQ(Rescorer::Config::fromEnvironment(fixedEnvironment({})), Rescorer::Config{});
    EXPECT_EQ(&Rescorer::Config::defaultConfig(), &Rescorer::Config::defaultConfig());
}

TEST(VocabularyRescorerCreateTest, TheTokenizerComesFromTheGivenOrTheDefaultFolder) {
    const CtcKeywordSpotter spotter(CtcModels{}, testing::kRescorerBlank);
    Rescorer::Config config;
    config.referenceTokenCount = 5;
    platform::testing::TempFolder folder;
    platform::testing::writeBytes(folder.path() / "tokenizer.json",
                                  testing::tinyCtcTokenizerJson({{"cuber", 4}}));
    auto given = Rescorer::create(spotter, {}, config, folder.path());
    ASSERT_TRUE(given) << given.error().message;
    EXPECT_EQ(given->ctcTokenizer->encode("cuber"), std::vector<std::int64_t>{4});
    EXPECT_EQ(given->config, config);
    EXPECT_FALSE(given->debugMode);

    // The default folder is the 110M model's; without a tokenizer there, no rescorer.
    testing::SimSpeechEnvironment environment;
    auto missing = Rescorer::create(spotter, {}, config);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "ctc-tokenizer.tokenizer-not-found");
    platform::testing::writeBytes(*CtcTokenizer::defaultModelDirectory() / "tokenizer.json",
                                  testing::tinyCtcTokenizerJson({{"netties", 5}}));
    auto defaulted = Rescorer::create(spotter, {}, config);
    ASSERT_TRUE(defaulted) << defaulted.error().message;
    EXPECT_EQ(defaulted->ctcTokenizer->encode("netties"), std::vector<std::int64_t>{5});
}

TEST(VocabularyRescorerWordsTest, PiecesJoinIntoTimedWords) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<Rescorer::WordTiming> words;
    };
    using Range = Rescorer::IndexRange;
    // Token i runs from i to i + 0.5 s.
    const Case cases[] = {
        {.name = "marked words and a continuation",
         .pieces = {"\u2581new", "\u2581york", "er"},
         .words = {{"new", 0, 0.5, Range{0, 1}}, {"yorker", 1, 2.5, Range{1, 3}}}},
        {.name = "a blank inside a word",
         .pieces = {"\u2581kuber", "<blank>", "netes"},
         .words = {{"kubernetes", 0, 2.5, std::nullopt}}},
        {.name = "a blank between words leaves both ranges",
         .pieces = {"\u2581go", "<pad>", " home"},
         .words = {{"go", 0, 0.5, Range{0, 1}}, {"home", 2, 2.5, Range{2, 3}}}},
        {.name = "a first piece without a mark",
         .pieces = {"hel", "lo", "\u2581there"},
         .words = {{"hello", 0, 1.5, Range{0, 2}}, {"there", 2, 2.5, Range{2, 3}}}},
        {.name = "a lone mark, then a piece",
         .pieces = {"\u2581", "york"},
         .words = {{"york", 1, 1.5, Range{1, 2}}}},
        {.name = "blanks and tabs trimmed, empty words dropped",
         .pieces = {"\u2581 \t", "\u2581a\t", ""},
         .words = {{"a", 1, 1.5, Range{1, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TokenTiming> tokens;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            tokens.push_back({c.pieces[i], static_cast<std::int64_t>(i), static_cast<double>(i),
                              static_cast<double>(i) + 0.5, 1.0f});
        EXPECT_EQ(Rescorer::wordTimings(tokens), c.words);
    }
}

TEST(VocabularyRescorerSpellingTest, NormalisedTextsFormsAndTheShortWordRule) {
    struct Case {
        std::string text;
        std::string normalized;
    };
    const Case cases[] = {
        {"hello,world", "helloworld"},
        {"  Rock\t\n n' Roll-Over! ", "rock n' roll-over"},
        {"a\r\nb", "a b"},
        {"Ünïcode ½ «x»", "ünïcode ½ x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rescorer::normalize(c.text), c.normalized) << c.text;
    EXPECT_FLOAT_EQ(Rescorer::similarity("cubernetes", "Kubernetes"), 0.9f);
    EXPECT_FLOAT_EQ(Rescorer::similarity("", ""), 1.0f);

    // The canonical text wins over an alias of the same form; an entry spelled like the term
    // lends its aliases.
    const auto rescorer =
        rescorerOver({rescorerTerm("Kubernetes", {1}, std::vector<std::string>{"kubernetes!", "k8s"}),
                      rescorerTerm("kubernetes", {1}, std::vector<std::string>{"kube"}),
                      rescorerTerm("New York City", {2})},
                     nullptr);
    const std::vector<Rescorer::NormalizedForm> forms{
        {"kubernetes", 1, std::nullopt}, {"k8s", 1, "k8s"}, {"kube", 1, "kube"}};
    EXPECT_EQ(rescorer.normalizedForms(rescorer.vocabulary.terms[0]), forms);
    EXPECT_EQ(rescorer.normalizedForms(rescorer.vocabulary.terms[2]).front().wordCount, 3);
    EXPECT_EQ(rescorer.vocabularyForms(),
              (std::set<std::string, std::less<>>{"k8s", "kube", "kubernetes", "new york city"}));

    // A 4-character word against a 10-character term needs 0.8; a longer one keeps its bar.
    EXPECT_FLOAT_EQ(rescorer.applyLengthRule("kube", "Kubernetes", 0.4f, 0.5f), 0.8f);
    EXPECT_FLOAT_EQ(rescorer.applyLengthRule("kuber", "Kubernetes", 0.5f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(rescorer.applyLengthRule("abc", "abcd", 0.5f, 0.5f), 0.5f);
    EXPECT_EQ(Rescorer::spanStopwords().size(), 83u);
    EXPECT_EQ(Rescorer::singleWordStopwords().size(), 122u);
}

// Frames 2-4 say the term's three tokens at -2.5 each, frame 6 the recognised word at -2.
CtcDPAlgorithm::LogProbMatrix rescorerComparisonFrames() {
    auto frames = rescorerFrames(10, {{2, 1}, {3, 2}, {4, 3}, {6, 4}});
    for (const auto& [frame, token] : {std::pair{2, 1}, {3, 2}, {4, 3}})
        frames[frame][token] = -2.5f;
    frames[6][4] = -2.0f;
    return frames;
}

Rescorer::CTCMatchCandidate rescorerCuberCandidate() {
    Rescorer::CTCMatchCandidate candidate;
    candidate.originalPhrase = "cuber";
    candidate.vocabTerm = "Kubernetes";
    candidate.vocabTokens = {1, 2, 3};
    candidate.similarity = 0.6f;
    candidate.spanLength = 1;
    candidate.spanIndices = {0};
    candidate.spanStartTime = 0.3;
    candidate.spanEndTime = 0.6;
    return candidate;
}

TEST(VocabularyRescorerComparisonTest, TheBoostedTermMustBeatTheWordsStrictly) {
    const auto rescorer = rescorerOver({}, rescorerTokenizer({{"cuber", 4}}));
    struct Case {
        float cbw;
        bool replace;
        std::string reason;
    };
    const Case cases[] = {
        {0.4f, false, "CTC-vs-CTC: 'Kubernetes'=-2.10 <= 'cuber'=-2.00"},
        {0.5f, false, "CTC-vs-CTC: 'Kubernetes'=-2.00 <= 'cuber'=-2.00"},
        {0.6f, true, "CTC-vs-CTC: 'Kubernetes'=-1.90 > 'cuber'=-2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cbw);
        const auto result = rescorer.compareCTC(rescorerCuberCandidate(), rescorerComparisonFrames(),
                                                testing::kRescorerFrame, c.cbw, 0.5);
        EXPECT_EQ(result.shouldReplace, c.replace);
        EXPECT_TRUE(result.comparisonWasPerformed);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_FLOAT_EQ(result.originalScore, -2.0f);
        EXPECT_FLOAT_EQ(*result.rawVocabularyCTCScore, -2.5f);
        EXPECT_FLOAT_EQ(*result.effectiveBoost, c.cbw);
        EXPECT_EQ(result.replacement, "Kubernetes");
    }
    const auto untokenized = rescorerOver({}, nullptr).compareCTC(
        rescorerCuberCandidate(), rescorerComparisonFrames(), testing::kRescorerFrame, 0.6f, 0.5);
    EXPECT_FALSE(untokenized.shouldReplace);
    EXPECT_FALSE(untokenized.comparisonWasPerformed);
    EXPECT_EQ(untokenized.reason, "No tokenizer available");
    EXPECT_TRUE(std::isinf(untokenized.originalScore));
}

TEST(VocabularyRescorerComparisonTest, TheTermsOwnSpellingCountsWhenItFitsBetter) {
    // "kubernetes" spelled without the mark is one piece (id 5), said in frame 3.
    auto tokenizer = rescorerTokenizer({{"cuber", 4}});
    std::map<std::string, std::int64_t, std::less<>> vocab = tokenizer->bpeTokenizer().vocab();
    auto merges = tokenizer->bpeTokenizer().merges();
    vocab["k"] = 5;
    const auto spelled = std::make_shared<CtcTokenizer>(std::make_shared<BpeTokenizer>(
        vocab, merges, std::map<std::string, std::int64_t, std::less<>>{}));
    auto frames = rescorerFrames(10, {{3, 5}, {6, 4}});
    frames[6][4] = -2.0f;
    auto candidate = rescorerCuberCandidate();
    candidate.vocabTerm = "k";
    const auto result = rescorerOver({}, spelled).compareCTC(candidate, frames,
                                                             testing::kRescorerFrame, 0.1f, 0.5);
    EXPECT_TRUE(result.shouldReplace);
    EXPECT_FLOAT_EQ(*result.rawVocabularyCTCScore, 0.0f);
}

TEST(VocabularyRescorerApplicationTest, LeadingCaseFollowsTheFirstRecognisedWord) {
    struct Case {
        std::string word, term, inserted;
    };
    const Case cases[] = {
        {"Cuber", "kubernetes", "Kubernetes"}, {"cuber", "kubernetes", "kubernetes"},
        {"Cuber", "KubeCon", "KubeCon"},       {"cuber", "KubeCon", "KubeCon"},
        {"", "kubernetes", "kubernetes"},      {"Élan", "élan vital", "Élan vital"},
        {"9am", "kubernetes", "kubernetes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rescorer::matchLeadingCase(c.word, c.term), c.inserted) << c.word;
}

Rescorer::PendingReplacement rescorerPendingOver(std::vector<std::int64_t> span, float similarity,
                                         std::string replacement) {
    Rescorer::PendingReplacement pending;
    pending.candidate.spanIndices = span;
    pending.candidate.spanLength = static_cast<std::int64_t>(span.size());
    pending.candidate.originalPhrase = "words";
    pending.similarity = similarity;
    pending.result.replacement = std::move(replacement);
    pending.result.shouldReplace = true;
    return pending;
}

TEST(VocabularyRescorerApplicationTest, OverlapsGoToThePriorityOrderAndTextIsRebuilt) {
    const auto rescorer = rescorerOver({}, nullptr);
    const auto words = testing::rescorerWords(
        {{"one", 0, 1}, {"two", 1, 2}, {"three", 2, 3}, {"four", 3, 4}, {"five", 4, 5}});
    // Equal in every key: the one found first wins words 3 and 4.
    const auto equal = rescorer.applyReplacements(
        {rescorerPendingOver({3, 4}, 0.9f, "A"), rescorerPendingOver({2, 3}, 0.9f, "B")}, words);
    EXPECT_EQ(equal.text, "one two three A");
    ASSERT_EQ(equal.replacements.size(), 1u);
    EXPECT_EQ(equal.replacements[0].replacementWord, "A");
    EXPECT_TRUE(equal.wasModified);
    // 0.81 and 0.79 share a bucket: the shorter span goes first, though less alike.
    const auto bucketed = rescorer.applyReplacements(
        {rescorerPendingOver({1, 2}, 0.81f, "long"), rescorerPendingOver({2}, 0.79f, "short")}, words);
    EXPECT_EQ(bucketed.text, "one two short four five");
    // A higher bucket beats a shorter span.
    const auto higher = rescorer.applyReplacements(
        {rescorerPendingOver({2}, 0.79f, "short"), rescorerPendingOver({1, 2}, 0.9f, "long")}, words);
    EXPECT_EQ(higher.text, "one long four five");
    ASSERT_EQ(higher.replacements.size(), 1u);

    const auto unchanged = rescorer.applyReplacements({}, words);
    EXPECT_EQ(unchanged.text, "one two three four five");
    EXPECT_FALSE(unchanged.wasModified);
}

}  // namespace
}  // namespace korvane::speech
