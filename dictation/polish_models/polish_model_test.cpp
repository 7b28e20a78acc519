#include "dictation/polish_models/polish_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvane {
namespace {

bool isLowerHex(const std::string& text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

TEST(PolishModelTest, TheCatalogueHoldsTheTwoGemmaModelsInOrder) {
    const auto& all = PolishModel::all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "gemma-4-e2b-it-qat-gguf");
    EXPECT_EQ(all[0].repoId, "unsloth/gemma-4-E2B-it-qat-GGUF");
    EXPECT_EQ(all[0].fileName, "gemma-4-E2B-it-qat-UD-Q4_K_XL.gguf");
    EXPECT_EQ(all[0].revision, "66a399f68ddd113b06dff02fca9523e55465d11d");
    EXPECT_EQ(all[0].sizeBytes, 2620370976);
    EXPECT_EQ(all[0].sizeDescription, "\u2248 2.6 GB");
    EXPECT_EQ(all[0].licenseURL, "https://huggingface.co/google/gemma-4-E2B-it");
    EXPECT_EQ(all[1].id, "gemma-4-e4b-it-qat-gguf");
    EXPECT_EQ(all[1].fileName, "gemma-4-E4B-it-qat-UD-Q4_K_XL.gguf");
    EXPECT_EQ(all[1].revision, "8c5a9e4fd5482e2be20fe0bf013b4c262a8f4265");
    EXPECT_EQ(all[1].sizeBytes, 4215695776);
    EXPECT_EQ(all[1].symbol, "sparkles.square.filled.on.square");
    EXPECT_EQ(PolishModel::defaultModel(), all[0]);

    std::set<std::string> ids;
    for (const auto& model : all) {
        EXPECT_TRUE(ids.insert(model.id).second) << model.id;
        EXPECT_TRUE(isLowerHex(model.revision, 40)) << model.id;
        // A digest, where one is pinned, is what the manager compares the file's against.
        EXPECT_TRUE(model.sha256.empty() || isLowerHex(model.sha256, 64)) << model.id;
        EXPECT_GT(model.sizeBytes, 0) << model.id;
        EXPECT_EQ(model.releaseNote, std::nullopt) << model.id;
        EXPECT_EQ(model.localizedLanguages(), "140+ languages") << model.id;
        EXPECT_EQ(model.localizedDetail(), model.detail) << model.id;
    }
}

TEST(PolishModelTest, LookupComparesIdsExactlyAndFallsBackToTheDefault) {
    const struct {
        std::optional<std::string_view> id;
        const char* expected;
    } cases[] = {
        {std::nullopt, "gemma-4-e2b-it-qat-gguf"},
        {"", "gemma-4-e2b-it-qat-gguf"},
        {"gemma-4-e4b-it-qat-gguf", "gemma-4-e4b-it-qat-gguf"},
        {"gemma-4-e2b-it-qat-gguf", "gemma-4-e2b-it-qat-gguf"},
        {"GEMMA-4-E4B-IT-QAT-GGUF", "gemma-4-e2b-it-qat-gguf"},
        {" gemma-4-e4b-it-qat-gguf", "gemma-4-e2b-it-qat-gguf"},
        // A model an older catalogue offered.
        {"qwen3-1.7b-gguf", "gemma-4-e2b-it-qat-gguf"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(PolishModel::model(testCase.id).id, testCase.expected)
            << (testCase.id ? *testCase.id : "(none)");
    }
    const std::optional<std::string> stored = "gemma-4-e4b-it-qat-gguf";
    EXPECT_EQ(&PolishModel::model(stored), &PolishModel::all()[1]);
}

}  // namespace
}  // namespace korvane
