#include "dictation/speech_models/asr_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(ASRModelTest, StoredIdsResolveToTheirEntryOrTheSystemAnalyser) {
    const struct {
        std::string_view stored;
        std::string_view effective;
        ModelEngine engine;
    } cases[] = {
        {"", "apple-speech-analyzer", ModelEngine::pocketSphinx},
        {"whisper-small", "apple-speech-analyzer", ModelEngine::pocketSphinx},
        // A retired id is not mapped by the lookup itself: only the start-up repair does that.
        {"parakeet-tdt-0.6b-v3-int8", "apple-speech-analyzer", ModelEngine::pocketSphinx},
        {"Apple-Speech-Analyzer", "apple-speech-analyzer", ModelEngine::pocketSphinx},
        {"parakeet-ultra-0.6b-int8", "parakeet-ultra-0.6b-int8", ModelEngine::parakeetUltra},
        {"nemotron-multilingual-0.6b-2240ms", "nemotron-multilingual-0.6b-2240ms",
         ModelEngine::nemotronMultilingual},
        {"sensevoice-small-int8", "sensevoice-small-int8", ModelEngine::senseVoiceInt8},
    };
    for (const auto& c : cases) {
        const ASRModel model = ASRModel::model(c.stored);
        EXPECT_EQ(model.id, c.effective) << c.stored;
        EXPECT_EQ(model.engine, c.engine) << c.stored;
    }
    EXPECT_FALSE(ASRModel::find("Apple-Speech-Analyzer"));
    EXPECT_FALSE(ASRModel::find("parakeet-tdt-0.6b-v3-int8"));
    EXPECT_FALSE(ASRModel::find(""));
}

TEST(ASRModelTest, TheCatalogueListsItsFourModelsInOrderWithTheirFacts) {
    const auto& all = ASRModel::all();
    ASSERT_EQ(all.size(), 4u);
    const struct {
        std::string_view id;
        ModelEngine engine;
        bool streaming;
        bool canDelete;
        std::int64_t bytes;
        std::size_t codes;  // 0: no list
    } expected[] = {
        {"apple-speech-analyzer", ModelEngine::pocketSphinx, true, false, 0, 0},
        {"parakeet-ultra-0.6b-int8", ModelEngine::parakeetUltra, false, true, 632300000, 25},
        {"nemotron-multilingual-0.6b-2240ms", ModelEngine::nemotronMultilingual, true, true,
         670000000, 0},
        {"sensevoice-small-int8", ModelEngine::senseVoiceInt8, false, true, 1500000000, 5},
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ASRModel& model = all[i];
        EXPECT_EQ(model.id, expected[i].id);
        EXPECT_EQ(model.engine, expected[i].engine) << model.id;
        EXPECT_EQ(model.supportsStreaming, expected[i].streaming) << model.id;
        EXPECT_EQ(model.canDelete, expected[i].canDelete) << model.id;
        EXPECT_EQ(model.sizeBytes, expected[i].bytes) << model.id;
        EXPECT_EQ(model.languageCodes ? model.languageCodes->size() : 0u, expected[i].codes)
            << model.id;
        EXPECT_FALSE(model.name.empty() || model.vendor.empty() || model.detail.empty() ||
                     model.languages.empty() || model.sizeDescription.empty() ||
                     model.symbol.empty())
            << model.id;
        EXPECT_EQ(model.localizedDetail(), model.detail);
        EXPECT_EQ(ASRModel::find(model.id), model);
    }
    EXPECT_EQ(all[2].sizeDescription, "\u2248 670 MB");
    EXPECT_EQ(all[1].licenseURL, "https://huggingface.co/moondream/parakeet-ultra");
    EXPECT_EQ(all[3].languageCodes, (std::vector<std::string>{"zh", "yue", "en", "ja", "ko"}));
}

TEST(ASRModelTest, RetiredModelsNameTheirSuccessorAndFolder) {
    const auto& retired = RetiredASRModel::all();
    ASSERT_EQ(retired.size(), 2u);
    EXPECT_EQ(retired[0], (RetiredASRModel{"qwen3-asr-0.6b-int8", "Qwen3-ASR 0.6B INT8",
                                           "apple-speech-analyzer", "qwen3-asr-0.6b"}));
    EXPECT_EQ(RetiredASRModel::find("parakeet-tdt-0.6b-v3-int8")->replacementID,
              "parakeet-ultra-0.6b-int8");
    EXPECT_EQ(RetiredASRModel::find("parakeet-tdt-0.6b-v3-int8")->cacheDirectoryName,
              "parakeet-tdt-0.6b-v3");
    EXPECT_FALSE(RetiredASRModel::find("parakeet-ultra-0.6b-int8"));
    for (const auto& model : retired)
        EXPECT_TRUE(ASRModel::find(model.replacementID)) << model.id;
}

TEST(ASRModelTest, ADictationLanguageTheModelCannotTakeBecomesAuto) {
    const ASRModel senseVoice = ASRModel::model("sensevoice-small-int8");
    EXPECT_EQ(senseVoice.resolvedLanguage("de"), "auto");
    EXPECT_EQ(senseVoice.resolvedLanguage("yue"), "yue");
    EXPECT_EQ(senseVoice.resolvedLanguage("auto"), "auto");
    EXPECT_EQ(senseVoice.resolvedLanguage("EN"), "auto");
    for (const char* id : {"apple-speech-analyzer", "nemotron-multilingual-0.6b-2240ms"}) {
        EXPECT_EQ(ASRModel::model(id).resolvedLanguage("de"), "de") << id;
        EXPECT_EQ(ASRModel::model(id).resolvedLanguage("yue"), "yue") << id;
    }
    ASRModel emptyList = senseVoice;
    emptyList.languageCodes = std::vector<std::string>{};
    EXPECT_EQ(emptyList.resolvedLanguage("fr"), "fr");

    ASRModel three = senseVoice;
    three.languageCodes = std::vector<std::string>{"fr", "de", "en"};
    const auto byName = three.languagesByName("en");
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName[0].code, "en");  // English, French, German
    EXPECT_EQ(byName[2].code, "de");
    EXPECT_TRUE(ASRModel::model("apple-speech-analyzer").languagesByName().empty());
}

TEST(ASRModelTest, TheSettingsRepairAStaleSelectionThroughTheCatalogue) {
    const std::pair<std::string, std::string> cases[] = {
        {"parakeet-tdt-0.6b-v3-int8", "parakeet-ultra-0.6b-int8"},
        {"qwen3-asr-0.6b-int8", "apple-speech-analyzer"},
        {"whisper-small", "apple-speech-analyzer"},
        {"sensevoice-small-int8", "sensevoice-small-int8"},
        {"", ""},
    };
    for (const auto& [stored, expected] : cases) {
        testing::SettingsHarness harness({{"selectedModelID", stored}});
        AppSettingsEnvironment environment = harness.catalogues.environment();
        useSpeechModelCatalogue(environment);
        AppSettings settings(harness.store.standard(),
                             AppSettingsPlatform{harness.store, harness.paths, harness.mainQueue},
                             std::move(environment));
        EXPECT_EQ(settings.selectedModelID.get(), expected) << stored;
        EXPECT_EQ(harness.stored("selectedModelID"), platform::PlistValue(expected)) << stored;
        EXPECT_EQ(harness.writes().empty(), stored == expected) << stored;
    }
}

}  // namespace
}  // namespace korvane
