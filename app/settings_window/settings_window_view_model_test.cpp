#include "app/settings_window/settings_window_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <memory>
#include <vector>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// Two panes whose pages are plain objects named after their pane, counting how many were made.
struct SettingsWindowFixture {
    SettingsWindowFixture() {
        std::vector<SettingsWindowViewModel::Pane> panes;
        panes.push_back({SettingsPane::calendar, "Calendar", "calendar",
                         QStringLiteral("qrc:/Calendar.qml"), [this] { return page("calendar"); }});
        panes.push_back({SettingsPane::history, "History", "clock",
                         QStringLiteral("qrc:/History.qml"), [this] { return page("history"); }});
        window = std::make_unique<SettingsWindowViewModel>(std::move(panes));
    }

    std::unique_ptr<QObject> page(const char* name) {
        ++pagesMade;
        auto made = std::make_unique<QObject>();
        made->setObjectName(QString::fromUtf8(name));
        return made;
    }

    int pagesMade = 0;
    std::unique_ptr<SettingsWindowViewModel> window;
};

TEST(SettingsWindowViewModel, listsItsPanesAndOpensOnTheFirst) {
    SettingsWindowFixture fixture;
    const QList<SettingsPaneRow> panes = fixture.window->panes();
    ASSERT_EQ(panes.size(), 2);
    EXPECT_EQ(panes[0].title, "Calendar");
    EXPECT_EQ(panes[1].symbol, "clock");
    // QML reads the panes' fields by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("window"), fixture.window.get());
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("window.panes[0].title + '|' + window.panes[1].symbol"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("Calendar|clock"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();
    EXPECT_EQ(fixture.window->currentIndex(), 0);
    EXPECT_EQ(fixture.window->page()->objectName(), "calendar");
    EXPECT_EQ(fixture.window->pageSource(), "qrc:/Calendar.qml");
    EXPECT_TRUE(fixture.window->lists(SettingsPane::calendar));
    EXPECT_FALSE(fixture.window->lists(SettingsPane::general));
}

TEST(SettingsWindowViewModel, everyOpeningOfAPaneMakesAFreshPage) {
    ui::testing::testApplication();
    SettingsWindowFixture fixture;
    int changes = 0;
    QObject::connect(fixture.window.get(), &SettingsWindowViewModel::pageChanged,
                     [&changes] { ++changes; });
    QPointer<QObject> first = fixture.window->page();

    fixture.window->open(SettingsPane::calendar);
    EXPECT_EQ(fixture.pagesMade, 2);
    EXPECT_NE(fixture.window->page(), first.data());
    // The old page goes once control is back in the event loop, after the view let go of it.
    EXPECT_FALSE(first.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    fixture.window->setCurrentIndex(1);
    EXPECT_EQ(fixture.window->page()->objectName(), "history");
    EXPECT_EQ(fixture.window->pageSource(), "qrc:/History.qml");
    // Choosing the pane already shown, an index outside the list or a pane it does not list
    // keeps the page.
    fixture.window->setCurrentIndex(1);
    fixture.window->setCurrentIndex(5);
    fixture.window->open(SettingsPane::general);
    EXPECT_EQ(fixture.pagesMade, 3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(fixture.window->currentIndex(), 1);
}

// Asked for a pane it does not have yet (the island's settings links, Engine Models), the window
// keeps its page and says that pane is not there yet; choosing a pane, the one shown included,
// takes the note away.
TEST(SettingsWindowViewModel, aPaneNotThereYetIsSaidSoOverThePage) {
    ui::testing::testApplication();
    SettingsWindowFixture fixture;
    int notes = 0;
    QObject::connect(fixture.window.get(), &SettingsWindowViewModel::noticeChanged,
                     [&notes] { ++notes; });
    EXPECT_EQ(fixture.window->missingPaneNotice(), "");

    fixture.window->open(SettingsPane::island);
    EXPECT_EQ(fixture.window->missingPaneNotice(),
              "The Island settings are not in this version of Korvane yet.");
    EXPECT_EQ(fixture.window->page()->objectName(), "calendar") << "the page stays";
    EXPECT_EQ(fixture.pagesMade, 1);
    fixture.window->open(SettingsPane::engineModels);
    EXPECT_EQ(fixture.window->missingPaneNotice(),
              "The Engine Models settings are not in this version of Korvane yet. The on-device "
              "model downloads from the ask bar when you first need it.");

    fixture.window->setCurrentIndex(0);
    EXPECT_EQ(fixture.window->missingPaneNotice(), "");
    EXPECT_EQ(notes, 3);
    fixture.window->open(SettingsPane::general);
    fixture.window->open(SettingsPane::history);
    EXPECT_EQ(fixture.window->missingPaneNotice(), "");
    EXPECT_EQ(fixture.window->page()->objectName(), "history");
}

TEST(SettingsWindowViewModel, APaneOfOnePageOpensOnlyForThatPage) {
    SettingsWindowFixture fixture;
    std::vector<SettingsWindowViewModel::Pane> panes;
    panes.push_back({SettingsPane::calendar, "Calendar", "calendar",
                     QStringLiteral("qrc:/Calendar.qml"),
                     [&fixture] { return fixture.page("calendar"); }});
    panes.push_back({SettingsPane::island, "Downloads", "arrow.down.circle",
                     QStringLiteral("qrc:/Downloads.qml"),
                     [&fixture] { return fixture.page("downloads"); }, "downloads"});
    SettingsWindowViewModel window(std::move(panes));

    window.open(SettingsPane::island, std::string("clipboard"));
    EXPECT_EQ(window.page()->objectName(), "calendar");
    EXPECT_FALSE(window.missingPaneNotice().isEmpty());
    window.open(SettingsPane::island);
    EXPECT_EQ(window.page()->objectName(), "calendar");

    window.open(SettingsPane::island, std::string("downloads"));
    EXPECT_EQ(window.page()->objectName(), "downloads");
    EXPECT_TRUE(window.missingPaneNotice().isEmpty());
    window.open(SettingsPane::calendar, std::string("anything"));
    EXPECT_EQ(window.page()->objectName(), "calendar");

    // What the island asks before it offers a link there.
    EXPECT_TRUE(window.has(SettingsPane::island, std::string("downloads")));
    EXPECT_FALSE(window.has(SettingsPane::island, std::string("clipboard")));
    EXPECT_FALSE(window.has(SettingsPane::island, std::nullopt));
    EXPECT_TRUE(window.has(SettingsPane::calendar, std::nullopt));
    EXPECT_FALSE(window.has(SettingsPane::general, std::nullopt));
}

}  // namespace
}  // namespace korvane
