// The emoji catalogue read from its resource files: which rows are offered, in which category,
// with which name and tones, when new emoji are drawn first, and what a damaged or missing file
// leaves; the languages it is loaded in.

#include "tools/emoji/emoji_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

class EmojiCatalogTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_.path() / name) << text;
    }
    std::optional<EmojiCatalog> load(const std::vector<std::string>& languages = {"en"},
                                     std::function<bool(const std::string&)> renders = nullptr) {
        if (!renders)
            renders = [](const std::string&) { return true; };
        return EmojiCatalog::load(emojiFolderReader(folder_.path().string()), languages, renders);
    }

    testing::TempFolder folder_;
};

TEST_F(EmojiCatalogTest, OffersTheNamedRowsOfKnownGroupsInFileOrder) {
    write("emoji.json", R"({"emoji": [
        ["😀", 0, 1.0],
        ["👽", -1, 1.0],
        ["🐶", 1, 1.0],
        ["🚫", 8, 1.0],
        ["🍎", 2, 1.0],
        ["🏳️", 7, 1.0],
        ["👋", 0, 0.6, ["👋🏻", "👋🏼", "👋🏽", "👋🏾", "👋🏿"]]
    ]})");
    write("en.json", R"({"😀": ["grinning face", ["face", "grin"]], "👽": ["alien", []],
        "🚫": ["prohibited", []], "🐶": ["dog face", ["dog"]], "👋": ["waving hand", ["wave"]],
        "🏳️": ["white flag", []]})");
    write("de.json", R"({"🍎": ["roter Apfel", ["Apfel"]], "😀": ["grinsendes Gesicht", []]})");

    const auto catalog = load({"en", "de"});
    ASSERT_TRUE(catalog);
    std::vector<std::pair<std::string, EmojiCategory>> offered;
    for (const Emoji& emoji : catalog->emoji)
        offered.emplace_back(emoji.character, emoji.category);
    const std::vector<std::pair<std::string, EmojiCategory>> expected{
        {"😀", EmojiCategory::smileysAndPeople},
        {"🐶", EmojiCategory::animalsAndNature},
        {"🍎", EmojiCategory::foodAndDrink},
        {"🏳️", EmojiCategory::flags},
        {"👋", EmojiCategory::smileysAndPeople}};
    EXPECT_EQ(offered, expected);
    // The first language that names an emoji gives its name; a variant answers with its base's.
    EXPECT_EQ(catalog->name("😀"), "grinning face");
    EXPECT_EQ(catalog->name("🍎"), "roter Apfel");
    EXPECT_EQ(catalog->name("👋🏾"), "waving hand");
    EXPECT_EQ(catalog->name("🦄"), "");
    ASSERT_EQ(catalog->entries.size(), catalog->emoji.size());
    EXPECT_EQ(catalog->entries[0].terms.size(), 4u);  // two languages' names and English keywords
}

TEST_F(EmojiCatalogTest, DrawsOnlyNewerEmojiBeforeOfferingThem) {
    write("emoji.json", R"({"emoji": [
        ["A", 0, 16, ["A1", "A2", "A3", "A4", "A5"]],
        ["B", 0, 17],
        ["C", 0, 17, ["C1", "C2", "C3", "C4", "C5"]],
        ["D", 0, 17, ["D1", "D2", "D3", "D4", "D5"]]
    ]})");
    write("en.json", R"({"A": ["a", []], "B": ["b", []], "C": ["c", []], "D": ["d", []]})");
    std::vector<std::string> drawn;
    const auto catalog = load({"en"}, [&](const std::string& text) {
        drawn.push_back(text);
        return text != "B" && text != "C4";
    });
    ASSERT_TRUE(catalog);
    ASSERT_EQ(catalog->emoji.size(), 3u);
    EXPECT_EQ(catalog->emoji[0].tones->size(), 5u);  // version 16 is not drawn first
    EXPECT_EQ(catalog->emoji[1].character, "C");
    EXPECT_FALSE(catalog->emoji[1].tones);  // one variant that cannot be drawn drops them all
    EXPECT_EQ(catalog->emoji[2].tones->size(), 5u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "A"), 0);
}

TEST_F(EmojiCatalogTest, DamagedOrMissingFilesLeaveNoCatalogueOrSkipOneLanguage) {
    const std::string emoji = R"({"emoji": [["😀", 0, 1.0]]})";
    const std::string words = R"({"😀": ["grinning face", []]})";
    const struct {
        const char* what;
        std::optional<std::string> emojiFile, english, german;
        bool loads;
    } cases[] = {
        {"no emoji.json", std::nullopt, words, std::nullopt, false},
        {"a row of the wrong types", R"({"emoji": [["😀", "0", 1.0]]})", words, std::nullopt, false},
        {"a row too short", R"({"emoji": [["😀", 0]]})", words, std::nullopt, false},
        {"not JSON", "{\"emoji\": [", words, std::nullopt, false},
        {"no words file at all", emoji, std::nullopt, std::nullopt, false},
        {"every words file damaged", emoji, R"({"😀": ["grinning face"]})", "[]", false},
        {"the first language missing", emoji, std::nullopt, R"({"😀": ["Grinsen", []]})", true},
        {"one language damaged", emoji, R"({"😀": [1, []]})", R"({"😀": ["Grinsen", []]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        if (c.emojiFile)
            write("emoji.json", *c.emojiFile);
        if (c.english)
            write("en.json", *c.english);
        if (c.german)
            write("de.json", *c.german);
        const auto catalog = load({"en", "de"});
        EXPECT_EQ(catalog.has_value(), c.loads);
        if (catalog) {
            EXPECT_EQ(catalog->name("😀"), "Grinsen");
        }
    }
}

TEST(EmojiVariantTest, GivesTheToneAskedForOrTheBase) {
    const Emoji hand{
        "✋", EmojiCategory::smileysAndPeople,
        std::vector<std::string>{"✋🏻", "✋🏼", "✋🏽", "✋🏾", "✋🏿"}};
    const Emoji shortList{"x", EmojiCategory::symbols, std::vector<std::string>{"x1", "x2", "x3"}};
    const Emoji plain{"🍎", EmojiCategory::foodAndDrink, std::nullopt};
    EXPECT_EQ(hand.variant(EmojiSkinTone::none), "✋");
    EXPECT_EQ(hand.variant(EmojiSkinTone::medium), "✋🏽");
    EXPECT_EQ(hand.variant(EmojiSkinTone::dark), "✋🏿");
    EXPECT_EQ(plain.variant(EmojiSkinTone::dark), "🍎");
    EXPECT_EQ(shortList.variant(EmojiSkinTone::medium), "x3");
    EXPECT_EQ(shortList.variant(EmojiSkinTone::mediumDark), "x");
    EXPECT_EQ(emojiSkinToneSample(EmojiSkinTone::dark), "✋🏿");
    EXPECT_FALSE(emojiSkinToneOf(6));
    EXPECT_EQ(emojiCategoryNamed("flags"), EmojiCategory::flags);
    EXPECT_FALSE(emojiCategoryNamed("Flags"));
}

TEST(EmojiCatalogLanguagesTest, PutsThePreferredFirstThenMatchesOfThreeLanguagesThenEnglish) {
    EXPECT_EQ(emojiCatalogLanguages("de", {"de-CH", "fr-FR", "it", "es"}, {"de", "en", "fr"}),
              (std::vector<std::string>{"de", "fr", "en"}));
    EXPECT_EQ(emojiCatalogLanguages("en", {}, {"en"}), std::vector<std::string>{"en"});
    EXPECT_EQ(emojiCatalogLanguages("en", {"ja_JP.UTF-8"}, {"en", "ja"}),
              (std::vector<std::string>{"en", "ja"}));
}

}  // namespace
}  // namespace korvane
