#include "settings/window/settings_search.h"

#include <gtest/gtest.h>

#include <map>

#include "settings/settings_router.h"

namespace korvane {
namespace {

std::string asWritten(const std::string& key) {
    return key;
}

const SettingsPageCatalogue kCatalogue{
    .weatherAvailable = true,
    .speechModels = {{"Parakeet Ultra", "NVIDIA"}, {"SenseVoice", "Alibaba"}},
};

std::vector<SettingsSearchResult> search(std::string_view text,
                                         const SettingsLocalizer& localize = asWritten) {
    return settingsSearchResults(text, localize, kCatalogue);
}

SettingsSearchResult hinted(SettingsPane pane, std::string hint,
                            std::optional<SettingsPage> page = std::nullopt) {
    return {.pane = pane, .page = page, .hint = std::move(hint)};
}

SettingsSearchResult named(SettingsSearchResult result) {
    result.hintIsName = true;
    return result;
}

TEST(SettingsSearch, BlankTextListsEveryPaneWithoutHints) {
    for (const std::string_view text : {"", "   ", "\t \u00a0 \u2003"}) {
        const auto results = search(text);
        ASSERT_EQ(results.size(), allSettingsPanes.size()) << text;
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], (SettingsSearchResult{.pane = allSettingsPanes[i]}));
    }
    // A line break is no blank: it stays in the text, and nothing holds it.
    EXPECT_TRUE(search("\n").empty());
    EXPECT_EQ(trimmedSearchText("\t island\u3000 "), "island");
    EXPECT_EQ(trimmedSearchText(" a b\n"), "a b\n");
}

TEST(SettingsSearch, WordsFindPanesInPaneOrderWithTheFirstMatchingHint) {
    struct Case {
        const char* text;
        std::vector<SettingsSearchResult> results;
    };
    const Case cases[] = {
        {.text = "island",
         .results = {{.pane = SettingsPane::island},
                     hinted(SettingsPane::assistant, "Chat in the Island"),
                     hinted(SettingsPane::shortcut, "Open Island")}},
        // A page's title is its first term, so it stands alone; a keyword of the pane itself
        // comes before any page term.
        {.text = "recording",
         .results = {hinted(SettingsPane::general, "Screen Recording"),
                     hinted(SettingsPane::island, "Screen Recording",
                            IslandSettingsPage::screenRecording),
                     hinted(SettingsPane::dictation, "Start Recording"),
                     hinted(SettingsPane::shortcut, "Start Recording")}},
        // Only a page term matches: the hint names the page.
        {.text = "fillers",
         .results = {hinted(SettingsPane::dictation, "Fillers", DictationSettingsPage::cleanup)}},
        // The speech models' names and vendors are terms of the speech-model page, names shown
        // as they stand in every language.
        {.text = "nvidia",
         .results = {named(
             hinted(SettingsPane::dictation, "NVIDIA", DictationSettingsPage::speechModel))}},
        {.text = "LOWERCASE",
         .results = {hinted(SettingsPane::island, "Lowercase Hex",
                            IslandSettingsPage::colorPicker)}},
        // The program has no updater: no pane offers update settings.
        {.text = "check for updates", .results = {}},
        {.text = "software update", .results = {}},
        {.text = "xyzzy", .results = {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search(c.text), c.results) << c.text;
}

TEST(SettingsSearch, LocalizedTextsAreSearchedBesideTheEnglishKeys) {
    const std::map<std::string, std::string> german{
        {"Shortcut", "Tastenkürzel"}, {"Fillers", "Füllwörter"}, {"Sound", "Klang"}};
    const SettingsLocalizer localize = [&german](const std::string& key) {
        const auto found = german.find(key);
        return found == german.end() ? key : found->second;
    };
    EXPECT_EQ(search("tastenkürzel", localize),
              (std::vector<SettingsSearchResult>{{.pane = SettingsPane::shortcut}}));
    // The hint is the English key, whichever form matched.
    EXPECT_EQ(search("füllwörter", localize),
              (std::vector<SettingsSearchResult>{
                  hinted(SettingsPane::dictation, "Fillers", DictationSettingsPage::cleanup)}));
    // English still finds it.
    EXPECT_EQ(search("fillers", localize), search("fillers"));
}

TEST(SettingsSearch, ContainsFoldsCaseAndCanonicalFormsButKeepsMarks) {
    struct Case {
        const char* text;
        const char* part;
        bool holds;
    };
    const Case cases[] = {
        {"Stop on Silence", "SILENCE", true},
        {"Café", "cafe\u0301", true},  // combining acute against the precomposed é
        {"Cafe\u0301", "café", true},
        {"Café", "cafe", false},  // the accent counts
        {"Café", "caf", true},
        {"Straße", "STRASSE", true},
        {"Stop", "", false},
        {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchTextContains(c.text, c.part), c.holds) << c.text << " / " << c.part;
}

TEST(SettingsSearch, HugeAndOddTextsFindNothingAndNeverFail) {
    EXPECT_TRUE(search(std::string(10000, 'x')).empty());
    EXPECT_TRUE(search(std::string(10000, 'e')).empty());
    // Bytes that are no UTF-8 are taken as replacement characters, which nothing holds.
    EXPECT_TRUE(search("\xff\xfe").empty());
}

TEST(SettingsPanes, PagesAndRawValues) {
    EXPECT_EQ(settingsPanePages(SettingsPane::dictation, kCatalogue).size(), 7u);
    EXPECT_EQ(settingsPanePages(SettingsPane::island, kCatalogue).size(), 16u);
    const auto withoutWeather =
        settingsPanePages(SettingsPane::island, {.weatherAvailable = false});
    EXPECT_EQ(withoutWeather.size(), 15u);
    EXPECT_EQ(std::count(withoutWeather.begin(), withoutWeather.end(),
                         SettingsPage(IslandSettingsPage::weather)),
              0);
    EXPECT_TRUE(settingsPanePages(SettingsPane::shortcut, kCatalogue).empty());

    EXPECT_EQ(settingsPaneFromRawValue("engineModels"), SettingsPane::engineModels);
    for (const std::string_view text : {"EngineModels", "ridud", "", "general "})
        EXPECT_EQ(settingsPaneFromRawValue(text), std::nullopt) << text;
    EXPECT_EQ(dictationSettingsPageFromRawValue("Cleanup"), std::nullopt);
    EXPECT_EQ(dictationSettingsPageFromRawValue(""), std::nullopt);
    EXPECT_EQ(settingsPageFromRawValue(SettingsPane::island, "downloads"),
              SettingsPage(IslandSettingsPage::downloads));
    // A page belongs to one pane only.
    EXPECT_EQ(settingsPageFromRawValue(SettingsPane::island, "cleanup"), std::nullopt);
    EXPECT_EQ(settingsPageFromRawValue(SettingsPane::general, "history"), std::nullopt);
    // The dictation and island pages named alike stay apart.
    EXPECT_NE(SettingsPage(DictationSettingsPage::history).pane(),
              SettingsPage(IslandSettingsPage::home).pane());

    // Every page's terms begin with its title; the speech-model page adds two per model.
    for (const SettingsPane pane : {SettingsPane::dictation, SettingsPane::island})
        for (const SettingsPage& page : settingsPanePages(pane, kCatalogue))
            EXPECT_EQ(page.searchTerms(kCatalogue).front(), page.title()) << page.rawValue();
    EXPECT_EQ(SettingsPage(DictationSettingsPage::speechModel).searchTerms(kCatalogue).size(),
              10u + 2 * kCatalogue.speechModels.size());
    // Without the update settings, which have no place on this desktop.
    EXPECT_EQ(settingsPaneKeywords(SettingsPane::general).size(), 9u);
}

TEST(SettingsRouter, OpeningADestinationReplacesThePathAndTellsBothEveryTime) {
    SettingsRouter router;
    int paneNotices = 0;
    int pathNotices = 0;
    const Subscription onPane = router.pane.subscribe([&](SettingsPane) { ++paneNotices; });
    const Subscription onPath =
        router.path.subscribe([&](const std::vector<SettingsPage>&) { ++pathNotices; });

    router.path.set({DictationSettingsPage::recording, DictationSettingsPage::cleanup});
    router.open(SettingsDestination{SettingsPane::dictation, DictationSettingsPage::statistics});
    EXPECT_EQ(router.path.get(), std::vector<SettingsPage>{DictationSettingsPage::statistics});

    router.open(SettingsPane::dictation);
    EXPECT_EQ(router.pane.get(), SettingsPane::dictation);
    EXPECT_TRUE(router.path.get().empty());
    EXPECT_EQ(paneNotices, 2);
    EXPECT_EQ(pathNotices, 3);
}

}  // namespace
}  // namespace korvane
