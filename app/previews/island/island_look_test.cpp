// The island's pages as a user sees them, each loaded as the program draws it over the sims:
// texts that fit their place, or that end in an ellipsis, a fade or a smaller size where they
// cannot: the Quick Controls page's chooser entries and tile feet, Home's widgets and the Colours
// page's codes. The views' QML modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QColor>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/testing/registered_view_test.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"

namespace korvane::app {
namespace {

using korvane::testing::shownItems;
using korvane::testing::isOfType;

class IslandLookTest : public RegisteredViewTest {
protected:
    static QQuickItem* content(const LoadedView& view) { return view.window().contentItem(); }

    static QRectF sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The shown text under `root` that reads `text`; null when there is none.
    // A shown text of any kind (a Text, or a view's own text made from one) that says `text`.
    static QQuickItem* shownText(QQuickItem* root, const QString& text) {
        const auto found = shownItems(
            root, "QQuickText", [&](QQuickItem* item) { return item->property("text") == text; });
        return found.empty() ? nullptr : found.front();
    }
};

// A language chooser's entries hold a name over its native name ("Japanese" over "日本語") inside
// their 28 points: the system font's line boxes stacked the two 31 points high, the native names
// on and over the entries' lower edge.
TEST_F(IslandLookTest, ChooserEntriesHoldTheirNameOverItsNativeName) {
    for (const char* name :
         {"IslandQuickControlsPage-targets", "IslandQuickControlsPage-spoken-languages",
          "IslandQuickControlsPage-speech-models"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        ASSERT_NE(view, nullptr);
        QQuickItem* list = korvane::testing::shownItem(content(*view), "IslandQuickListView");
        ASSERT_NE(list, nullptr);
        QQuickItem* grid = korvane::testing::shownItem(list, "QQuickGrid");
        ASSERT_NE(grid, nullptr);
        int twoLines = 0;
        for (QQuickItem* entry : grid->childItems()) {
            if (!entry->isVisible())
                continue;
            for (QQuickItem* lines : shownItems(entry, "QQuickColumn")) {
                if (shownItems(lines, "QQuickText").size() < 2)
                    continue;
                ++twoLines;
                const std::string title = shownItems(lines, "QQuickText")
                                              .front()
                                              ->property("text")
                                              .toString()
                                              .toStdString();
                const QRectF shown = sceneRect(lines);
                const QRectF cell = sceneRect(entry);
                EXPECT_GE(shown.top(), cell.top()) << title;
                EXPECT_LE(shown.bottom(), cell.bottom()) << title;
            }
        }
        EXPECT_GT(twoLines, 3) << "no entry shows two lines";
    }
}

// A tile's chip and key cap stay inside the tile, 6 points in from its sides: with the languages
// of a new install, Translate Dictation's "Auto → EN" and "Right Ctrl×2" started under the
// Dictate tile and ended inside Cleanup's. A key cap given less room than it needs ends its caps
// in an ellipsis.
TEST_F(IslandLookTest, ATilesChipAndKeyCapStayInsideTheTile) {
    for (const char* name : {"IslandQuickControlsPage-defaults", "IslandQuickControlsPage-ready"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        ASSERT_NE(view, nullptr);
        const auto tiles = shownItems(content(*view), "IslandQuickTile");
        ASSERT_EQ(tiles.size(), 6u);
        for (QQuickItem* tile : tiles) {
            const QRectF inside = sceneRect(tile).adjusted(6, 0, -6, 0);
            for (const char* part : {"IslandQuickChip", "IslandQuickKeycap"}) {
                for (QQuickItem* shown : shownItems(tile, part)) {
                    const QRectF drawn = sceneRect(shown);
                    EXPECT_GE(drawn.left(), inside.left() - 0.5)
                        << part << " of tile at " << sceneRect(tile).left();
                    EXPECT_LE(drawn.right(), inside.right() + 0.5)
                        << part << " of tile at " << sceneRect(tile).left();
                }
            }
            for (QQuickItem* cap : shownItems(tile, "IslandQuickKeycap"))
                for (QQuickItem* caps : shownItems(cap, "QQuickText"))
                    if (caps->property("truncated").toBool())
                        EXPECT_NE(caps->property("elide").toInt(), Qt::ElideNone);
        }
    }
}

// A caption with more lines than its widget gives it shrinks before it is cut, and the System
// Monitor's application names take the room its meters leave: "Recent Screenshots Are…" and
// "System P…" stood cut with room to spare.
TEST_F(IslandLookTest, HomeWidgetsTextsFitTheRoomTheirTilesHave) {
    const struct {
        const char* view;
        const char* text;
    } cases[] = {
        {"IslandHomeToolWidgets-resting", "Recent Screenshots Are Off"},
        {"IslandHomeToolWidgets-medium", "System Processes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        ASSERT_NE(view, nullptr);
        QQuickItem* text = shownText(content(*view), QString::fromUtf8(c.text));
        ASSERT_NE(text, nullptr) << c.text << " is not shown";
        EXPECT_FALSE(text->property("truncated").toBool()) << c.text << " is cut";
    }
}

// A song title too long for its Home tile scrolls with its ends fading into the tile: with no
// colour to fade into, "The Quiet H" stood cut mid-letter at the tile's button.
TEST_F(IslandLookTest, AHomeTilesScrollingTitleFadesIntoTheTile) {
    auto view = load("IslandHomePage-everything");
    ASSERT_NE(view, nullptr);
    const auto scrolling = shownItems(content(*view), "IslandMarqueeText", [](QQuickItem* text) {
        return text->property("scrolling").toBool();
    });
    ASSERT_FALSE(scrolling.empty()) << "no title scrolls";
    for (QQuickItem* text : scrolling)
        EXPECT_EQ(text->property("fadeColor").value<QColor>().alpha(), 255)
            << text->property("text").toString().toStdString() << " does not fade";
}

// A clip card's text ends in an ellipsis on the last line its body holds: the regular card's sixth
// line stood cut through at the body's foot.
TEST_F(IslandLookTest, AClipCardsTextEndsOnAWholeLine) {
    auto view = load("IslandClipboardPage-regular");
    ASSERT_NE(view, nullptr);
    const auto texts = shownItems(content(*view), "QQuickText", [](QQuickItem* text) {
        return isOfType(text->parentItem(), "QQuickLoader") &&
               isOfType(text->parentItem()->parentItem(), "IslandClipBody");
    });
    ASSERT_FALSE(texts.empty()) << "no clip's text is shown";
    for (QQuickItem* text : texts) {
        const QRectF body = sceneRect(text->parentItem()->parentItem());
        const QRectF shown = sceneRect(text);
        EXPECT_LE(shown.top() + text->property("contentHeight").toReal(), body.bottom() + 0.5)
            << text->property("text").toString().toStdString();
    }
}

// A small Home tile's texts stand clear of its icon row however many lines they take: the Screen
// Recording tile's "0:00" and the Screenshot tile's gallery stood against the tile's button.
TEST_F(IslandLookTest, ASmallTilesTextsStandClearOfItsButton) {
    auto view = load("IslandHomeToolWidgets-resting");
    ASSERT_NE(view, nullptr);
    const auto tiles = shownItems(content(*view), "IslandWidgetSmallLayout");
    ASSERT_GE(tiles.size(), 2u) << "the Screenshot and Screen Recording tiles are not shown";
    for (QQuickItem* tile : tiles) {
        // The layout's column: the icon row, the room under it, the texts.
        const QList<QQuickItem*> parts = tile->childItems().front()->childItems();
        ASSERT_EQ(parts.size(), 3);
        const QList<QQuickItem*> texts = parts[2]->childItems();
        double top = sceneRect(parts[2]).bottom();
        for (QQuickItem* part : texts)
            if (part->isVisible() && part->height() > 0)
                top = std::min(top, sceneRect(part).top());
        const QObject* face = tile->property("face").value<QObject*>();
        EXPECT_GE(top - sceneRect(parts[0]).bottom(), 4 - 0.5)
            << (face ? face->property("title").toString().toStdString() : "");
    }
}

// The meeting notes' follow-up chips scroll under a fade at the bar's right edge: the fade stood
// at the end of the chips, past the edge, and "Shorter" stood cut there.
TEST_F(IslandLookTest, TheFollowUpChipsFadeAtTheBarsEdge) {
    auto view = load("IslandMeetingNotesTab-threads");
    ASSERT_NE(view, nullptr);
    const auto rows = shownItems(content(*view), "QQuickFlickable", [](QQuickItem* flick) {
        return flick->property("contentWidth").toReal() > flick->width();
    });
    ASSERT_EQ(rows.size(), 1u) << "the chips do not overflow their row";
    const QRectF row = sceneRect(rows.front());
    const auto fades = shownItems(content(*view), "QQuickRectangle", [&row](QQuickItem* item) {
        const QRectF shown = sceneRect(item);
        return item->property("gradient").value<QJSValue>().isQObject() &&
               std::abs(shown.top() - row.top()) < 0.5 && shown.height() == row.height();
    });
    ASSERT_EQ(fades.size(), 1u) << "the chips have no fade";
    EXPECT_NEAR(sceneRect(fades.front()).right(), row.right(), 0.5);
}

// A colour's code that is a little wider than its row shrinks to be read whole: the SwiftUI code
// of the colour in hand ended in "blue: …", its value cut off.
TEST_F(IslandLookTest, AColoursCodeShrinksToBeReadWhole) {
    auto view = load("IslandColorsPage-history");
    ASSERT_NE(view, nullptr);
    const auto codes = shownItems(content(*view), "QQuickText", [](QQuickItem* text) {
        return text->property("text").toString().startsWith(QLatin1String("Color(red:"));
    });
    ASSERT_EQ(codes.size(), 1u) << "the SwiftUI code is not shown";
    EXPECT_FALSE(codes.front()->property("truncated").toBool())
        << codes.front()->property("text").toString().toStdString() << " is cut";
}

// The Reminders tab on its page is drawn as the program shows it: the Reminders window laid over
// the page area, whose two cards alone stood empty under the tab.
TEST_F(IslandLookTest, TheRemindersTabOnItsPageShowsThePage) {
    auto view = load("IslandRemindersTab-onPage");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(shownItems(content(*view), "IslandRemindersPlaceholder").empty())
        << "the island's page area";
    EXPECT_FALSE(shownItems(content(*view), "IslandReminderRow").empty()) << "no reminder shows";
}

// The open island's pictures show their page with what it holds: the Timer page's countdown, the
// Battery page under the meeting's prompt and under the assistant's menu. They had shown an empty
// Timer page and the outlines the Reminders and Meetings windows lie over.
TEST_F(IslandLookTest, TheOpenIslandsPicturesShowTheirPages) {
    const struct {
        const char* view;
        const char* page;
    } cases[] = {
        {"IslandView-top-expanded", "IslandTimerPage"},
        {"IslandView-bottom-expanded", "IslandTimerPage"},
        {"IslandView-top-expanded-meeting", "IslandBatteryPage"},
        {"IslandAssistantButton-menu", "IslandBatteryPage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(shownItems(content(*view), c.page).empty()) << "the page does not show";
        for (const char* outline :
             {"IslandRemindersPlaceholder", "IslandMeetingsPlaceholder", "IslandPagePlaceholder"})
            EXPECT_TRUE(shownItems(content(*view), outline).empty()) << outline;
    }
    // The timer's page holds the running countdown the toast speaks of.
    auto timer = load("IslandView-top-expanded");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(shownItems(content(*timer), "QQuickText",
                            [](QQuickItem* text) {
                                return text->property("text").toString() == QStringLiteral("2:05");
                            })
                     .empty())
        << "the countdown does not show";
}

// A row opened on its quick times in a narrow page shows whole under its section's header, the
// header below the field: "Overdue 1" stood cut under the field.
TEST_F(IslandLookTest, AnOpenRowsSectionHeaderStaysInView) {
    auto view = load("IslandRemindersPage-quickTimes-narrow");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(korvane::testing::waitUntilStill(view->window())) << "the list keeps moving";
    QQuickItem* agenda = korvane::testing::shownItem(content(*view), "QQuickListView");
    ASSERT_NE(agenda, nullptr);
    QQuickItem* header = shownText(agenda, QStringLiteral("Overdue"));
    ASSERT_NE(header, nullptr);
    EXPECT_GE(sceneRect(header).top(), sceneRect(agenda).top()) << "the header is cut";
    QQuickItem* row = korvane::testing::shownItem(agenda, "IslandReminderRow");
    ASSERT_NE(row, nullptr);
    EXPECT_LE(sceneRect(row).bottom(), sceneRect(agenda).bottom() + 0.5) << "the row is cut";
}

// The strip and the ring of running downloads show while downloads run, the only time the island
// shows them: at rest they drew "0 bytes" beside a turning ring.
TEST_F(IslandLookTest, TheDownloadStripShowsOnlyWhileDownloadsRun) {
    const struct {
        const char* view;
        bool running;
    } cases[] = {
        {"IslandDownloadActivity-idle", false},    {"IslandDownloadActivity-new-files", false},
        {"IslandDownloadActivity-starting", true}, {"IslandDownloadActivity-part-done", true},
        {"IslandDownloadActivity-no-total", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(!shownItems(content(*view), "IslandDownloadStrip").empty(), c.running);
        EXPECT_FALSE(shownItems(content(*view), "IslandDownloadsTabButton").empty());
    }
}

// The Home editor's pictures show every tile of the board whole: the shelf's last row stood cut
// at the picture's edge.
TEST_F(IslandLookTest, TheHomeEditorsPicturesShowEveryTileWhole) {
    for (const char* name :
         {"IslandHomePage-editor", "IslandHomePage-editor-reset", "IslandHomePage-editor-drag",
          "IslandHomePage-editor-drag-shelf", "IslandHomePage-editor-everything"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        ASSERT_NE(view, nullptr);
        const QRectF picture(QPointF(0, 0), view->window().size());
        const auto tiles = shownItems(content(*view), "IslandHomeSlidingTile");
        ASSERT_FALSE(tiles.empty());
        for (QQuickItem* tile : tiles)
            EXPECT_TRUE(picture.contains(sceneRect(tile)))
                << "a tile at " << sceneRect(tile).top() << " in a picture " << picture.height()
                << " high";
    }
}

// The picker shows its running apps whole, each tile with its icon over its name, and scrolls to
// the rows its edge cuts (its section titles are 20 high); no name is cut across.
TEST_F(IslandLookTest, ThePickersFirstRowsShowWholeWithTheirNames) {
    for (const char* name : {"IslandAppsPage-picker", "IslandAppsPage-picker-refused"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        ASSERT_NE(view, nullptr);
        QQuickItem* picker = korvane::testing::shownItem(content(*view), "IslandAppsPicker");
        ASSERT_NE(picker, nullptr);
        QQuickItem* list = korvane::testing::shownItem(picker, "QQuickFlickable");
        ASSERT_NE(list, nullptr);
        const QRectF shown = sceneRect(list);
        int whole = 0;
        for (const char* app : {"Mousepad", "XTerm", "UXTerm", "Vim", "LXTerminal"}) {
            const auto names = shownItems(list, "QQuickText", [&](QQuickItem* text) {
                return text->property("text").toString() == QLatin1String(app);
            });
            ASSERT_FALSE(names.empty()) << app << " has no tile";
            for (QQuickItem* text : names) {
                const QRectF tile = sceneRect(text->parentItem());
                EXPECT_LE(sceneRect(text).bottom(), tile.bottom()) << app << "'s name is cut";
                EXPECT_FALSE(text->property("truncated").toBool()) << app << "'s name is cut";
                whole += shown.contains(tile);
            }
        }
        EXPECT_GE(whole, 2) << "the running apps are not whole";
        EXPECT_GT(list->property("contentHeight").toDouble(), list->height())
            << "the rows under the list's edge cannot be scrolled to";
    }
}

}  // namespace
}  // namespace korvane::app
