#include "speech/tts/japanese/japanese_mecab_dictionary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/japanese/japanese_tokenizer.h"
#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Entry = JapaneseMecabDictionary::Entry;

std::span<const std::uint8_t> utf8Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

class JapaneseMecabDictionaryTest : public ::testing::Test {
protected:
    JapaneseMecabDictionaryTest() { testing::writeSmallMecabDictionary(folder_.path()); }

    std::shared_ptr<const JapaneseMecabDictionary> loaded() {
        auto dictionary = JapaneseMecabDictionary::load(folder_.path());
        EXPECT_TRUE(dictionary.ok()) << dictionary.error().message;
        return dictionary.ok() ? *dictionary : nullptr;
    }

    fs::path file(const char* name) const { return folder_.path() / name; }

    platform::testing::TempFolder folder_;
};

TEST_F(JapaneseMecabDictionaryTest, FindsTheWordsStartingAtEachPosition) {
    const auto dictionary = loaded();
    ASSERT_TRUE(dictionary);
    const std::string text = "\u65E5\u672C\u8A9E\u306F";
    const struct {
        std::size_t start;
        std::vector<Entry> entries;
    } cases[] = {
        {0, {{3, 1, 1, 300, 0}, {6, 1, 2, 100, 0}, {6, 2, 2, 150, 0}, {9, 3, 3, 50, 0}}},
        {3, {}},
        {9, {{3, 2, 3, 10, 0}}},
        {12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto entries = dictionary->system().lookup(utf8Bytes(text), c.start);
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].byteLength, c.entries[i].byteLength) << i;
            EXPECT_EQ(entries[i].leftID, c.entries[i].leftID) << i;
            EXPECT_EQ(entries[i].rightID, c.entries[i].rightID) << i;
            EXPECT_EQ(entries[i].cost, c.entries[i].cost) << i;
        }
    }
    // A word that ends exactly at the end of the text is found.
    EXPECT_EQ(dictionary->system().lookup(utf8Bytes("\u65E5\u672C"), 0).size(), 3u);
    // Features: fields 0 to 2, "*" and missing ones empty, offsets past the section empty.
    const auto first = dictionary->system().lookup(utf8Bytes(text), 0);
    EXPECT_EQ(dictionary->system().features(first[0].featureOffset),
              (std::array<std::string, 3>{"\u540D\u8A5E", "\u4E00\u822C", ""}));
    EXPECT_EQ(dictionary->system().features(first[3].featureOffset),
              (std::array<std::string, 3>{"\u540D\u8A5E", "", ""}));
    const auto particle = dictionary->system().lookup(utf8Bytes(text), 9);
    EXPECT_EQ(dictionary->system().features(particle[0].featureOffset),
              (std::array<std::string, 3>{"\u52A9\u8A5E", "", "\u30CF"}));
    EXPECT_EQ(dictionary->system().features(1 << 20), (std::array<std::string, 3>{}));
    EXPECT_EQ(dictionary->system().features(-1), (std::array<std::string, 3>{}));

    // Unknown words by category name, exact matches only.
    EXPECT_EQ(dictionary->unknown().exactLookup("KANJI").size(), 2u);
    EXPECT_TRUE(dictionary->unknown().exactLookup("KANJ").empty());
    EXPECT_EQ(dictionary->unknown().exactLookup("DEFAULT").front().cost, 1000);
}

TEST_F(JapaneseMecabDictionaryTest, ClassesAndCostsAreReadInPlace) {
    const auto dictionary = loaded();
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->categoryNames(),
              (std::vector<std::string>{"DEFAULT", "KANJI", "HIRAGANA"}));
    using CharInfo = JapaneseMecabDictionary::CharInfo;
    EXPECT_EQ(dictionary->charInfo(U'\u65E5'), (CharInfo{0b10, 1, 2, false, false}));
    EXPECT_EQ(dictionary->charInfo(U'\u306F'), (CharInfo{0b100, 2, 0, true, true}));
    EXPECT_EQ(dictionary->charInfo(U'a'), CharInfo{});
    // Beyond the table: the class of code point 0.
    EXPECT_EQ(dictionary->charInfo(0x1F600), dictionary->charInfo(0));
    EXPECT_EQ(dictionary->connectionCost(2, 3), 203);
    EXPECT_EQ(dictionary->connectionCost(3, 0), 300);
    EXPECT_EQ(dictionary->connectionCost(4, 0), std::nullopt);
    EXPECT_EQ(dictionary->connectionCost(0, -1), std::nullopt);
}

TEST_F(JapaneseMecabDictionaryTest, DamagedFilesAreRefusedWithTheirReason) {
    const std::string good = readBytes(file("sys.dic"));
    const auto withWord = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        putU32(bytes, at, value);
        return bytes;
    };
    std::string emptySections(72, '\0');
    putU32(emptySections, 4, 102);
    // Three sizes whose 32-bit sum wraps around to the file's size.
    std::string wrapping(104, '\0');
    putU32(wrapping, 4, 102);
    for (const auto& [at, value] : {std::pair<std::size_t, std::uint32_t>{12, 1},
                                    {16, 4},
                                    {20, 4},
                                    {24, 0x80000000u},
                                    {28, 0x7FFFFFF0u},
                                    {32, 48}})
        putU32(wrapping, at, value);
    std::string twoCategories = testing::mecabCharFile({"A", "B"}, {});
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"sys.dic", good.substr(0, 71), "MeCab dictionary sys.dic is truncated"},
        {"sys.dic", emptySections, "MeCab dictionary sys.dic has an empty section"},
        {"unk.dic", withWord(4, 101), "MeCab dictionary unk.dic has version 101, expected 102"},
        {"sys.dic", withWord(28, 24), "MeCab dictionary sys.dic has an empty section"},
        {"sys.dic", good + "x",
         "MeCab dictionary sys.dic is " + std::to_string(good.size() + 1) +
             " bytes, header "
             "implies " +
             std::to_string(good.size())},
        {"sys.dic", wrapping, "MeCab dictionary sys.dic is 104 bytes, header implies 4294967400"},
        {"char.bin", "abc", "MeCab char.bin is truncated"},
        {"char.bin", twoCategories + "x", "MeCab char.bin is 262209 bytes with 2 categories"},
        {"matrix.bin", testing::mecabMatrixFile(2, 2) + "x",
         "MeCab matrix.bin is 13 bytes for 2\u00D72 contexts"},
        {"matrix.bin", std::string(4, '\0'), "MeCab matrix.bin is 4 bytes for 0\u00D70 contexts"},
        {"ja_words.txt", "", "Japanese G2P asset ja_words.txt is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        platform::testing::writeBytes(file("asset"), c.bytes);
        const auto checked = JapaneseMecabDictionary::validateAsset(c.name, file("asset"));
        ASSERT_FALSE(checked.ok());
        EXPECT_TRUE(KokoroAneError::matches(checked.error(), KokoroAneError::Kind::modelNotLoaded));
        EXPECT_EQ(checked.error().message,
                  "KokoroAne model '" + c.message + "' not loaded. Call initialize() first.");
    }
    EXPECT_EQ(twoCategories.size(), 262208u);
    EXPECT_EQ(testing::mecabMatrixFile(2, 2).size(), 12u);
    platform::testing::writeBytes(file("asset"), twoCategories);
    EXPECT_TRUE(JapaneseMecabDictionary::validateAsset("char.bin", file("asset")).ok());
    EXPECT_TRUE(JapaneseMecabDictionary::validateAsset("ja_words.txt", file("sys.dic")).ok());
    EXPECT_EQ(JapaneseMecabDictionary::validateAsset("sys.dic", file("none")).error().code,
              "not-found");

    // A matrix of other sizes than the dictionaries' contexts.
    platform::testing::writeBytes(file("matrix.bin"), testing::mecabMatrixFile(2, 2));
    const auto mismatched = JapaneseMecabDictionary::load(folder_.path());
    ASSERT_FALSE(mismatched.ok());
    EXPECT_EQ(mismatched.error().message,
              "KokoroAne model 'MeCab dictionary contexts 4\u00D74 do not match matrix.bin "
              "2\u00D72' not loaded. Call initialize() first.");
}

TEST_F(JapaneseMecabDictionaryTest, ADamagedTrieNeverLeadsOutsideTheFile) {
    const std::string good = readBytes(file("sys.dic"));
    const std::size_t units = (good.size() - 72) / 8;
    const std::string text = "\u65E5\u672C\u8A9E\u306F";
    // Every unit's base in turn pointing just before the array, far before the file, far past
    // it, or just past its last unit.
    for (const std::uint32_t base :
         {0xFFFFFFFBu, 0xFFFFFC18u, 0x7FFFFFF0u, static_cast<std::uint32_t>(units)}) {
        for (std::size_t unit = 0; unit < units; ++unit) {
            // Free units (no parent) are never reached; the others are all damaged in turn.
            const bool free = good.compare(72 + 8 * unit + 4, 4, "\xFF\xFF\xFF\xFF") == 0;
            if (unit != 0 && free)
                continue;
            std::string bytes = good;
            putU32(bytes, 72 + 8 * unit, base);
            platform::testing::writeBytes(file("sys.dic"), bytes);
            auto dictionary = JapaneseMecabDictionary::load(folder_.path());
            ASSERT_TRUE(dictionary.ok());
            // Whatever the damage finds stays within the text and the token section.
            for (std::size_t start = 0; start <= text.size(); ++start) {
                for (const Entry& entry : (*dictionary)->system().lookup(utf8Bytes(text), start))
                    ASSERT_LE(entry.byteLength, static_cast<std::int64_t>(text.size() - start));
            }
        }
    }
    // The walk itself stops at a root outside the array.
    std::string bytes = good;
    putU32(bytes, 72, 0xFFFFFFF0u);
    platform::testing::writeBytes(file("sys.dic"), bytes);
    EXPECT_TRUE(JapaneseMecabDictionary::load(folder_.path())
                    .value()
                    ->system()
                    .lookup(utf8Bytes(text), 0)
                    .empty());
}

TEST_F(JapaneseMecabDictionaryTest, ACategoryNameFillingItsSlotIsReadWhole) {
    const std::string full(32, 'Q');
    platform::testing::writeBytes(file("char.bin"), testing::mecabCharFile({"DEFAULT", full}, {}));
    const auto dictionary = loaded();
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->categoryNames().back(), full);
}

// Debian's IPAdic, compiled to UTF-8 (mecab-ipadic-utf8, installed by scripts/bootstrap):
// a published dictionary of about 50 MB passes every check, and its trie, features, classes and
// matrix answer as the generated ones do.
TEST(JapaneseMecabDictionaryRealSize, DebianIpadicLoadsAndSegmentsText) {
    const fs::path folder = "/var/lib/mecab/dic/ipadic-utf8";
    ASSERT_TRUE(fs::exists(folder / "sys.dic"))
        << "mecab-ipadic-utf8 is not installed: run scripts/bootstrap";
    auto dictionary = JapaneseMecabDictionary::load(folder);
    ASSERT_TRUE(dictionary.ok()) << dictionary.error().message;
    const JapaneseMecabDictionary& loaded = **dictionary;
    EXPECT_GT(loaded.system().tokenCount(), 300'000u);

    const std::string text = "\u6771\u4EAC\u90FD";  // Tokyo-to
    const auto entries = loaded.system().lookup(utf8Bytes(text), 0);
    ASSERT_FALSE(entries.empty());
    bool sawTokyo = false;
    for (const Entry& entry : entries) {
        EXPECT_LE(entry.byteLength, static_cast<std::int64_t>(text.size()));
        if (entry.byteLength == 6)
            sawTokyo = loaded.system().features(entry.featureOffset)[0] == "\u540D\u8A5E";
    }
    EXPECT_TRUE(sawTokyo) << "no noun entry for the first two characters";
    EXPECT_FALSE(loaded.system().exactLookup("\u6771\u4EAC").empty());
    EXPECT_TRUE(loaded.connectionCost(0, 0).has_value());
    EXPECT_FALSE(loaded.connectionCost(loaded.leftSize(), 0).has_value());
    const auto hiragana = loaded.charInfo(U'\u3042');
    ASSERT_LT(hiragana.defaultType, loaded.categoryNames().size());
    EXPECT_EQ(loaded.categoryNames()[hiragana.defaultType], "HIRAGANA");

    // "I went to Tokyo": every word a known one, the surfaces covering the text.
    const std::string sentence = "\u6771\u4EAC\u90FD\u306B\u884C\u304D\u307E\u3057\u305F";
    const auto words = JapaneseTokenizer(*dictionary).tokenize(sentence);
    std::string joined;
    for (const auto& word : words) {
        EXPECT_FALSE(word.isUnknown) << word.surface;
        joined += word.surface;
    }
    EXPECT_EQ(joined, sentence);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().surface, "\u6771\u4EAC");
}

}  // namespace
}  // namespace korvane::speech
