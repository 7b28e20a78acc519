#include "app/process/app_language.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <QLocale>
#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

#include "app/process/launch_language.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using platform::DefaultsDomainSim;
using platform::DefaultsStoreSim;
using platform::PlistArray;
using platform::PlistDictionary;
using platform::PlistValue;

TEST(AppLanguageTest, CurrentIsTheStoredRowOrTheSystemDefault) {
    struct Case {
        const char* name;
        PlistDictionary stored;
        const char* endonym;
    };
    const Case cases[] = {
        {"absent", {}, "System Default"},
        {"empty", {{"appLanguageCode", ""}}, "System Default"},
        {"German", {{"appLanguageCode", "de"}}, "Deutsch"},
        {"Brazilian Portuguese", {{"appLanguageCode", "pt-BR"}}, "Português (Brasil)"},
        {"not in the table", {{"appLanguageCode", "xx"}}, "System Default"},
        {"case differs", {{"appLanguageCode", "DE"}}, "System Default"},
        {"not text", {{"appLanguageCode", 7}}, "System Default"},
    };
    for (const auto& testCase : cases) {
        DefaultsStoreSim store(testCase.stored);
        EXPECT_EQ(AppLanguage::current(store.standard()).endonym, testCase.endonym)
            << testCase.name;
    }
    EXPECT_EQ(AppLanguage::all().size(), 12u);
    EXPECT_EQ(AppLanguage::systemDefault(), (AppLanguage{"", "System Default"}));
}

TEST(AppLanguageTest, SelectStoresAppliesAndAnswersWhetherTheChoiceChanged) {
    struct Case {
        const char* name;
        PlistDictionary stored;
        const char* code;
        bool changed;
        std::vector<DefaultsDomainSim::Write> writes;
        std::vector<std::string> relaunchArguments;
    };
    const PlistArray german{PlistValue("de")};
    const Case cases[] = {
        {"same row",
         {{"appLanguageCode", "de"}, {"AppleLanguages", german}},
         "de",
         false,
         {},
         {"-AppleLanguages", "(de)"}},
        {"system default while none stored", {}, "", false, {}, {}},
        {"system default after German",
         {{"appLanguageCode", "de"}, {"AppleLanguages", german}},
         "",
         true,
         {{"appLanguageCode", PlistValue("")}, {"AppleLanguages", std::nullopt}},
         {}},
        {"Brazilian Portuguese",
         {},
         "pt-BR",
         true,
         {{"appLanguageCode", PlistValue("pt-BR")},
          {"AppleLanguages", PlistValue(PlistArray{PlistValue("pt-BR")})}},
         {"-AppleLanguages", "(pt-BR)"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        DefaultsStoreSim store(testCase.stored);
        auto& defaults = store.standard();

        EXPECT_EQ(AppLanguage::select(defaults, testCase.code), testCase.changed);
        EXPECT_EQ(defaults.writes(), testCase.writes);
        EXPECT_EQ(defaults.flushCount(), testCase.changed ? 1 : 0);
        EXPECT_EQ(AppLanguage::relaunchArguments(defaults), testCase.relaunchArguments);

        platform::WorkspaceSim workspace;
        ASSERT_TRUE(AppLanguage::relaunch(defaults, workspace).ok());
        EXPECT_EQ(workspace.launches(),
                  std::vector<std::vector<std::string>>{testCase.relaunchArguments});
    }
}

TEST(AppLanguageTest, FailedRelaunchIsReportedAndChangesNothing) {
    DefaultsStoreSim store(PlistDictionary{{"appLanguageCode", "ja"}});
    platform::WorkspaceSim workspace;
    workspace.setLaunchUnavailable(true);
    const auto relaunched = AppLanguage::relaunch(store.standard(), workspace);
    ASSERT_FALSE(relaunched.ok());
    EXPECT_EQ(relaunched.error().code, "unavailable");
    EXPECT_TRUE(store.standard().writes().empty());
}

TEST(LaunchLanguageTest, ArgumentsWinOverThePreferenceAndOnlyLanguageTagsCount) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        PlistDictionary stored;
        std::optional<std::string> language;
    };
    const PlistDictionary french{{"AppleLanguages", PlistArray{PlistValue("fr")}}};
    const Case cases[] = {
        {"nothing", {"korvane"}, {}, std::nullopt},
        {"relaunch arguments", {"korvane", "-AppleLanguages", "(pt-BR)"}, french, "pt-BR"},
        {"quoted list", {"korvane", "-AppleLanguages", "(\"zh-Hans\", en)"}, {}, "zh-Hans"},
        {"preference", {"korvane"}, french, "fr"},
        {"no parentheses", {"korvane", "-AppleLanguages", "de"}, french, "fr"},
        {"path in the list", {"korvane", "-AppleLanguages", "(../../tmp/x)"}, {}, std::nullopt},
        {"empty list", {"korvane", "-AppleLanguages", "()"}, {}, std::nullopt},
        {"option without value", {"korvane", "-AppleLanguages"}, {}, std::nullopt},
        {"preference not a tag",
         {"korvane"},
         {{"AppleLanguages", PlistArray{PlistValue("/etc/passwd")}}},
         std::nullopt},
    };
    for (const auto& testCase : cases) {
        DefaultsStoreSim store(testCase.stored);
        EXPECT_EQ(launchLanguage(testCase.arguments, store.standard()), testCase.language)
            << testCase.name;
    }
}

TEST(LaunchLanguageTest, SetsTheIcuDefaultLocale) {
    ui::testing::testApplication();
    const icu::Locale saved = icu::Locale::getDefault();
    const QLocale savedQt;
    const auto translator = useInterfaceLanguage("pt-BR");
    EXPECT_STREQ(icu::Locale::getDefault().getLanguage(), "pt");
    EXPECT_STREQ(icu::Locale::getDefault().getCountry(), "BR");
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR")) << "Qt's formats follow it too";
    // The catalogue file of "pt-BR" is korvane_pt_BR.qm.
    EXPECT_NE(translator, nullptr) << "the program ships its Brazilian Portuguese catalogue";
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved, status);
    QLocale::setDefault(savedQt);
}

}  // namespace
}  // namespace korvane::app
