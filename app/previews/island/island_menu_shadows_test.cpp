// The island's menus as the program draws them over their pages: the clip menu, a download's
// menu, the wallpaper's placement menu and a pinned app's menu each cast the pop-out cards' shadow,
// black at 50 %, blurred by 12 and 6 points down, under the whole of their panel.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "app/testing/registered_view_test.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using IslandMenuShadowsTest = RegisteredViewTest;

TEST_F(IslandMenuShadowsTest, EachMenuCastsThePopoutShadowUnderItsPanel) {
    for (const char* name : {"IslandClipboardPage-menu", "IslandDownloadsPage-menu-list",
                             "IslandWallpaperPage-menu-open", "IslandAppsPage-menu"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        ASSERT_NE(view, nullptr);
        QQuickItem* panel = korvane::testing::shownItem(
            view->window().contentItem(), "QQuickRectangle",
            [](QQuickItem* item) { return item->objectName() == "menuPanel"; });
        ASSERT_NE(panel, nullptr) << "no menu open";
        QQuickItem* shadow = nullptr;
        for (QQuickItem* sibling : panel->parentItem()->childItems())
            if (korvane::testing::isOfType(sibling, "IslandPopoutShadow") && sibling->isVisible())
                shadow = sibling;
        ASSERT_NE(shadow, nullptr) << "no shadow beside the panel";
        EXPECT_LT(panel->parentItem()->childItems().indexOf(shadow),
                  panel->parentItem()->childItems().indexOf(panel))
            << "drawn under the panel";
        const double margin = shadow->property("margin").toDouble();
        EXPECT_DOUBLE_EQ(shadow->x() + margin, panel->x());
        EXPECT_DOUBLE_EQ(shadow->y() + margin, panel->y() + 6);
        EXPECT_DOUBLE_EQ(shadow->property("shapeWidth").toDouble(), panel->width());
        EXPECT_DOUBLE_EQ(shadow->property("shapeHeight").toDouble(), panel->height());
        EXPECT_DOUBLE_EQ(shadow->property("cornerRadius").toDouble(),
                         panel->property("radius").toDouble());
        EXPECT_DOUBLE_EQ(shadow->property("radius").toDouble(), 12);
        const QColor colour = shadow->property("color").value<QColor>();
        EXPECT_EQ(colour.rgb(), QColor(Qt::black).rgb());
        EXPECT_NEAR(colour.alphaF(), 0.5, 0.01);
    }
}

}  // namespace
}  // namespace korvane::app
