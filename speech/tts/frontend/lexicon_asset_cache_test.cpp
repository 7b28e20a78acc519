#include "speech/tts/frontend/lexicon_asset_cache.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/frontend/tts_error.h"

namespace korvane::speech {
namespace {

const std::set<std::string, std::less<>> kLexiconAllowed{"h", "\u0259", "l", "o\u028A"};

class LexiconAssetCacheTest : public ::testing::Test {
protected:
    void write(const std::string& json) {
        platform::testing::writeBytes(folder_.path() / "us_lexicon_cache.json", json);
    }

    platform::testing::TempFolder folder_;
    korvane::testing::LogCapture logs_{"LexiconAssetCache"};
    LexiconAssetCache cache_;
};

TEST_F(LexiconAssetCacheTest, KeepsAllowedSymbolsInFileOrder) {
    write(R"({"lower": {"hello": ["h", "ə", "X", "l", "oʊ", "l"], "zzz": ["Z"]},
              "caseSensitive": {"Hello": ["h", "ɛ"]}})");
    ASSERT_TRUE(cache_.load(folder_.path(), kLexiconAllowed).ok());
    const Lexicons lexicons = cache_.lexicons();
    EXPECT_EQ(lexicons.wordToPhonemes.at("hello"),
              (std::vector<std::string>{"h", "\u0259", "l", "o\u028A", "l"}));
    // A word whose symbols all go stays, with none.
    EXPECT_TRUE(lexicons.wordToPhonemes.at("zzz").empty());
    EXPECT_EQ(lexicons.caseSensitiveWordToPhonemes.at("Hello"), (std::vector<std::string>{"h"}));
    EXPECT_TRUE(cache_.isLoaded());
    ASSERT_EQ(logs_.messages().size(), 1u);
    EXPECT_EQ(logs_.messages()[0], "Loaded lexicon cache: 2 entries");
}

TEST_F(LexiconAssetCacheTest, AnEmptyAllowedSetStillLoadsEveryWord) {
    write(R"({"lower": {"a": ["h"], "b": ["l"]}, "caseSensitive": {}})");
    ASSERT_TRUE(cache_.load(folder_.path(), {}).ok());
    for (const auto& [word, symbols] : cache_.lexicons().wordToPhonemes)
        EXPECT_TRUE(symbols.empty()) << word;
    EXPECT_EQ(cache_.lexicons().wordToPhonemes.size(), 2u);
}

TEST_F(LexiconAssetCacheTest, FilesThatDoNotLoadSayWhy) {
    const struct {
        const char* name;
        std::optional<const char*> json;
        const char* message;
        bool leavesEmpty;
    } cases[] = {
        {"missing", std::nullopt,
         "Processing failed: Missing lexicon cache (expected us_lexicon_cache.json)", false},
        {"no lower entries", R"({"lower": {}, "caseSensitive": {"A": ["eɪ"]}})",
         "Processing failed: us_lexicon_cache.json had no entries within the allowed token set",
         false},
        {"no caseSensitive", R"({"lower": {"a": ["h"]}})",
         "Processing failed: Failed to load lexicon cache: the member \"caseSensitive\" is "
         "missing",
         true},
        {"symbols not texts", R"({"lower": {"a": [1]}, "caseSensitive": {}})",
         "Processing failed: Failed to load lexicon cache: a phoneme of a word in \"lower\" is "
         "not a text",
         true},
        {"entry not an array", R"({"lower": {"a": "h"}, "caseSensitive": {}})",
         "Processing failed: Failed to load lexicon cache: the entry of a word in \"lower\" is "
         "not an array",
         true},
        {"an array at the top", R"([1, 2])",
         "Processing failed: Failed to load lexicon cache: the file does not hold a JSON object",
         true},
        {"cut short", R"({"lower": {"a": ["h"]}, "caseSens)",
         "Processing failed: Failed to load lexicon cache: the file is not valid JSON", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder_.path() / "us_lexicon_cache.json");
        if (c.json)
            write(*c.json);
        auto loaded = cache_.load(folder_.path(), kLexiconAllowed);
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(TTSError::matches(loaded.error(), TTSError::Kind::processingFailed));
        EXPECT_EQ(loaded.error().message, c.message);
        EXPECT_FALSE(cache_.isLoaded());
        EXPECT_TRUE(cache_.lexicons().wordToPhonemes.empty());
    }
}

TEST_F(LexiconAssetCacheTest, ABadFileEmptiesALoadedCacheWhileAnEmptyOneKeepsIt) {
    // Loaded with an empty case-sensitive table: the next load reads the file again.
    write(R"({"lower": {"a": ["h"]}, "caseSensitive": {}})");
    ASSERT_TRUE(cache_.load(folder_.path(), kLexiconAllowed).ok());
    write(R"({"lower": {}, "caseSensitive": {}})");
    EXPECT_FALSE(cache_.load(folder_.path(), kLexiconAllowed).ok());
    EXPECT_TRUE(cache_.isLoaded());
    EXPECT_EQ(cache_.lexicons().wordToPhonemes.size(), 1u);
    write("not json");
    EXPECT_FALSE(cache_.load(folder_.path(), kLexiconAllowed).ok());
    EXPECT_FALSE(cache_.isLoaded());
    EXPECT_TRUE(cache_.lexicons().wordToPhonemes.empty());
}

TEST_F(LexiconAssetCacheTest, ALoadedCacheWithCaseSensitiveEntriesIsNotReadAgain) {
    write(R"({"lower": {"a": ["h"]}, "caseSensitive": {"A": ["l"]}})");
    ASSERT_TRUE(cache_.load(folder_.path(), kLexiconAllowed).ok());
    write("not json");
    EXPECT_TRUE(cache_.load(folder_.path() / "elsewhere", {}).ok());
    EXPECT_EQ(cache_.lexicons().caseSensitiveWordToPhonemes.at("A"),
              (std::vector<std::string>{"l"}));
}

}  // namespace
}  // namespace korvane::speech
