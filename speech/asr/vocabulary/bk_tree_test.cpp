// The edit-distance index of vocabulary terms: what a search within a bound finds.

#include "speech/asr/vocabulary/bk_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "core/text/unicode_text.h"
#include "speech/string_utils.h"

namespace korvane::speech {
namespace {

std::vector<CustomVocabularyTerm> bkTerms(std::initializer_list<const char*> texts) {
    std::vector<CustomVocabularyTerm> made;
    for (const char* text : texts)
        made.push_back(CustomVocabularyTerm::make(text));
    return made;
}

// The texts and distances found, sorted, since the walk's order is not fixed.
std::vector<std::pair<std::string, std::int64_t>> bkFound(const BKTree& tree,
                                                          std::string_view query,
                                                          std::int64_t bound) {
    std::vector<std::pair<std::string, std::int64_t>> hits;
    for (const auto& result : tree.search(query, bound)) {
        EXPECT_EQ(result.normalizedText, result.term.textLowercased);
        hits.emplace_back(result.term.text, result.distance);
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

TEST(BKTreeTest, AnEmptyTreeFindsNothing) {
    const BKTree tree({});
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_EQ(tree.termCount(), 0u);
    EXPECT_TRUE(tree.search("anything", 5).empty());
}

TEST(BKTreeTest, SearchFindsExactlyTheTermsWithinTheBound) {
    const BKTree tree(bkTerms({"Kubernetes", "kubectl", "Postgres", "Tamberlune", "postgresql",
                               "cube", "Kuber", "nginx"}));
    EXPECT_EQ(tree.termCount(), 8u);
    const auto all = bkTerms({"Kubernetes", "kubectl", "Postgres", "Tamberlune", "postgresql",
                              "cube", "Kuber", "nginx"});
    // The tree must agree with a scan of every term at every bound.
    for (const char* query : {"kubernetis", "POSTGRES", "cub", "engine x", ""}) {
        for (std::int64_t bound = 0; bound <= 6; ++bound) {
            SCOPED_TRACE(std::string(query) + " within " + std::to_string(bound));
            std::vector<std::pair<std::string, std::int64_t>> expected;
            for (const auto& term : all) {
                const auto d = static_cast<std::int64_t>(
                    StringUtils::editDistance(lowerCased(query), term.textLowercased));
                if (d <= bound)
                    expected.emplace_back(term.text, d);
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(bkFound(tree, query, bound), expected);
        }
    }
    EXPECT_EQ(bkFound(tree, "POSTGRES", 0), (decltype(bkFound(tree, "", 0)){{"Postgres", 0}}));
    EXPECT_TRUE(tree.search("kuber", -1).empty());
}

TEST(BKTreeTest, DuplicateTextsAreBothStoredAtDistanceZero) {
    const BKTree tree(bkTerms({"Anna", "anna", "Hanna"}));
    EXPECT_EQ(bkFound(tree, "ANNA", 0), (decltype(bkFound(tree, "", 0)){{"Anna", 0}, {"anna", 0}}));
}

TEST(BKTreeTest, AnAccentedLetterIsOneEditWhateverItsEncoding) {
    // "Zoë" stored precomposed; the query spells the same letter with a combining diaeresis.
    const BKTree tree(bkTerms({"Zo\u00eb", "Zoe"}));
    EXPECT_EQ(bkFound(tree, "zoe\u0308", 0), (decltype(bkFound(tree, "", 0)){{"Zo\u00eb", 0}}));
    EXPECT_EQ(bkFound(tree, "zoe", 1),
              (decltype(bkFound(tree, "", 0)){{"Zoe", 0}, {"Zo\u00eb", 1}}));
}

}  // namespace
}  // namespace korvane::speech

namespace korvane::speech {
namespace {

// The distance of the lower-cased query to each term, by the shared edit-distance routine.
std::vector<std::int64_t> bkScanDistances(const std::vector<std::vector<std::string>>& terms,
                                          std::string_view query) {
    const auto queryCharacters = StringUtils::characters(lowerCased(query));
    std::vector<std::int64_t> distances;
    for (const auto& term : terms)
        distances.push_back(
            static_cast<std::int64_t>(StringUtils::editDistance(queryCharacters, term)));
    return distances;
}

TEST(BKTreeTest, NameLikeTermsGiveWhatAScanGivesInTermOrder) {
    // Names of 6 to 12 letters as users type them, and the lookups the rescorer makes with them:
    // misspellings, two words run together, phrases with spaces, capitals, a text of hundreds of
    // one letter (more than its letter counts hold) and a carriage return with a line feed (one
    // character).
    std::mt19937 random(11);
    const auto name = [&] {
        std::string made;
        for (std::size_t i = 0, length = 6 + random() % 7; i < length; ++i)
            made += static_cast<char>('a' + random() % 26);
        return made;
    };
    std::vector<CustomVocabularyTerm> terms;
    for (int i = 0; i < 1000; ++i)
        terms.push_back(CustomVocabularyTerm::make(i % 97 == 0 ? "Naïve " + name() : name()));
    terms.push_back(CustomVocabularyTerm::make(std::string(300, 'a')));
    terms.push_back(CustomVocabularyTerm::make("line\r\nbreak"));
    terms.push_back(CustomVocabularyTerm::make(terms[5].text));
    const BKTree tree(terms);
    std::vector<std::vector<std::string>> termCharacters;
    for (const auto& term : terms)
        termCharacters.push_back(StringUtils::characters(term.textLowercased));
    std::vector<std::string> queries{std::string(298, 'a') + "bb", "line\nbreak", "LINE\r\nBREAK",
                                     "naive " + terms[97].text.substr(7)};
    for (int q = 0; q < 60; ++q) {
        std::string query = terms[random() % 1000].text;
        if (q % 3 == 0)
            query[1] = query[1] == 'e' ? 'a' : 'e';
        if (q % 3 == 1)
            query += (q % 2 ? " " : "") + name().substr(0, 3);
        if (q % 5 == 0)
            query[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(query[0])));
        queries.push_back(query);
    }
    for (const auto& query : queries) {
        const auto distances = bkScanDistances(termCharacters, query);
        for (std::int64_t bound : {0, 1, 3, 4}) {
            SCOPED_TRACE(query + " within " + std::to_string(bound));
            std::vector<BKTree::SearchResult> expected;
            for (std::size_t i = 0; i < terms.size(); ++i) {
                if (distances[i] <= bound)
                    expected.push_back({terms[i], terms[i].textLowercased, distances[i]});
            }
            EXPECT_EQ(tree.search(query, bound), expected);
        }
    }
    EXPECT_EQ(tree.search(terms[5].text, 0).size(), 2u);
}

TEST(BKTreeTest, ManyTermsAndLongQueriesAgreeWithAScan) {
    // A small alphabet makes texts close to one another; some letters are accented, and some
    // queries are longer than a machine word of characters.
    std::mt19937 random(7);
    const std::vector<std::string> letters{"a", "b", "c", "d", "\u00E9", "e\u0301", "\u00FC"};
    const auto text = [&](std::size_t length) {
        std::string made;
        for (std::size_t i = 0; i < length; ++i)
            made += letters[random() % letters.size()];
        return made;
    };
    std::vector<CustomVocabularyTerm> terms;
    for (int i = 0; i < 300; ++i)
        terms.push_back(CustomVocabularyTerm::make(text(1 + random() % 70)));
    const BKTree tree(terms);
    for (int q = 0; q < 30; ++q) {
        const std::string query = text(random() % 81);
        for (std::int64_t bound : {0, 2, 5, 8}) {
            std::vector<std::pair<std::string, std::int64_t>> expected;
            for (const auto& term : terms) {
                const auto d = static_cast<std::int64_t>(
                    StringUtils::editDistance(lowerCased(query), term.textLowercased));
                if (d <= bound)
                    expected.emplace_back(term.text, d);
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(bkFound(tree, query, bound), expected) << query << " within " << bound;
        }
    }
}

}  // namespace
}  // namespace korvane::speech
