// The Island pane's Home page as the program draws it over the sims: a widget row drags with a
// label of the widget's symbol and title as its picture, 8 in from every side, not a picture of
// the whole row with its menu and switch; a widget dragged over a row marks where it will land;
// and a drop moves the widgets, the rows (made anew in the new order) gliding from where they
// stood to their new places on the drop's spring of 0.2 s.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::app {
namespace {

using korvane::testing::isOfType;

class IslandSettingsWidgetRowsViewsTest : public RegisteredViewTest {
protected:
    void SetUp() override {
        RegisteredViewTest::SetUp();
        home = load("IslandSettingsPage-home");
        ASSERT_NE(home, nullptr);
    }

    // The widget rows as the page lists them: each row's place in its section's layout.
    std::vector<QQuickItem*> widgetRows() const {
        std::vector<QQuickItem*> rows;
        for (QQuickItem* row :
             korvane::testing::shownItems(home->window().contentItem(), "IslandSettingsFormRow"))
            if (row->property("row").toMap().value("kind") == "widget")
                rows.push_back(row);
        return rows;
    }
    static QString idOf(const QQuickItem* row) {
        return row->property("row").toMap().value("id").toString();
    }

    std::unique_ptr<LoadedView> home;
};

// The row's drag picture, once a press has made it: its size as drawn.
QSize pictureOf(QQmlEngine& engine, QQuickItem* widget) {
    QUrl picture;
    for (QObject* child : widget->children())
        if (isOfType(child, "QQuickDragAttached"))
            picture = child->property("imageSource").toUrl();
    if (picture.isEmpty())
        return {};
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage {}\n", QUrl());
    std::unique_ptr<QObject> image(
        component.createWithInitialProperties({{"source", picture}}));
    if (!image || !QTest::qWaitFor([&] { return image->property("status").toInt() == 1; },
                                   korvane::testing::kEventDeadlineMs))
        return {};
    return image->property("sourceSize").toSize();
}

TEST_F(IslandSettingsWidgetRowsViewsTest, ARowDragsWithALabelOfItsWidgetsSymbolAndTitle) {
    const std::vector<QQuickItem*> rows = widgetRows();
    ASSERT_FALSE(rows.empty());
    QQuickItem* widget = korvane::testing::shownItem(rows.front(), "IslandSettingsWidgetRow");
    ASSERT_NE(widget, nullptr);
    QQuickItem* label = nullptr;
    for (QQuickItem* item : widget->findChildren<QQuickItem*>())
        if (isOfType(item, "QQuickRow") && item->property("padding").toDouble() == 8)
            label = item;
    ASSERT_NE(label, nullptr) << "no label to drag";
    const QVariantMap row = rows.front()->property("row").toMap();
    const QList<QQuickItem*> parts = label->childItems();
    ASSERT_EQ(parts.size(), 2);
    korvane::testing::expectItemValues({
        {"the label shows the widget's symbol",
         [&] { return parts[0]->property("symbol"); }, row.value("symbol")},
        {"then its title", [&] { return parts[1]->property("text"); }, row.value("title")},
        {"8 in from either side",
         [&] {
             return label->width() - parts[0]->width() - parts[1]->width() -
                    label->property("spacing").toDouble();
         },
         16},
        {"and from the top and bottom",
         [&] { return label->height() - std::max(parts[0]->height(), parts[1]->height()); }, 16},
    });

    // A press readies the drag's picture: the label, not the row.
    const QPoint at =
        widget->mapToScene(QPointF(widget->width() / 2, widget->height() / 2)).toPoint();
    QTest::mousePress(&home->window(), Qt::LeftButton, {}, at);
    QSize picture;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(picture = pictureOf(engine, widget)).isEmpty(); },
                                korvane::testing::kEventDeadlineMs));
    QTest::mouseRelease(&home->window(), Qt::LeftButton, {}, at);
    // Drawn in whole pixels.
    EXPECT_LE(std::abs(picture.width() - label->width()), 1)
        << picture.width() << " wide for a label of " << label->width() << " in a row of "
        << widget->width();
    EXPECT_LE(std::abs(picture.height() - label->height()), 1);
}

TEST_F(IslandSettingsWidgetRowsViewsTest, ADropMovesTheRowsToTheirPlacesOnTheDropsSpring) {
    korvane::testing::SteppedAnimationClock clock;
    std::vector<QString> ids;
    std::vector<double> places;
    for (QQuickItem* row : widgetRows()) {
        ids.push_back(idOf(row));
        places.push_back(row->y());
    }
    ASSERT_GE(ids.size(), 3u);
    // Where the row of `id` is drawn: where the layout placed it and its glide; none while the
    // page has no such row. The rows are made anew in their new order.
    const auto drawnAt = [this](const QString& id) {
        return [this, id]() -> std::optional<double> {
            for (QQuickItem* row : widgetRows())
                if (idOf(row) == id)
                    return row->mapToItem(row->parentItem(), QPointF(0, 0)).y();
            return std::nullopt;
        };
    };
    const auto drop = [this](const QString& id, const QString& on) {
        for (QQuickItem* row : widgetRows())
            if (idOf(row) == on)
                QMetaObject::invokeMethod(row, "dropped", Q_ARG(QString, id));
    };
    const QVariant spring = korvane::testing::springMotion(0.2);
    korvane::testing::expectItemValues({
        {"the first widget dropped on the third glides down on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, drawnAt(ids[0]), [&] { drop(ids[0], ids[2]); }, spring);
         },
         spring},
        {"to where the third stood", [&] { return drawnAt(ids[0])().value_or(-1); }, places[2]},
        {"now third", [&] { return idOf(widgetRows()[2]); }, ids[0]},
        {"the second, dropped on it, leaves the third to glide up to the top on the same spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, drawnAt(ids[2]), [&] { drop(ids[1], ids[0]); }, spring);
         },
         spring},
        {"where the first stood", [&] { return drawnAt(ids[2])().value_or(-1); }, places[0]},
    });
}

// A widget dragged over another row marks the place it will take there: under a row below it,
// after which it lands, over a row above it, before which it lands, and nowhere over its own
// row. The mark had always stood over the row, where a widget dragged down does not go.
TEST_F(IslandSettingsWidgetRowsViewsTest, AWidgetDraggedOverARowMarksWhereItWillLand) {
    const std::vector<QQuickItem*> rows = widgetRows();
    ASSERT_GE(rows.size(), 3u);
    // Where the mark stands on the row `target` while the widget `dragged` is over its middle:
    // its top edge from the row's top edge, or from the row's bottom edge for a mark under the
    // row; -100 for no mark.
    const auto markWhile = [&](std::size_t dragged, std::size_t target) -> double {
        QQuickItem* widget = korvane::testing::shownItem(rows[target], "IslandSettingsWidgetRow");
        if (widget == nullptr)
            return -200;
        QMimeData data;
        data.setText(idOf(rows[dragged]));
        const QPoint at =
            widget->mapToScene(QPointF(widget->width() / 2, widget->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&home->window(), &enter);
        double top = -100;
        for (QQuickItem* item : widget->childItems())
            if (isOfType(item, "QQuickRectangle") && item->height() == 3 && item->isVisible())
                top = item->y() - widget->height() * (item->y() > 0 ? 1 : 0);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&home->window(), &leave);
        return top;
    };
    korvane::testing::expectItemValues({
        {"the first widget over the third marks 2 under the third's lower edge",
         [&] { return markWhile(0, 2); }, 2},
        {"the third over the first marks 5 over the first's upper edge",
         [&] { return markWhile(2, 0); }, -5},
        {"the second over its own row marks nothing", [&] { return markWhile(1, 1); }, -100},
    });
}

}  // namespace
}  // namespace korvane::app
