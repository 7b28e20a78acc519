// The word-centric pass: words looked up among the terms by scanning them or through the
// edit-distance tree, which spans each lookup tries, and the pass end to end over scripted frames.

#include <gtest/gtest.h>

#include <algorithm>

#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {
namespace {

using Rescorer = VocabularyRescorer;
using testing::rescorerTerm;

std::shared_ptr<const CtcTokenizer> wordCentricTokenizer() {
    return testing::rescorerTokenizer(
        {{"cuber", 4}, {"netties", 5}, {"deploy", 6}, {"now", 7}, {"well", 8}});
}

Rescorer wordCentric(std::vector<CustomVocabularyTerm> terms, bool withTree) {
    auto rescorer = testing::rescorerOver(terms, wordCentricTokenizer());
    rescorer.useBKTree = true;
    if (withTree)
        rescorer.bkTree = BKTree(terms);
    return rescorer;
}

using Spans = std::vector<std::pair<std::string, std::int64_t>>;

Spans spansOf(const std::vector<Rescorer::CandidateMatch>& matches) {
    Spans spans;
    for (const auto& match : matches)
        spans.emplace_back(match.term.text, match.spanLength);
    return spans;
}

TEST(VocabularyRescorerWordCentricTest, AMisheardSpanBecomesTheTermByScanOrTree) {
    const auto frames = testing::rescorerFrames(15, {{6, 1}});
    const auto words = testing::rescorerWords(
        {{"Deploy", 0.0, 0.4}, {"cuber", 0.5, 0.7}, {"netties", 0.7, 1.0}, {"now", 1.2, 1.4}});
    for (const bool withTree : {false, true}) {
        SCOPED_TRACE(withTree ? "tree" : "scan");
        const auto rescorer = wordCentric({rescorerTerm("Kubernetes", {1})}, withTree);
        const auto output = rescorer.runPass("Deploy cuber netties now", words, frames,
                                             testing::kRescorerFrame, 4.5f, 0.5, 0.5f, nullptr);
        EXPECT_EQ(output.text, "Deploy Kubernetes now");
        ASSERT_EQ(output.replacements.size(), 1u);
        EXPECT_EQ(output.replacements[0].originalWord, "cuber netties");

        // The evidence of the pass says which search found it.
        std::vector<TokenTiming> tokens;
        for (const auto& word : words)
            tokens.push_back({"\u2581" + word.word, 0, word.startTime, word.endTime, 1.0f});
        const auto evidence = rescorer.candidateEvidence("Deploy cuber netties now", tokens, frames,
                                                         testing::kRescorerFrame, 4.5f, 0.5, 0.5f);
        ASSERT_FALSE(evidence.candidates.empty());
        for (const auto& candidate : evidence.candidates) {
            EXPECT_EQ(candidate.origin, Rescorer::CandidateOrigin::wordCentric);
            EXPECT_FALSE(candidate.matchedAlias);
        }
    }

    // Debug lines name no word and no term; no words or no frames leave the transcript.
    auto debugging = wordCentric({rescorerTerm("Kubernetes", {1})}, true);
    debugging.debugMode = true;
    const auto sink = testing::BoostingLogLines::install();
    EXPECT_EQ(
        debugging.runPass("Deploy cuber netties now", words, frames, 0.1, 4.5f, 0.5, 0.5f, nullptr)
            .text,
        "Deploy Kubernetes now");
    sink->uninstall();
    const auto lines = sink->lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Mode: BK-tree O(W × log V)"), lines.end());
    for (const std::string& line : lines) {
        for (const char* word : {"Kubernetes", "kubernetes", "cuber", "netties", "Deploy"})
            EXPECT_EQ(line.find(word), std::string::npos) << line;
    }
    EXPECT_EQ(debugging.rescoreWordCentric("a  b", {}, frames, nullptr, 0.1, 4.5f, 0.5, 0.5f).text,
              "a  b");
    EXPECT_EQ(debugging.rescoreWordCentric("a  b", words, {}, nullptr, 0.1, 4.5f, 0.5, 0.5f).text,
              "a  b");
}

TEST(VocabularyRescorerWordCentricTest, LookupsTryTheSpansTheirFollowingWordsAllow) {
    struct Case {
        const char* name;
        std::vector<CustomVocabularyTerm> terms;
        bool withTree;
        std::string word;
        std::vector<std::string> following;
        Spans spans;
    };
    const Case cases[] = {
        {"a three-word phrase matches a two-word term, best first",
         {rescorerTerm("San Francisco", {1})},
         false,
         "san",
         {"fran", "cisco"},
         {{"San Francisco", 3}, {"San Francisco", 2}}},
        {"through the tree: the merged words and the phrase",
         {rescorerTerm("San Francisco", {1})},
         true,
         "san",
         {"fran", "cisco"},
         {{"San Francisco", 3}, {"San Francisco", 3}}},
        {"the last word: single words only",
         {rescorerTerm("Kubernetes", {1})},
         false,
         "kubernetis",
         {},
         {{"Kubernetes", 1}}},
        {"two words merged into one term, and as a phrase",
         {rescorerTerm("Kubernetes", {1})},
         true,
         "cuber",
         {"netes"},
         {{"Kubernetes", 2}, {"Kubernetes", 2}}},
        {"a merged text of five characters is not looked up",
         {rescorerTerm("abcde", {1})},
         false,
         "ab",
         {"c", "de"},
         {}},
        {"nor through the tree, where the three-word phrase still matches",
         {rescorerTerm("abcde", {1})},
         true,
         "ab",
         {"c", "de"},
         {{"abcde", 3}}},
        {"a term's own threshold",
         {CustomVocabularyTerm::make("Kubernetes", std::nullopt, std::nullopt, std::nullopt,
                                     std::vector<std::int64_t>{1}, 0.95f)},
         false,
         "kubernetis",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rescorer = wordCentric(c.terms, c.withTree);
        EXPECT_EQ(spansOf(rescorer.findCandidates(c.word, c.following, 0.5f, 0.5f)), c.spans);
    }
    EXPECT_TRUE(wordCentric({rescorerTerm("Kubernetes", {1})}, false)
                    .findCandidates("", {"netes"}, 0.5f, 0.5f)
                    .empty());
}

TEST(VocabularyRescorerWordCentricTest, AnEmptyWordEndsTheFollowingWords) {
    // "cuber" is followed by punctuation only, so "netes" after it is never merged with it.
    const auto frames = testing::rescorerFrames(15, {{6, 1}});
    const auto words = testing::rescorerWords(
        {{"cuber", 0.5, 0.7}, {"\u2014", 0.7, 0.7}, {"netes", 0.7, 1.0}, {"now", 1.2, 1.4}});
    const auto rescorer = wordCentric({rescorerTerm("Kubernetes", {1})}, false);
    Rescorer::EvidenceCollector evidence;
    rescorer.rescoreWordCentric("cuber \u2014 netes now", words, frames, &evidence, 0.1, 4.5f, 0.5,
                                0.5f);
    EXPECT_FALSE(evidence.records.empty());
    for (const auto& record : evidence.records)
        EXPECT_EQ(record.wordRange.upper - record.wordRange.lower, 1) << record.basePhrase;
}

}  // namespace
}  // namespace korvane::speech
