#include "tools/apps/app_search.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

int scoreOf(std::string_view query, std::string_view name, std::vector<std::string> aliases = {}) {
    return AppSearch::score(AppSearch::tokens(query), name, aliases);
}

std::vector<std::string> namesOf(const std::vector<InstalledApp>& apps) {
    std::vector<std::string> names;
    for (const InstalledApp& app : apps)
        names.push_back(app.name);
    return names;
}

TEST(AppSearchTest, WordsBreakAtMarksAndWhereLowerMeetsUpper) {
    struct Case {
        std::string name;
        std::vector<std::string> words;
    } cases[] = {
        {"SnapNote", {"snap", "note"}},
        {"iWidget", {"i", "widget"}},
        {"PDFViewer", {"pdfviewer"}},
        {"Video Studio-Pro", {"video", "studio", "pro"}},
        {"Mp3 Tagger2", {"mp3", "tagger2"}},
        {"Ägenda", {"agenda"}},
        {"--", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppSearch::words(c.name), c.words) << c.name;
    EXPECT_EQ(AppSearch::Name("Video Studio Pro").initials, "vsp");
}

TEST(AppSearchTest, EachWordScoresByItsBestRuleAndEveryWordMustMatch) {
    struct Case {
        std::string query;
        std::string name;
        std::vector<std::string> aliases;
        int score;
    } cases[] = {
        {"vsp", "Video Studio Pro", {}, 50},
        {"pro", "Video Studio Pro", {}, 60},
        {"video studio", "Video Studio Pro", {}, 160},
        {"vid pro", "Video Studio Pro", {}, 140},
        {"video studio pro", "Video Studio Pro", {}, 80 + 60 + 60 + 20},
        {"agenda", "Ägenda", {}, 100},
        {"ｅｄｉｔ", "Edit", {}, 100},
        {"e", "Editor", {}, 80},
        {"e", "SnapEdit", {}, 60},
        {"e", "Notes", {}, 0},
        {"ote", "Notes", {}, 30},
        {"写", "写真アプリ", {}, 80},
        {"真", "写真アプリ", {}, 30},
        {"video zzz", "Video Studio Pro", {}, 0},
        // The entry's file name counts below the name itself.
        {"mousepad", "Text Editor", {"org.xfce.mousepad"}, 45},
        {"org.xfce.mousepad", "Text Editor", {"org.xfce.mousepad"}, 75},
        {"text", "Text Editor", {"text"}, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreOf(c.query, c.name, c.aliases), c.score) << c.query << " / " << c.name;
}

TEST(AppSearchTest, RankingPutsHigherScoresThenShorterNamesThenInputOrderFirst) {
    const std::vector<InstalledApp> apps{{"/a/mail.desktop", "mail", "Mail Drop"},
                                         {"/a/maps.desktop", "maps", "Maps"},
                                         {"/a/xmas.desktop", "xmas", "Xmas"},
                                         {"/a/mars.desktop", "mars", "Mars"},
                                         {"/a/ma.desktop", "ma", "Ma"}};
    EXPECT_EQ(namesOf(AppSearch::rank(apps, "ma")),
              (std::vector<std::string>{"Ma", "Maps", "Mars", "Mail Drop", "Xmas"}));
    EXPECT_TRUE(AppSearch::rank(apps, "   ").empty());
}

TEST(AppSearchTest, SectionsAreOpenNowAndAllWithoutAQueryAndOneResultsSectionWithIt) {
    using Kind = AppPickerSection::Kind;
    const InstalledApp editor{"/a/editor.desktop", "editor", "Editor"};
    const InstalledApp term{"/a/term.desktop", "term", "Terminal"};
    const auto idle = AppSearch::sections(" \t", {editor}, {editor, term});
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_EQ(idle[0].kind, Kind::openNow);
    EXPECT_EQ(idle[1].apps.size(), 2u);
    EXPECT_EQ(AppSearch::sections("", {}, {term}).size(), 1u);
    EXPECT_TRUE(AppSearch::sections("", {}, {}).empty());

    const auto found = AppSearch::sections("e", {editor}, {editor, term});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, Kind::results);
    EXPECT_EQ(namesOf(found[0].apps), (std::vector<std::string>{"Editor"}));
    const auto none = AppSearch::sections("zz", {}, {term});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].apps.empty());
}

TEST(AppSearchTest, NamesFoldedAheadAreFoldedAgainOnceAnEntryIsRenamed) {
    const std::vector<InstalledApp> read{{"/b/notes.desktop", "notes", "Notizen"},
                                         {"/b/files.desktop", "files", "Dateien"}};
    AppSearch::prepare(read);
    EXPECT_EQ(namesOf(AppSearch::rank(read, "not")), (std::vector<std::string>{"Notizen"}));
    // The same entry file with a name in another language, as after a language change.
    const std::vector<InstalledApp> renamed{{"/b/notes.desktop", "notes", "Carnet"}};
    EXPECT_EQ(namesOf(AppSearch::rank(renamed, "car")), (std::vector<std::string>{"Carnet"}));
    EXPECT_TRUE(AppSearch::rank(renamed, "notiz").empty());
}

}  // namespace
}  // namespace korvane
