// The term-centric pass end to end over scripted frames: a misheard span replaced, the spans that
// must never be, the spotter's rescue and its limits, and the time and token ranges of spans.

#include <gtest/gtest.h>

#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {
namespace {

using Rescorer = VocabularyRescorer;
using testing::rescorerTerm;

// "Kubernetes" (token 1) is said in frame 6, 0.6 to 0.7 s, in the middle word's time.
const auto kSearchSaidFrames = testing::rescorerFrames(15, {{6, 1}});

std::shared_ptr<const CtcTokenizer> searchTokenizer() {
    return testing::rescorerTokenizer({{"cuber", 4},
                                       {"netties", 5},
                                       {"deploy", 6},
                                       {"now", 7},
                                       {"well", 8},
                                       {"cubernetes", 9},
                                       {"q", 3}});
}

std::vector<Rescorer::WordTiming> searchThreeWords(const std::string& middle) {
    return testing::rescorerWords({{"deploy", 0.0, 0.4}, {middle, 0.5, 0.8}, {"now", 1.2, 1.4}});
}

Rescorer::RescoreOutput searchPass(const Rescorer& rescorer,
                             const std::vector<Rescorer::WordTiming>& words) {
    std::string transcript;
    for (const auto& word : words)
        transcript += (transcript.empty() ? "" : "  ") + word.word;
    return rescorer.rescoreTermCentric(transcript, words, kSearchSaidFrames, testing::kRescorerFrame,
                                       4.5f, 0.5, 0.5f);
}

TEST(VocabularyRescorerSearchTest, AMisheardSpanBecomesTheTerm) {
    const auto rescorer =
        testing::rescorerOver({rescorerTerm("Kubernetes", {1})}, searchTokenizer());
    const auto words = testing::rescorerWords(
        {{"Deploy", 0.0, 0.4}, {"cuber", 0.5, 0.7}, {"netties", 0.7, 1.0}, {"now", 1.2, 1.4}});
    const auto output = searchPass(rescorer, words);
    EXPECT_EQ(output.text, "Deploy Kubernetes now");
    EXPECT_TRUE(output.wasModified);
    ASSERT_EQ(output.replacements.size(), 1u);
    EXPECT_EQ(output.replacements[0].originalWord, "cuber netties");
    EXPECT_EQ(output.replacements[0].replacementWord, "Kubernetes");
    EXPECT_TRUE(output.replacements[0].reason.starts_with("CTC-vs-CTC (multi-word): 'Kubernetes'="))
        << output.replacements[0].reason;
    EXPECT_TRUE(output.detectedTerms.empty());

    // Debug lines tell every step but name no word and no term.
    auto debugging = rescorer;
    debugging.debugMode = true;
    const auto sink = testing::BoostingLogLines::install();
    EXPECT_EQ(searchPass(debugging, words).text, "Deploy Kubernetes now");
    sink->uninstall();
    const auto lines = sink->lines();
    EXPECT_GT(lines.size(), 10u);
    for (const std::string& line : lines) {
        for (const char* word : {"Kubernetes", "kubernetes", "cuber", "netties", "Deploy"})
            EXPECT_EQ(line.find(word), std::string::npos) << line;
    }

    // No words or no frames: the transcript as it came.
    EXPECT_EQ(rescorer.rescoreTermCentric("a  b", {}, kSearchSaidFrames, 0.1, 4.5f, 0.5, 0.5f).text,
              "a  b");
    EXPECT_EQ(rescorer.rescoreTermCentric("a  b", words, {}, 0.1, 4.5f, 0.5, 0.5f).text, "a  b");
}

TEST(VocabularyRescorerSearchTest, SpansThatAreNeverReplaced) {
    struct Case {
        const char* name;
        std::vector<CustomVocabularyTerm> terms;
        std::vector<Rescorer::WordTiming> words;
        bool rescue = true;
    };
    const auto spanWords = testing::rescorerWords(
        {{"deploy", 0.0, 0.4}, {"cuber", 0.5, 0.7}, {"netties", 0.7, 1.0}, {"now", 1.2, 1.4}});
    const Case cases[] = {
        {.name = "the term itself, in other letter case",
         .terms = {rescorerTerm("Kubernetes", {1})},
         .words = searchThreeWords("KUBERNETES")},
        {.name = "another term's word",
         .terms = {rescorerTerm("Kubernetes", {1}), rescorerTerm("Cubernetes", {9})},
         .words = searchThreeWords("cubernetes")},
        {.name = "a stopword, however alike",
         .terms = {rescorerTerm("Welt", {1})},
         .words = searchThreeWords("well")},
        {.name = "a three-letter term merges no words",
         .terms = {rescorerTerm("Abc", {1})},
         .words = testing::rescorerWords({{"ab", 0.5, 0.6}, {"c", 0.6, 0.7}}),
         .rescue = false},
        {.name = "a term whose only multi-word alias has five words",
         .terms = {rescorerTerm("Kubernetes", {1},
                                std::vector<std::string>{"cube or net is this"})},
         .words = spanWords,
         .rescue = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rescorer::Config config;
        config.spotterRescueEnabled = c.rescue;
        const auto rescorer = testing::rescorerOver(c.terms, searchTokenizer(), config);
        const auto output = searchPass(rescorer, c.words);
        EXPECT_FALSE(output.wasModified);
        EXPECT_TRUE(output.replacements.empty());
    }
}

TEST(VocabularyRescorerSearchTest, TheSpotterRescuesTermsNoSpellingMatched) {
    // "q" is nothing like the term, but the term is heard in its time.
    struct Case {
        const char* name;
        std::size_t extraTerms;
        float rescueFloor;
        bool replaced;
    };
    const Case cases[] = {
        {.name = "a small vocabulary", .extraTerms = 0, .rescueFloor = 0.0f, .replaced = true},
        {.name = "ten terms", .extraTerms = 9, .rescueFloor = 0.0f, .replaced = true},
        {.name = "eleven terms: no rescue", .extraTerms = 10, .rescueFloor = 0.0f,
         .replaced = false},
        {.name = "below the rescue floor", .extraTerms = 0, .rescueFloor = 0.3f,
         .replaced = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CustomVocabularyTerm> terms{rescorerTerm("Kubernetes", {1})};
        for (std::size_t i = 0; i < c.extraTerms; ++i)
            terms.push_back(rescorerTerm("Unheard" + std::to_string(i), {2}));
        Rescorer::Config config;
        config.spotterRescueMinSimilarity = c.rescueFloor;
        const auto output =
            searchPass(testing::rescorerOver(terms, searchTokenizer(), config), searchThreeWords("q"));
        EXPECT_EQ(output.wasModified, c.replaced);
        EXPECT_EQ(output.text, c.replaced ? "deploy Kubernetes now" : "deploy q now");
    }
}

TEST(VocabularyRescorerSearchTest, DetectionsFindTheirWords) {
    const auto rescorer = testing::rescorerOver({}, nullptr);
    const auto words =
        testing::rescorerWords({{"a", 0.0, 1.0}, {"b", 1.0, 2.0}, {"c", 2.0, 3.0}});
    EXPECT_EQ(rescorer.wordIndices(0.5, 2.5, words), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(rescorer.wordIndices(2.5, 2.5, words), std::vector<std::int64_t>{});
    // Overlapping no word: the nearest centre within half a second.
    const auto early = testing::rescorerWords({{"a", 0.0, 0.25}});
    EXPECT_EQ(rescorer.wordIndices(0.5, 0.75, early), std::vector<std::int64_t>{0});
    EXPECT_EQ(rescorer.wordIndices(0.51, 0.76, early), std::vector<std::int64_t>{});
    // Equally near: the earlier word.
    EXPECT_EQ(Rescorer::nearestWord(2.0, words), (std::pair<std::int64_t, double>{1, 0.5}));

    // Token ranges of consecutive words that follow one another.
    auto ranged = words;
    ranged[1].tokenRange = Rescorer::IndexRange{1, 3};
    ranged[2].tokenRange = Rescorer::IndexRange{3, 4};
    EXPECT_EQ(Rescorer::tokenRange({0, 1, 2}, ranged), (Rescorer::IndexRange{0, 4}));
    EXPECT_EQ(Rescorer::tokenRange({0, 2}, ranged), std::nullopt);
    EXPECT_EQ(Rescorer::tokenRange({2, 3}, ranged), std::nullopt);
    ranged[2].tokenRange = Rescorer::IndexRange{4, 5};
    EXPECT_EQ(Rescorer::tokenRange({1, 2}, ranged), std::nullopt);
}

}  // namespace
}  // namespace korvane::speech
