#include "app/settings_window/settings_window_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <memory>
#include <utility>
#include <vector>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using enum SettingsPane;

// A window over a router with views for three panes and three pages, each a plain object named
// after its place, counting how many were made.
struct SettingsWindowFixture {
    explicit SettingsWindowFixture(SettingsLocalizer localize = [](const std::string& key) {
        return key;
    }) {
        ui::testing::testApplication();
        std::vector<SettingsWindowViewModel::Pane> panes;
        for (const SettingsPane pane : {dictation, calendar, history})
            panes.push_back({pane, QStringLiteral("qrc:/%1.qml").arg(rawValue(pane).data()),
                             [this, pane] { return view(rawValue(pane)); }});
        std::vector<SettingsWindowViewModel::Page> pages;
        for (const SettingsPage page : {SettingsPage(DictationSettingsPage::cleanup),
                                        SettingsPage(DictationSettingsPage::recording),
                                        SettingsPage(IslandSettingsPage::downloads)})
            pages.push_back({page, QStringLiteral("qrc:/%1.qml").arg(page.rawValue().data()),
                             [this, page] { return view(page.rawValue()); }});
        window =
            std::make_unique<SettingsWindowViewModel>(router, std::move(panes), std::move(pages),
                                                      SettingsPageCatalogue{}, std::move(localize));
    }

    std::unique_ptr<QObject> view(std::string_view name) {
        ++viewsMade;
        auto made = std::make_unique<QObject>();
        made->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return made;
    }

    QString shown() const { return window->page() ? window->page()->objectName() : QString(); }

    int indexOf(SettingsPane pane) const {
        const auto rows = window->rows();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].title == settingsPaneTitle(pane))
                return static_cast<int>(i);
        return -1;
    }

    SettingsRouter router;
    int viewsMade = 0;
    std::unique_ptr<SettingsWindowViewModel> window;
};

TEST(SettingsWindowViewModel, ListsTheNinePanesAndSaysWhichHaveNoViewYet) {
    SettingsWindowFixture fixture;
    const QList<SettingsSidebarRow> rows = fixture.window->rows();
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(
        rows[0],
        (SettingsSidebarRow{
            .title = "General", .symbol = "gearshape.fill", .tint = "#8e8e93", .selected = true}));
    EXPECT_EQ(rows[1].title, "Island");
    EXPECT_EQ(rows[8].title, "Shortcut");
    EXPECT_EQ(rows[8].symbol, "keyboard") << "a keyboard, not the other platform's Command key";
    EXPECT_EQ(rows[8].tint, "#5856d6");
    // QML reads the rows' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("window"), fixture.window.get());
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("window.rows[1].title + '|' + window.rows[0].selected"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("Island|true"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    // The window opens where the router stands: General, which has no view here.
    EXPECT_EQ(fixture.window->page(), nullptr);
    EXPECT_EQ(fixture.window->pageSource(), "");
    EXPECT_EQ(fixture.window->missingNotice(),
              "The General settings are not in this version of Korvane yet.");
    EXPECT_EQ(fixture.window->title(), "General");
    EXPECT_FALSE(fixture.window->canGoBack());

    fixture.window->chooseRow(fixture.indexOf(engineModels));
    EXPECT_EQ(fixture.window->missingNotice(),
              "The Engine Models settings are not in this version of Korvane yet. The on-device "
              "model downloads from the ask bar when you first need it.");
    fixture.window->chooseRow(fixture.indexOf(calendar));
    EXPECT_EQ(fixture.window->missingNotice(), "");
    EXPECT_EQ(fixture.shown(), "calendar");
    EXPECT_EQ(fixture.window->pageSource(), "qrc:/calendar.qml");
    EXPECT_EQ(fixture.router.pane.get(), calendar);
}

TEST(SettingsWindowViewModel, SearchMovesOnlyWhenTheSelectedPaneDoesNotMatch) {
    SettingsWindowFixture fixture;
    // General holds "Screen Recording": the window stays.
    fixture.window->setQuery("recording");
    EXPECT_EQ(fixture.window->rows().size(), 4);
    EXPECT_EQ(fixture.window->selection(), general);

    // Only a term of the clean-up page holds this: the dictation pane opens on that page.
    fixture.window->setQuery("filler");
    ASSERT_EQ(fixture.window->rows().size(), 1);
    EXPECT_EQ(fixture.window->rows()[0], (SettingsSidebarRow{.title = "Dictation",
                                                             .symbol = "mic.fill",
                                                             .tint = "#007aff",
                                                             .hintPage = "Cleanup",
                                                             .hint = "Fillers",
                                                             .selected = true}));
    EXPECT_EQ(fixture.window->selection(), dictation);
    EXPECT_EQ(fixture.window->path(), std::vector<SettingsPage>{DictationSettingsPage::cleanup});
    EXPECT_EQ(fixture.shown(), "cleanup");
    EXPECT_EQ(fixture.window->title(), "Cleanup");
    EXPECT_EQ(fixture.router.path.get(), fixture.window->path());

    // Typing more while the pane matches changes nothing; nothing found keeps the place too.
    fixture.window->setQuery("fillers");
    fixture.window->setQuery("fillersxyz");
    EXPECT_TRUE(fixture.window->noResults());
    EXPECT_EQ(fixture.window->selection(), dictation);
    EXPECT_EQ(fixture.shown(), "cleanup");

    // A match on a page's own title names the page once.
    fixture.window->setQuery("Downloads");
    const auto rows = fixture.window->rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].hintPage, "");
    EXPECT_EQ(rows[0].hint, "Downloads");
    EXPECT_EQ(fixture.shown(), "downloads");
    EXPECT_EQ(fixture.router.pane.get(), island);
}

TEST(SettingsWindowViewModel, ChoosingAFoundSettingPushesItsPageAndAPaneChangeDropsPages) {
    SettingsWindowFixture fixture;
    fixture.window->setQuery("silence");
    // Only the dictation pane's recording page holds "silence".
    ASSERT_EQ(fixture.window->selection(), dictation);
    fixture.window->setQuery("");
    fixture.window->chooseRow(fixture.indexOf(history));
    EXPECT_TRUE(fixture.window->path().empty());

    fixture.window->setQuery("silence");
    ASSERT_EQ(fixture.window->rows().size(), 1);
    fixture.window->chooseRow(0);
    EXPECT_EQ(fixture.window->path(), std::vector<SettingsPage>{DictationSettingsPage::recording});
    EXPECT_TRUE(fixture.window->canGoBack());

    // Back pops one page at a time and does nothing at the root.
    fixture.window->back();
    EXPECT_TRUE(fixture.window->path().empty());
    EXPECT_EQ(fixture.shown(), "dictation");
    fixture.window->back();
    EXPECT_EQ(fixture.shown(), "dictation");
    EXPECT_TRUE(fixture.router.path.get().empty());

    // Another pane never keeps a page of this one, and coming back does not restore it.
    fixture.window->setQuery("");
    fixture.router.path.set({DictationSettingsPage::recording});
    EXPECT_EQ(fixture.shown(), "recording");
    fixture.window->chooseRow(fixture.indexOf(calendar));
    EXPECT_TRUE(fixture.window->path().empty());
    EXPECT_TRUE(fixture.router.path.get().empty());
    fixture.window->chooseRow(fixture.indexOf(dictation));
    EXPECT_TRUE(fixture.window->path().empty());
}

TEST(SettingsWindowViewModel, FollowsTheRouterWhileShown) {
    SettingsWindowFixture fixture;
    fixture.window->chooseRow(fixture.indexOf(history));
    fixture.router.open(SettingsDestination{dictation, DictationSettingsPage::cleanup});
    EXPECT_EQ(fixture.window->selection(), dictation);
    EXPECT_EQ(fixture.shown(), "cleanup");

    // The same pane again drops its pages.
    fixture.router.open(dictation);
    EXPECT_EQ(fixture.shown(), "dictation");

    // During a search the destination's page wins over the page the pane matched on.
    fixture.window->setQuery("silence");
    fixture.router.open(SettingsDestination{calendar, std::nullopt});
    fixture.router.open(SettingsDestination{dictation, DictationSettingsPage::cleanup});
    EXPECT_EQ(fixture.shown(), "cleanup");
    EXPECT_EQ(fixture.window->query(), "silence");

    // A page the window has no view for says so in its place.
    fixture.router.open(SettingsDestination{dictation, DictationSettingsPage::statistics});
    EXPECT_EQ(fixture.window->page(), nullptr);
    EXPECT_EQ(fixture.window->missingNotice(),
              "The Statistics settings are not in this version of Korvane yet.");
    EXPECT_TRUE(fixture.window->canGoBack());

    // What the island asks before it offers a link there.
    EXPECT_TRUE(fixture.window->has({island, IslandSettingsPage::downloads}));
    EXPECT_FALSE(fixture.window->has({island, IslandSettingsPage::clipboard}));
    EXPECT_FALSE(fixture.window->has({island, std::nullopt}));
    EXPECT_TRUE(fixture.window->has({calendar, std::nullopt}));
}

// A destination that names a field of its page asks for it once that page shows; one that names
// none asks for nothing.
TEST(SettingsWindowViewModel, AFieldTheWindowIsOpenedToFillIsAskedForOnItsPage) {
    SettingsWindowFixture fixture;
    std::vector<std::pair<QString, QString>> asked;
    QObject::connect(fixture.window.get(), &SettingsWindowViewModel::fieldAsked,
                     [&](const QString& field) { asked.emplace_back(field, fixture.shown()); });
    fixture.router.open(SettingsDestination{island, IslandSettingsPage::downloads, "folder"});
    EXPECT_EQ(asked, (std::vector<std::pair<QString, QString>>{{"folder", "downloads"}}));
    // The window already on the page is asked again.
    fixture.router.open(SettingsDestination{island, IslandSettingsPage::downloads, "folder"});
    EXPECT_EQ(asked.size(), 2u);
    fixture.router.open(SettingsDestination{island, IslandSettingsPage::downloads});
    fixture.router.open(dictation);
    EXPECT_EQ(asked.size(), 2u);
}

TEST(SettingsWindowViewModel, ViewsAreMadeAfreshAndGoOnceTheEventLoopRuns) {
    SettingsWindowFixture fixture;
    fixture.router.open(dictation);
    QPointer<QObject> root = fixture.window->page();
    const int made = fixture.viewsMade;

    // Pushing a page keeps the root's view; popping shows it again.
    fixture.router.path.set({DictationSettingsPage::recording});
    fixture.window->back();
    EXPECT_EQ(fixture.window->page(), root.data());
    EXPECT_EQ(fixture.viewsMade, made + 1);

    fixture.router.open(calendar);
    fixture.router.open(dictation);
    EXPECT_NE(fixture.window->page(), root.data());
    // The old view goes once control is back in the event loop, after the view let go of it.
    EXPECT_FALSE(root.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(root.isNull());
}

TEST(SettingsWindowViewModel, LocalizedTitlesAndHintsAreShown) {
    SettingsWindowFixture fixture([](const std::string& key) {
        return key == "Dictation" ? std::string("Diktat")
               : key == "Fillers" ? std::string("Füllwörter")
                                  : key;
    });
    fixture.window->setQuery("füll");
    ASSERT_EQ(fixture.window->rows().size(), 1);
    EXPECT_EQ(fixture.window->rows()[0].title, "Diktat");
    EXPECT_EQ(fixture.window->rows()[0].hint, "Füllwörter");
}

}  // namespace
}  // namespace korvane
