// The registered pictures are the program's face in its docs: they show what the program shows.
// Home's tiles each show their tool's state, the assistant's sessions are dated on the days before
// the picture's own and headed by days counted from the pictures' clock, and the folder rows name
// the user's folders, not the folder the pictures' files stand in.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <memory>

#include "app/previews/all_views.h"
#include "app/previews/assistant/assistant_preview_world.h"
#include "app/root/sim_program_platform.h"
#include "assistant/views/sidebar/assistant_session_sidebar_rows.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "platform/platform_ports.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

class PictureDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The view model the picture `name` is drawn over.
    std::unique_ptr<QObject> viewModelOf(const char* name) {
        const ViewEntry* entry = registry.find(name);
        if (!entry) {
            ADD_FAILURE() << "no view is registered as " << name;
            return nullptr;
        }
        return entry->makeViewModel(sim.ports());
    }

    SimProgramPlatform sim;
    ViewRegistry registry = allViews();
};

// In the program every widget on Home is built over its tool; a tile of a kind's symbol and title
// alone is what a picture without the tool's service draws.
TEST_F(PictureDataTest, EveryHomeTileShowsItsToolsState) {
    for (const char* name : {"IslandHomePage-full", "IslandHomePage-narrow", "IslandHomePage-live",
                             "IslandHomePage-up-next-empty"}) {
        SCOPED_TRACE(name);
        const auto made = viewModelOf(name);
        ASSERT_NE(made, nullptr);
        QObject* home = made->property("home").value<QObject*>();
        ASSERT_NE(home, nullptr);
        const QVariantList tiles = home->property("tiles").toList();
        ASSERT_FALSE(tiles.isEmpty());
        for (const QVariant& tile : tiles) {
            const QVariantMap shown = tile.toMap();
            auto* face = shown.value(QStringLiteral("face")).value<QObject*>();
            ASSERT_NE(face, nullptr)
                << shown.value(QStringLiteral("widget")).toString().toStdString();
            EXPECT_NE(face->metaObject(), &IslandWidgetFaceModel::staticMetaObject)
                << shown.value(QStringLiteral("widget")).toString().toStdString()
                << " shows its name alone";
        }
    }
}

// A saved session began in a working hour of a day before the picture's, and ended after it began:
// a list of sessions dated at the clock's first instant read "Jan 1, 1970, 12:00 AM".
TEST_F(PictureDataTest, AssistantSessionsAreDatedOnTheDaysBeforeThePictures) {
    LabelPreviewWorld world(sim.ports());
    const WallTime now = sim.ports().mainQueue.clock().now();
    const WallTime today = std::chrono::floor<std::chrono::days>(now);
    const auto& sessions = world.store().sessions.get();
    ASSERT_FALSE(sessions.empty());
    for (const AssistantSessionRecord& session : sessions) {
        SCOPED_TRACE(session.title.value_or(""));
        EXPECT_LT(session.startedAt, today);
        EXPECT_GT(session.startedAt, today - std::chrono::days(31));
        EXPECT_GT(session.endedAt, session.startedAt);
        const auto hour = std::chrono::floor<std::chrono::hours>(
            session.startedAt - std::chrono::floor<std::chrono::days>(session.startedAt));
        EXPECT_GE(hour.count(), 8);
        EXPECT_LE(hour.count(), 18);
    }
    const auto pictureHour = std::chrono::floor<std::chrono::hours>(now - today).count();
    EXPECT_GE(pictureHour, 8) << "the pictures' clock stands in the night";
    EXPECT_LE(pictureHour, 18) << "the pictures' clock stands in the night";
}

// The sessions sidebars count their day headings from the pictures' clock, as their sessions are
// dated: counted from the computer's clock, a picture's sessions of its own day and the day before
// stood under the dates of some June while other pictures were dated on the day they were drawn.
TEST_F(PictureDataTest, SessionSidebarsHeadTheirDaysFromThePicturesClock) {
    const struct {
        const char* picture;
        const char* sidebar;  // the property the sidebar is reached by; none: the picture's own
        QStringList firstDays;
    } cases[] = {
        {"AssistantSessionSidebar", nullptr, {"Today", "Yesterday"}},
        {"AssistantPanel", "sidebar", {"Yesterday"}},
        {"IslandMeetingsListColumn-history", "sidebar", {"Today"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const auto made = viewModelOf(c.picture);
        ASSERT_NE(made, nullptr);
        const QObject* sidebar =
            c.sidebar ? made->property(c.sidebar).value<QObject*>() : made.get();
        ASSERT_NE(sidebar, nullptr);
        const auto* rows = sidebar->property("rows").value<QAbstractItemModel*>();
        ASSERT_NE(rows, nullptr);
        QStringList days;
        for (int row = 0; row < rows->rowCount() && days.size() < c.firstDays.size(); ++row) {
            const QModelIndex at = rows->index(row, 0);
            if (rows->data(at, AssistantSessionSidebarRows::KindRole).toInt() ==
                static_cast<int>(AssistantSessionSidebarRows::RowKind::Day))
                days << rows->data(at, AssistantSessionSidebarRows::DayRole).toString();
        }
        EXPECT_EQ(days, c.firstDays);
    }
}

// The Reminders page's lists were filled before the picture's moment: only a picture of a change
// shows the undo bar. The bar of the set-up's last addition took the room of the open row's
// section header in the narrow page, which then stood cut under the field.
TEST_F(PictureDataTest, OnlyAPictureOfAChangeShowsTheRemindersUndoBar) {
    int pages = 0;
    for (const ViewEntry& entry : registry.entries()) {
        if (!entry.name.starts_with("IslandRemindersPage-"))
            continue;
        SCOPED_TRACE(entry.name);
        ++pages;
        const auto made = entry.makeViewModel(sim.ports());
        ASSERT_NE(made, nullptr);
        const QObject* list = made->property("list").value<QObject*>();
        if (list == nullptr)
            continue;  // the page before access: no list
        EXPECT_EQ(list->property("hasUndo").toBool(),
                  entry.name.starts_with("IslandRemindersPage-undo-"));
    }
    EXPECT_GT(pages, 0) << "no Reminders page is registered";
}

// The song a picture's island plays has a length and stands inside it, as a song does: a song
// without either drew the peek's bar at its start with 0:00 and no time left.
TEST_F(PictureDataTest, TheIslandsSongStandsPartWayThroughItsLength) {
    for (const char* name :
         {"IslandView-top-peek", "IslandView-bottom-peek", "IslandView-free-peek"}) {
        SCOPED_TRACE(name);
        const auto made = viewModelOf(name);
        ASSERT_NE(made, nullptr);
        const QObject* content = made->property("content").value<QObject*>();
        ASSERT_NE(content, nullptr);
        const QObject* music = content->property("music").value<QObject*>();
        ASSERT_NE(music, nullptr);
        EXPECT_GT(music->property("progress").toDouble(), 0);
        EXPECT_LT(music->property("progress").toDouble(), 1);
        EXPECT_NE(music->property("elapsed").toString(), QStringLiteral("0:00"));
        EXPECT_FALSE(music->property("remaining").toString().isEmpty());
    }
}

TEST_F(PictureDataTest, FolderRowsNameTheUsersFolders) {
    for (const char* name :
         {"IslandSettingsPage-screenshots", "IslandSettingsPage-screenRecording"}) {
        SCOPED_TRACE(name);
        const auto made = viewModelOf(name);
        ASSERT_NE(made, nullptr);
        QString folder;
        for (const QVariant& section : made->property("sections").toList())
            for (const QVariant& row : section.toMap().value(QStringLiteral("rows")).toList())
                if (row.toMap().value(QStringLiteral("id")).toString() == QStringLiteral("folder"))
                    folder = row.toMap().value(QStringLiteral("text")).toString();
        // The folder as the file manager names it: its own name, no path.
        EXPECT_FALSE(folder.isEmpty());
        EXPECT_FALSE(folder.contains(QLatin1Char('/'))) << folder.toStdString();
    }
}

// A weather page reads one temperature: its reading's "Now" in the hourly strip is the reading's
// own, and today in the daily strip has the reading's high and low (Reykjavík stood at 47° beside
// a "Now" of 70°).
TEST_F(PictureDataTest, AWeatherPageReadsOneTemperature) {
    for (const char* name : {"IslandWeatherPage-town", "IslandWeatherPage-alerts"}) {
        SCOPED_TRACE(name);
        const auto made = viewModelOf(name);
        ASSERT_NE(made, nullptr);
        QObject* page = made->property("weather").value<QObject*>();
        ASSERT_NE(page, nullptr);
        const QVariantMap now = page->property("now").toMap();
        const QVariantList hours = page->property("hours").toList();
        const QVariantList days = page->property("days").toList();
        ASSERT_FALSE(hours.isEmpty());
        ASSERT_FALSE(days.isEmpty());
        EXPECT_EQ(hours.front().toMap().value(QStringLiteral("value")),
                  now.value(QStringLiteral("temperature")));
        const QVariantMap today = days.front().toMap();
        const QString highLow = now.value(QStringLiteral("highLow")).toString();
        for (const char* key : {"value", "low"})
            EXPECT_TRUE(highLow.contains(today.value(QString::fromLatin1(key)).toString()))
                << highLow.toStdString() << " beside today's "
                << today.value(QString::fromLatin1(key)).toString().toStdString();
    }
}

// The pictures of a setting the settings could not hold name one limit of the settings' store:
// the Assistant pane said "64 KB" while the template editor said "33.6 MB".
TEST_F(PictureDataTest, RefusedSettingsNameOneSizeLimit) {
    const auto pane = viewModelOf("AssistantSettingsView-refused");
    const auto editor = viewModelOf("AssistantTemplateEditorRefused");
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(editor, nullptr);
    const QString paneSays = pane->property("meetingSetupError").toString();
    const QString editorSays = editor->property("saveError").toString();
    EXPECT_FALSE(paneSays.isEmpty());
    EXPECT_EQ(paneSays, editorSays);
}

}  // namespace
}  // namespace korvane::app
