// The Music page's lyrics area in its QML: a status the area shows beside the reload button stands
// clear of it, whole, as wide as the Music page gives the area; the synced lines fade out towards
// the area's top and bottom.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRectF>
#include <QTest>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/music/island_lyrics_model.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// The shown item of QML type `type` under `root` whose `property` reads `value`, or null.
QQuickItem* shownWith(QQuickItem* root, const char* type, const char* property,
                      const QString& value) {
    return testing::shownItem(
        root, type, [&](QQuickItem* item) { return item->property(property).toString() == value; });
}

QRectF inScene(QQuickItem* item, double width) {
    return {item->mapToScene({0, 0}), QSizeF(width, item->height())};
}

// The lyrics area of the Music page on a 560-point page, 230 points wide, over a song whose
// lyrics may be looked up.
struct ShownLyrics {
    ShownLyrics() {
        service.lyricsEnabled.set(true);
        service.track.set(NowPlayingTrack{"Blue Hour", "The Quiet Hours", "Dusk", 240.0});
    }

    // Shows the area once the service holds what the test gives it.
    std::string show() {
        lyrics.setShown(true);
        const std::string problem =
            scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandLyrics.qml", {230, 150},
                           {{"lyrics", QVariant::fromValue(&lyrics)}});
        if (!problem.empty())
            return problem;
        scene.root->setSize({230, 150});
        scene.window.show();
        return {};
    }

    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    IslandLyricsModel lyrics{&service, &timers};
    testing::QmlScene scene;
};

TEST(IslandLyricsViewsTest, AStatusWrapsClearOfTheReloadButton) {
    ShownLyrics shown;
    ASSERT_EQ(shown.show(), "");
    auto& service = shown.service;
    auto& scene = shown.scene;
    const struct {
        LyricsStatus::Kind kind;
        const char* text;
    } cases[] = {
        {LyricsStatus::Kind::unavailable, "No synced lyrics for this song"},
        {LyricsStatus::Kind::loading, "Looking up lyrics…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service.lyrics.set(LyricsStatus::of(c.kind));
        QQuickItem* status = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                status =
                    shownWith(scene.root.get(), "QQuickText", "text", QString::fromUtf8(c.text));
                return status != nullptr;
            },
            60000));
        QQuickItem* reload = shownWith(scene.root.get(), "IslandRoundButton", "help",
                                       QStringLiteral("Reload Lyrics"));
        ASSERT_NE(reload, nullptr);
        ASSERT_TRUE(reload->isVisible());
        const double drawn = status->property("contentWidth").toDouble();
        EXPECT_FALSE(inScene(status, drawn).intersects(inScene(reload, reload->width())))
            << "the text runs under the button";
        EXPECT_LE(drawn, status->width()) << "the text is cut";
        EXPECT_FALSE(status->property("truncated").toBool());
    }
}

// In an area 150 high the lit line stands in the band from 30 to 60, whole; the one before it,
// centred 15 below the top, is drawn at 15 / 24 of the top band's fade, and the third line below,
// centred at 135, at 15 / 27 of the bottom's.
TEST(IslandLyricsViewsTest, TheLinesFadeOutTowardsTheAreasEnds) {
    ShownLyrics shown;
    shown.service.lyrics.set(LyricsStatus::synced(
        {{10.0, "One"}, {20.0, "Two"}, {30.0, "Three"}, {40.0, "Four"}, {50.0, "Five"}}));
    shown.service.clock.set({25.0, shown.timers.now(), false});
    ASSERT_EQ(shown.show(), "");
    auto& scene = shown.scene;
    ASSERT_EQ(shown.lyrics.current(), 1);
    const auto rowOf = [&](const char* line) {
        QQuickItem* text =
            shownWith(scene.root.get(), "QQuickText", "text", QString::fromUtf8(line));
        return text ? text->parentItem() : nullptr;
    };
    const struct {
        const char* line;
        double opacity;
    } rows[] = {{"One", 15.0 / 24}, {"Two", 1}, {"Three", 1}, {"Four", 1}, {"Five", 15.0 / 27}};
    // The column lays its rows out before the next frame.
    if (QQuickItem* first = rowOf("One"))
        first->parentItem()->ensurePolished();
    for (const auto& row : rows) {
        QQuickItem* item = rowOf(row.line);
        ASSERT_NE(item, nullptr) << row.line;
        EXPECT_NEAR(item->opacity(), row.opacity, 1e-6) << row.line;
    }
}

}  // namespace
}  // namespace korvane
