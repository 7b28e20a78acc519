// The Music page's lyrics area in its QML: a status the area shows beside the reload button stands
// clear of it, whole, as wide as the Music page gives the area.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRectF>
#include <QTest>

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

TEST(IslandLyricsViewsTest, AStatusWrapsClearOfTheReloadButton) {
    ui::testing::testApplication();
    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    service.lyricsEnabled.set(true);
    service.track.set(NowPlayingTrack{"Blue Hour", "The Quiet Hours", "Dusk", 240.0});
    IslandLyricsModel lyrics{&service, &timers};
    lyrics.setShown(true);

    // The lyrics area of the Music page on a 560-point page: 230 points wide.
    testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandLyrics.qml", {230, 150},
                             {{"lyrics", QVariant::fromValue(&lyrics)}}),
              "");
    scene.root->setSize({230, 150});
    scene.window.show();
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

}  // namespace
}  // namespace korvane
