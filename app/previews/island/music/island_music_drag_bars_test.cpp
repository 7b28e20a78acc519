// The drag bars of the Music page, the music peek and the sound mixer as the program draws them:
// each the island's drag bar, grabbed by the height the music views give it (18 points for a
// volume, 10 for the song's position) around its 4-point track, in the artwork's accent, the
// position reporting only where a drag ends and the volumes every step.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "app/testing/registered_view_test.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using IslandMusicDragBarsTest = RegisteredViewTest;

TEST_F(IslandMusicDragBarsTest, EachBarHasTheHeightAndReportsOfWhatItSets) {
    const struct {
        const char* view;
        const char* label;
        double height;
        bool continuous;
    } cases[] = {
        {.view = "IslandMusicPage-playing", .label = "Position", .height = 10, .continuous = false},
        {.view = "IslandMusicPage-playing", .label = "Music Volume", .height = 18,
         .continuous = true},
        {.view = "IslandMusicPage-mixer", .label = "System", .height = 18, .continuous = true},
        {.view = "IslandMusicPage-mixer", .label = "Music", .height = 18, .continuous = true},
        {.view = "IslandPeekCard-playing", .label = "Position", .height = 10, .continuous = false},
        {.view = "IslandPeekCard-mixer", .label = "System", .height = 18, .continuous = true},
        {.view = "IslandPeekCard-bottom-mixer", .label = "Music", .height = 18,
         .continuous = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.label);
        auto view = load(c.view);
        ASSERT_NE(view, nullptr);
        QQuickItem* bar = korvane::testing::shownItem(
            view->window().contentItem(), "IslandDragBar",
            [&](QQuickItem* item) { return item->property("label").toString() == c.label; });
        ASSERT_NE(bar, nullptr) << "no drag bar";
        EXPECT_DOUBLE_EQ(bar->height(), c.height);
        EXPECT_EQ(bar->property("continuous").toBool(), c.continuous);
        EXPECT_TRUE(bar->property("interactive").toBool());
        auto* track = bar->findChild<QQuickItem*>(QStringLiteral("dragBarTrack"));
        auto* fill = bar->findChild<QQuickItem*>(QStringLiteral("dragBarFill"));
        ASSERT_TRUE(track && fill);
        EXPECT_DOUBLE_EQ(track->height(), 4);
        EXPECT_DOUBLE_EQ(track->y(), (c.height - 4) / 2);
        EXPECT_GE(fill->width(), 4);
        const QObject* music = view->viewModel()->property("music").value<QObject*>();
        ASSERT_NE(music, nullptr);
        const QColor accent = music->property("accent").value<QColor>();
        EXPECT_NE(accent, QColor(Qt::white)) << "the preview's artwork has an accent of its own";
        EXPECT_EQ(fill->property("color").value<QColor>(), accent) << "tinted the accent";
    }
}

}  // namespace
}  // namespace korvane::app
