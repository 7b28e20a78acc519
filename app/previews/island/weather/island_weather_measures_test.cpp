// The Weather page's sizes and gaps as the program draws it over the sims, read from the shown
// items: the now card's condition symbol in its frame and its detail tiles' rows, the alert chip
// whose summary gives way last, and the forecast's days standing inside their card. The views' QML
// modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::island_weather_measures_test {
namespace {

using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using IslandWeatherMeasuresTest = RegisteredViewTest;

TEST_F(IslandWeatherMeasuresTest, TheNowCardsSymbolAndDetailsAndTheDaysStandInTheirCards) {
    const auto view = load("IslandWeatherPage-hourly-title");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    QQuickItem* nowCard = shownItem(root, "IslandWeatherNowCard");
    QQuickItem* forecastCard = shownItem(root, "IslandWeatherForecastCard");
    QQuickItem* condition =
        nowCard
            ? shownItem(nowCard, "SymbolIcon",
                        [](QQuickItem* icon) { return icon->property("size").toDouble() == 32; })
            : nullptr;
    QQuickItem* details = nowCard ? shownItem(nowCard, "IslandWeatherDetailsGrid") : nullptr;
    // The lowest of the days' lines: a day's low.
    double lowestLine = 0;
    for (QQuickItem* day : forecastCard ? shownItems(forecastCard, "IslandWeatherColumn")
                                        : std::vector<QQuickItem*>{})
        for (QQuickItem* line : shownItems(day, "QQuickText"))
            lowestLine = std::max(lowestLine, placeIn(line, forecastCard).bottom());
    korvane::testing::expectItemValues({
        {"the condition symbol stands in a frame 42 wide and 44 high",
         [&] {
             return condition ? QVariant(QSizeF(condition->width(), condition->height()))
                              : QVariant();
         },
         QSizeF(42, 44)},
        {"the detail tiles' rows stand 5 apart", [&] { return valueOf(details, "rowSpacing"); }, 5},
        {"the details end inside the now card",
         [&] { return placeIn(details, nowCard).bottom() <= nowCard->height(); }, true},
        {"under the reading's last line",
         [&] {
             double lowest = 0;
             for (QQuickItem* line : shownItems(nowCard, "QQuickText"))
                 if (!details->isAncestorOf(line) &&
                     placeIn(line, nowCard).top() < placeIn(details, nowCard).top())
                     lowest = std::max(lowest, placeIn(line, nowCard).bottom());
             return lowest <= placeIn(details, nowCard).top();
         },
         true},
        {"the days' lows end inside the forecast card's padding of 12",
         [&] { return lowestLine <= forecastCard->height() - 12; }, true},
    });
}

// The alert chip in a headline too narrow for all of it: the summary keeps its room, cut with an
// ellipsis only once the source and the count have given theirs; nothing runs past the chip.
TEST_F(IslandWeatherMeasuresTest, TheAlertChipsSourceAndCountGiveWayToItsSummary) {
    const auto view = load("IslandWeatherPage-alerts");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    QQuickItem* headline = shownItem(root, "IslandWeatherHeadline");
    ASSERT_NE(headline, nullptr);
    // The chip's summary (12, semibold) and source (11, medium).
    const auto chipText = [&](int pixels, int weight) {
        return shownItem(headline, "QQuickText", [&](QQuickItem* text) {
            const QFont font = text->property("font").value<QFont>();
            return font.pixelSize() == pixels && font.weight() == weight;
        });
    };
    QQuickItem* summary = chipText(12, QFont::DemiBold);
    QQuickItem* source = chipText(11, QFont::Medium);
    ASSERT_NE(summary, nullptr);
    QQuickItem* face = summary->parentItem()->parentItem();
    const auto rightOfTexts = [&] {
        double right = 0;
        for (QQuickItem* text : shownItems(face, "QQuickText"))
            right = std::max(right, placeIn(text, face).right());
        return right;
    };
    const double room = headline->width();
    korvane::testing::expectItemValues({
        {"the summary ends in an ellipsis where it is cut",
         [&] { return valueOf(summary, "elide").toInt(); }, int(Qt::ElideRight)},
        {"with room, the summary stands whole",
         [&] { return !summary->property("truncated").toBool(); }, true},
        {"narrowed, the source gives way first",
         [&] {
             // The chip's padding, symbols and gaps take 46.5: the summary and a little more.
             headline->setWidth(summary->implicitWidth() + 60);
             return !source || !source->isVisible() || source->width() < source->implicitWidth();
         },
         true},
        {"while the summary stays whole", [&] { return !summary->property("truncated").toBool(); },
         true},
        {"narrower still, the summary is cut at its end",
         [&] {
             headline->setWidth(summary->implicitWidth() / 2);
             return summary->property("truncated").toBool();
         },
         true},
        {"and nothing runs past the chip", [&] { return rightOfTexts() <= face->width(); }, true},
    });
    headline->setWidth(room);
}

TEST_F(IslandWeatherMeasuresTest, TheEmptyStateShowsItsStatesButtonsAndSpinsOnlyWhileFetching) {
    const struct {
        const char* picture;
        bool spinner;
        std::size_t buttons;
    } cases[] = {
        {"IslandWeatherPage-empty-loading", true, 0},
        // No reading is on its way: an idle store, and a ready one whose reading is too old.
        {"IslandWeatherPage-empty-idle", false, 0},
        {"IslandWeatherPage-empty-ready-stale", false, 0},
        {"IslandWeatherPage-empty-needs-location", false, 2},
        // "Choose a Town…" alone: the sims' desktop has no location privacy settings to open.
        {"IslandWeatherPage-empty-location-denied", false, 1},
        {"IslandWeatherPage-empty-failed", false, 1},
        {"IslandWeatherPage-empty-unavailable", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const auto view = load(c.picture);
        ASSERT_NE(view, nullptr);
        QQuickItem* empty = shownItem(view->window().contentItem(), "IslandWeatherEmptyState");
        ASSERT_NE(empty, nullptr);
        QQuickItem* spinner = shownItem(empty, "ProgressSpinner");
        EXPECT_EQ(spinner != nullptr, c.spinner);
        if (spinner)
            EXPECT_TRUE(valueOf(spinner, "running").toBool());
        EXPECT_EQ(shownItems(empty, "IslandWeatherPillButton").size(), c.buttons);
    }
}

}  // namespace
}  // namespace korvane::app::island_weather_measures_test
