// Loading custom vocabularies: the format choice, JSON and line files, sanitising with its
// warnings, and CTC token ids added to terms.

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "speech/asr/vocabulary/custom_vocabulary_config.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"

namespace korvane::speech {
namespace {

class CustomVocabularyLoadingTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& content) {
        const auto path = folder_.path() / ("vocabulary" + std::to_string(++files_));
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    CustomVocabularyContext loaded(const std::string& content) {
        auto context = CustomVocabularyContext::load(write(content));
        EXPECT_TRUE(context.ok()) << (context.ok() ? "" : context.error().message);
        return context.ok() ? *context : CustomVocabularyContext{};
    }
    std::vector<std::string> texts(const CustomVocabularyContext& context) {
        std::vector<std::string> found;
        for (const auto& term : context.terms)
            found.push_back(term.text);
        return found;
    }

    ::korvane::testing::TempFolder folder_;
    ::korvane::testing::LogCapture log_{"CustomVocabulary"};
    int files_ = 0;
};

TEST_F(CustomVocabularyLoadingTest, SanitizingWarnsInOrderAndCleansOnlyControlledTexts) {
    const struct {
        const char* name;
        std::string text;
        std::string cleaned;
        std::vector<std::string> warnings;
    } cases[] = {
        {"plain", "New York", "New York", {}},
        {"apostrophe and hyphen", "O'Brien-Smith", "O'Brien-Smith", {}},
        {"an accent",
         "Zo\u00eb",
         "Zo\u00eb",
         {"contains diacritics - consider adding ASCII alias"}},
        {"digits", "R2D2", "R2D2", {"contains numbers", "contains unusual characters"}},
        {"a dot", "A.I.", "A.I.", {"contains unusual characters"}},
        {"only spaces stay untouched", "   ", "   ", {}},
        {"a tab and a line feed", "\t\n", "", {"contains control characters"}},
        {"control characters drop the other blanks",
         "a\tb\u00a0c\u200bd e",
         "abc\u200bd e",
         {"contains control characters", "contains unusual characters"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CustomVocabularyContext::sanitize(c.text),
                  (CustomVocabularyContext::Sanitized{c.cleaned, c.warnings}));
    }
}

TEST_F(CustomVocabularyLoadingTest, JsonFilesKeepTheirThresholdsAndCleanTheirTerms) {
    const auto context = loaded(R"(  {"alpha": 0.25, "minTermLength": 4, "unknown": [1],
        "terms": [
          {"text": "Kubernetes", "weight": 3, "tokenIds": [5, 6], "minSimilarity": 1.7},
          {"text": "Zo\u00eb", "aliases": ["", "\t"], "minSimilarity": -0.2},
          {"text": "R2D2", "ctcTokenIds": [9], "aliases": ["artoo", " "]},
          {"text": "\t\n"},
          {"text": "   "}
        ]})");
    EXPECT_EQ(context.alpha, 0.25f);
    EXPECT_EQ(context.minTermLength, 4);
    EXPECT_EQ(context.minSimilarity, 0.52f);
    EXPECT_EQ(context.minCtcScore, -12.0f);
    EXPECT_EQ(context.minCombinedConfidence, 0.54f);
    EXPECT_EQ(texts(context), (std::vector<std::string>{"Kubernetes", "Zo\u00eb", "R2D2", "   "}));
    EXPECT_EQ(context.terms[0],
              CustomVocabularyTerm::make("Kubernetes", 3.0f, std::nullopt,
                                         std::vector<std::int64_t>{5, 6}, std::nullopt, 1.0f));
    EXPECT_EQ(context.terms[0].textLowercased, "kubernetes");
    EXPECT_EQ(context.terms[1].minSimilarity, 0.0f);
    EXPECT_FALSE(context.terms[1].aliases);
    EXPECT_EQ(context.terms[2].aliases, (std::vector<std::string>{"artoo", " "}));
    // Terms appear in logs only as private values.
    EXPECT_EQ(log_.messages(),
              (std::vector<std::string>{
                  "Term '<private>': contains diacritics - consider adding "
                  "ASCII alias",
                  "Term '<private>': contains numbers, contains unusual characters",
                  "Term '<private>': contains control characters",
                  "Term '<private>' is empty after sanitization, skipping",
              }));
}

TEST_F(CustomVocabularyLoadingTest, JsonOfTheWrongShapeFailsTheWholeFile) {
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"no terms", R"({"alpha": 1})"},
        {"a text that is a number", R"({"terms": [{"text": 5}]})"},
        {"a term without text", R"({"terms": [{"weight": 1}]})"},
        {"a fractional token id", R"({"terms": [{"text": "a", "tokenIds": [1.5]}]})"},
        {"a weight past the float range", R"({"terms": [{"text": "a", "weight": 1e300}]})"},
        {"terms that are an object", R"({"terms": {}})"},
        {"broken JSON", R"({"terms": [)"},
        {"nested too deep",
         "{\"terms\": [], \"x\": " + std::string(100, '[') + std::string(100, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto context = CustomVocabularyContext::load(write(c.json));
        ASSERT_FALSE(context.ok());
        EXPECT_EQ(context.error().code, "custom-vocabulary.invalid-json");
    }
    const auto empty = loaded(R"({"terms": []})");
    EXPECT_TRUE(empty.terms.empty());
    EXPECT_EQ(empty.alpha, 0.5f);
}

TEST_F(CustomVocabularyLoadingTest, LineFilesGiveTermsWithAliasesAndWeightTen) {
    const auto context = loaded(
        "# people\r\n"
        "Tamberlune: tamber lune, tamberloon,,\r\n"
        "   \n"
        ":orphan\n"
        "R2D2\u2028"
        "[not json]\n"
        "  Köln  \n");
    EXPECT_EQ(texts(context),
              (std::vector<std::string>{"Tamberlune", "R2D2", "[not json]", "Köln"}));
    EXPECT_EQ(context.terms[0],
              CustomVocabularyTerm::make("Tamberlune", 10.0f,
                                         std::vector<std::string>{"tamber lune", "tamberloon"}));
    EXPECT_EQ(context.terms[1].weight, 10.0f);
    EXPECT_FALSE(context.terms[1].aliases);
    EXPECT_EQ(context.minSimilarity, 0.52f);
    EXPECT_EQ(context.minTermLength, 3);
    // The line form never logs its warnings.
    EXPECT_TRUE(log_.messages().empty());
}

TEST_F(CustomVocabularyLoadingTest, ReadAndTextErrorsFailTheLoad) {
    const auto binary = CustomVocabularyContext::load(write("caf\xC3\x28"));
    ASSERT_FALSE(binary.ok());
    EXPECT_EQ(binary.error().code, "custom-vocabulary.invalid-text");
    const auto missing = CustomVocabularyContext::load(folder_.path() / "missing");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, "not-found");
    const auto huge = CustomVocabularyContext::load(write(std::string((16 << 20) + 1, 'a')));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().code, "too-large");
    EXPECT_TRUE(loaded("").terms.empty());
}

TEST_F(CustomVocabularyLoadingTest, EncodingWritesPresentMembersInOrder) {
    CustomVocabularyConfig config;
    config.minTermLength = 2;
    config.alpha = 1.5f;
    config.terms.push_back(
        CustomVocabularyTerm::make("Köln", 2.0f, std::vector<std::string>{"koeln"}));
    EXPECT_EQ(
        config.encode(),
        R"({"alpha":1.5,"terms":[{"text":"Köln","weight":2.0,"aliases":["koeln"]}],"minTermLength":2})");
    EXPECT_EQ(CustomVocabularyConfig::decode(config.encode()).value(), config);
}

}  // namespace
}  // namespace korvane::speech
