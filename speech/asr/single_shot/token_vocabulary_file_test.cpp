// The "vocab.json" of the single-shot bundles: both JSON forms, and every other content refused
// with the one text, while a file that cannot be read keeps its own error.

#include "speech/asr/single_shot/token_vocabulary_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::speech {
namespace {

TEST(TokenVocabularyFileTest, ReadsArraysAndObjectsOfTokenTexts) {
    struct Case {
        std::string json;
        TokenVocabulary vocabulary;
    };
    const Case cases[] = {
        {R"(["<blank>", "a", "▁b", "c"])", {{0, "<blank>"}, {1, "a"}, {2, "▁b"}, {3, "c"}}},
        {R"({"0": "<blank>", "7": "x", "x": "skipped"})", {{0, "<blank>"}, {7, "x"}}},
        {R"({"-2": "m", "+3": "p", " 4": "s"})", {{-2, "m"}, {3, "p"}}},
        {"[]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const platform::testing::TempFolder folder;
        platform::testing::writeBytes(folder.path() / "vocab.json", c.json);
        auto vocabulary = readTokenVocabularyFile(folder.path());
        ASSERT_TRUE(vocabulary) << vocabulary.error().message;
        EXPECT_EQ(*vocabulary, c.vocabulary);
    }
}

TEST(TokenVocabularyFileTest, RefusesEveryOtherContentWithOneText) {
    for (const std::string json :
         {"42", "\"a\"", "not json", R"(["a", "b")", R"(["a", 1])", R"({"0": 1})", ""}) {
        SCOPED_TRACE(json);
        const platform::testing::TempFolder folder;
        platform::testing::writeBytes(folder.path() / "vocab.json", json);
        auto vocabulary = readTokenVocabularyFile(folder.path());
        ASSERT_FALSE(vocabulary);
        EXPECT_EQ(vocabulary.error().message,
                  "ASR processing failed: Failed to parse vocab.json (expected array or dict)");
    }
}

TEST(TokenVocabularyFileTest, PassesOnAFileThatCannotBeRead) {
    const platform::testing::TempFolder folder;
    auto missing = readTokenVocabularyFile(folder.path());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "not-found");
    std::filesystem::create_directories(folder.path() / "vocab.json");
    auto folderInstead = readTokenVocabularyFile(folder.path());
    ASSERT_FALSE(folderInstead);
    EXPECT_EQ(folderInstead.error().code, "not-a-file");
}

}  // namespace
}  // namespace korvane::speech
