#include "settings/dictation/translation_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using Codes = std::vector<std::string>;

TEST(TranslationLanguage, SupportedListAndExactLookup) {
    const auto& all = TranslationLanguage::all();
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.front().code, "en");
    EXPECT_EQ(all[1].code, "es");
    EXPECT_EQ(all.back().code, "fil");
    EXPECT_EQ(TranslationLanguage::supported("fil"), "fil");
    EXPECT_FALSE(TranslationLanguage::supported("EN"));
    EXPECT_FALSE(TranslationLanguage::supported("ru"));
    EXPECT_FALSE(TranslationLanguage::supported(""));
}

TEST(TranslationLanguage, SystemDefaultCodeByLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    const Case cases[] = {
        {"de_DE", "de"},   {"ca_ES", "en"}, {"ru_RU", "en"}, {"nb_NO", "nb"},
        {"fil_PH", "fil"}, {"en_GB", "en"}, {"und", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationLanguage::defaultCode(c.locale), c.code) << c.locale;
    }
}

TEST(TranslationLanguage, NamesFromLocaleData) {
    const TranslationLanguage german{"de"};
    EXPECT_EQ(german.displayName("en"), "German");
    EXPECT_EQ(german.nativeName(), "Deutsch");
    EXPECT_EQ(german.promptName(), "German (Deutsch)");
    EXPECT_EQ(german.label("en"), "German \u2014 Deutsch");
    EXPECT_EQ(german.displayName("fr"), "Allemand");

    const TranslationLanguage english{"en"};
    EXPECT_EQ(english.promptName(), "English");
    EXPECT_EQ(english.label("en_US"), "English");

    const TranslationLanguage chinese{"zh"};
    EXPECT_EQ(chinese.promptName(), "Chinese (\u4E2D\u6587)");

    // Capitalized per word.
    EXPECT_EQ(TranslationLanguage{"nb"}.nativeName(), "Norsk Bokm\u00E5l");

    // A code without locale data falls back to the upper-cased code.
    const TranslationLanguage unknown{"qqx"};
    EXPECT_EQ(unknown.displayName("en"), "QQX");
    EXPECT_EQ(unknown.promptName(), "QQX");
}

TEST(TranslationLanguage, ToggledAndPartition) {
    EXPECT_EQ(TranslationLanguage::toggled("de", {"en", "de", "fr"}), (Codes{"en", "fr"}));
    EXPECT_EQ(TranslationLanguage::toggled("it", {"en", "de", "fr"}),
              (Codes{"en", "de", "fr", "it"}));
    EXPECT_EQ(TranslationLanguage::toggled("de", {"de", "en", "de"}), (Codes{"en"}));
    const auto [pinned, rest] = TranslationLanguage::partition({"en", "de", "fr"}, {"fr", "en"});
    EXPECT_EQ(pinned, (Codes{"en", "fr"}));
    EXPECT_EQ(rest, (Codes{"de"}));
}

TEST(TranslationLanguage, SortedByNameInTheGivenLocale) {
    EXPECT_EQ(TranslationLanguage::sortedByName({"fr", "de", "en"}, "en"),
              (Codes{"en", "fr", "de"}));
    EXPECT_EQ(TranslationLanguage::sortedByName({"fr", "de", "en"}, "de"),
              (Codes{"de", "en", "fr"}));
}

}  // namespace
}  // namespace korvane
