// Finding emoji by their names and keywords: how a query is cut into words, which terms a word
// matches and how well, every word having to match, the phrase bonus, pasted emoji, and how ties
// are broken.

#include "tools/emoji/emoji_search.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Catalogue {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;

    void add(const std::string& character, std::vector<EmojiWords> words,
             std::optional<std::vector<std::string>> tones = std::nullopt) {
        emoji.push_back({character, EmojiCategory::smileysAndPeople, std::move(tones)});
        entries.emplace_back(words.front().name, words);
    }
    std::vector<std::string> find(const std::string& query,
                                  const std::map<std::string, double>& scores = {}) const {
        std::vector<std::string> found;
        for (const Emoji& e : EmojiSearch::results(query, emoji, entries, scores))
            found.push_back(e.character);
        return found;
    }
};

TEST(EmojiSearchTest, QueryWordsIgnoreColonsUnderscoresCaseAndAccents) {
    using Words = std::optional<std::vector<std::string>>;
    const struct {
        const char* query;
        Words words;
    } cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {" : :: ", std::nullopt},
        {":smile:", Words({"smile"})},
        {"red_heart", Words({"red", "heart"})},
        {"  CAFÉ  Ｆｕｌｌ ", Words({"cafe", "full"})},
        {"line\nbreak", Words({"line", "break"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(EmojiSearch::queryWords(c.query), c.words);
    }
    EXPECT_EQ(EmojiSearch::termWords("thumbs-up: c'est +1"),
              (std::vector<std::string>{"thumbs", "up", "c", "est", "+1"}));
}

TEST(EmojiSearchTest, WordsMatchWholeTermsWordsAndBeginningsAndOnlyLongerOnesInside) {
    Catalogue catalogue;
    catalogue.add("❤️", {{"red heart", {"heart", "love"}}});
    catalogue.add("🐱", {{"cat face", {"cat", "pet"}}});
    catalogue.add("🏠", {{"house", {"home"}}});
    catalogue.add("🗾", {{"map of Japan", {}}, {"日本地図", {"日本"}}});
    const struct {
        const char* query;
        std::vector<std::string> found;
    } cases[] = {
        {"heart", {"❤️"}},
        {"HEA", {"❤️"}},
        {"ear", {"❤️"}},  // three characters: inside a term
        {"ea", {}},           // two Latin letters: never inside a word
        {"ou", {}},
        {"hou", {"🏠"}},
        {"本地", {"🗾"}},  // two CJK characters match inside a term
        {"red love", {"❤️"}},
        {"red cat", {}},  // every word must match
        {":cat_face:", {"🐱"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(catalogue.find(c.query), c.found);
    }
}

TEST(EmojiSearchTest, RanksByScoreThenUsageThenNameLengthThenOrder) {
    Catalogue catalogue;
    catalogue.add("A", {{"big star", {}}});
    catalogue.add("B", {{"star", {}}});           // equal to the query: phrase bonus
    catalogue.add("C", {{"glowing", {"star"}}});  // a keyword equal to it
    catalogue.add("D", {{"starfish", {}}});       // only begins with it
    catalogue.add("E", {{"ab star", {}}});        // same score as A, shorter name
    EXPECT_EQ(catalogue.find("star"), (std::vector<std::string>{"B", "C", "E", "A", "D"}));
    // Usage breaks the tie of A and E.
    EXPECT_EQ(catalogue.find("star", {{"A", 3.0}}),
              (std::vector<std::string>{"B", "C", "A", "E", "D"}));
    // Two words that begin the name earn the prefix bonus.
    Catalogue phrases;
    phrases.add("X", {{"red apple", {}}});
    phrases.add("Y", {{"apple red", {}}});
    EXPECT_EQ(phrases.find("red app"), (std::vector<std::string>{"X", "Y"}));
}

TEST(EmojiSearchTest, AKeywordThatBeatsTheNameAddsFive) {
    // Scored alone: the name's word (8 x 10 = 80) against the keyword itself (12 x 7 = 84).
    Catalogue catalogue;
    catalogue.add("K", {{"sun face", {"sun"}}});  // 84 + 5
    catalogue.add("N", {{"sun glow", {}}});       // 80
    catalogue.add("M", {{"sunny", {"sun"}}});     // keyword 84, name begins 60: 84 + 5
    const auto found = catalogue.find("sun");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found.back(), "N");
}

TEST(EmojiSearchTest, APastedEmojiOrVariantComesFirst) {
    Catalogue catalogue;
    catalogue.add(
        "👋", {{"waving hand", {"wave"}}},
        std::vector<std::string>{"👋🏻", "👋🏼", "👋🏽", "👋🏾", "👋🏿"});
    catalogue.add("🌊", {{"water wave", {"wave"}}});
    EXPECT_EQ(catalogue.find(" 👋🏽 "), std::vector<std::string>{"👋"});
    EXPECT_EQ(catalogue.find("🌊"), std::vector<std::string>{"🌊"});
}

}  // namespace
}  // namespace korvane
