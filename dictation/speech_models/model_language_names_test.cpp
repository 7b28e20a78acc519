#include "dictation/speech_models/model_language_names.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

ASRModel withCodes(std::optional<std::vector<std::string>> codes) {
    ASRModel model = ASRModel::model("sensevoice-small-int8");
    model.languageCodes = std::move(codes);
    return model;
}

TEST(ModelLanguageNamesTest, TheChipNamesTheLanguagesByTheFirstRuleThatMatches) {
    const struct {
        ASRModel model;
        const char* label;
    } cases[] = {
        {ASRModel::model("nemotron-multilingual-0.6b-2240ms"), "100+ Languages"},
        {ASRModel::model("apple-speech-analyzer"), "System Languages"},
        {ASRModel::model("parakeet-ultra-0.6b-int8"), "25 Languages"},
        {ASRModel::model("sensevoice-small-int8"), "5 Languages"},
        {withCodes(std::nullopt), "Chinese, English, Japanese, Korean, Cantonese"},
        {withCodes(std::vector<std::string>{"pt"}), "Portuguese"},
        {withCodes(std::vector<std::string>{"zz"}), "zz"},
        {withCodes(std::vector<std::string>{}), "0 Languages"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languagesChipLabel(c.model, "en"), c.label) << c.model.id;
}

TEST(ModelLanguageNamesTest, ThePopoverListsSortedNamesOrSaysWhy) {
    const auto senseVoice =
        languagesPopoverNames(ASRModel::model("sensevoice-small-int8"), {}, "en");
    EXPECT_EQ(senseVoice,
              (std::vector<std::string>{"Cantonese", "Chinese", "English", "Japanese", "Korean"}));
    EXPECT_EQ(languagesPopoverNames(withCodes(std::vector<std::string>{}), {}, "en"),
              std::vector<std::string>{});
    EXPECT_EQ(languagesPopoverNames(ASRModel::model("nemotron-multilingual-0.6b-2240ms"), {}, "en"),
              std::nullopt);
    // The system analyser's list comes from the platform, and is absent until it answers.
    const ASRModel system = ASRModel::model("apple-speech-analyzer");
    EXPECT_EQ(languagesPopoverNames(system, std::nullopt, "en"), std::nullopt);
    const auto names = systemLocaleNames({"fr-FR", "en-US", "en-GB", "en-US"}, "en");
    EXPECT_EQ(names,
              (std::vector<std::string>{"English (United Kingdom)", "English (United States)",
                                        "English (United States)", "French (France)"}));
    EXPECT_EQ(languagesPopoverNames(system, names, "en"), names);
    EXPECT_EQ(languageDisplayName("de", "de"), "Deutsch");
    EXPECT_EQ(sortedNames({"Model 10", "model 9", "Ångström"}, "en"),
              (std::vector<std::string>{"Ångström", "model 9", "Model 10"}));
    EXPECT_NE(languagesPopoverFootnote(system), languagesPopoverFootnote(withCodes({})));
}

}  // namespace
}  // namespace korvane
