// The Music page as the island shows it, over a song playing with its artwork: the backdrop of the
// artwork blurred under a dark veil (a faint white without artwork) reaching beyond the page's
// sides and bottom, the artwork's badge and the shadow the two cast, the level bars of the
// header in the artwork's accent, dancing while the song plays, a long title scrolling over the
// backdrop, and the player's playlists in their card over their button, read from the shown page.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/views/music/island_level_bars.h"
#include "island/views/music/island_music_page_model.h"
#include "tools/music/now_playing_artwork.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::island_music_page_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::valueOf;

constexpr int kPageWidth = 560;
constexpr int kPageHeight = 190;

// A plain orange cover, its accent made as the artwork catalogue makes it.
std::shared_ptr<const NowPlayingArtwork> orangeCover() {
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(QColor(230, 120, 40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto artwork = std::make_shared<NowPlayingArtwork>();
    artwork->png.assign(png.constData(), static_cast<std::size_t>(png.size()));
    artwork->width = artwork->height = 60;
    artwork->accent = musicAccentOf(230, 120, 40);
    return artwork;
}

// The Music page over a song playing with its artwork, shown in its window.
struct ShownMusicPage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler scheduler;
    testing::NowPlayingServiceSim nowPlaying;
    IslandMusicPageModel music{&nowPlaying, &scheduler};
    korvane::testing::QmlScene scene;

    ShownMusicPage() {
        nowPlaying.isMusicRunning.set(true);
        nowPlaying.track.set(NowPlayingTrack{"Blue Hour", "The Quiet Hours", "Dusk", 240.0});
        nowPlaying.state.set(PlaybackState::playing);
        nowPlaying.clock.set({96, scheduler.now(), true});
        nowPlaying.artwork.set(orangeCover());
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandMusicPage", "music", &music,
                                                   {kPageWidth, kPageHeight}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
    QQuickItem* blurred() const { return any("korvane::BlurredPictureItem"); }
    // The veil over the blurred artwork: the rectangle beside it.
    QQuickItem* veil() const {
        QQuickItem* picture = blurred();
        if (!picture)
            return nullptr;
        for (QQuickItem* sibling : picture->parentItem()->childItems())
            if (korvane::testing::isOfType(sibling, "QQuickRectangle"))
                return sibling;
        return nullptr;
    }
    QQuickItem* artwork() const { return shownItem(root(), "IslandArtwork_"); }
    QQuickItem* badge() const {
        QQuickItem* frame = artwork() ? artwork()->parentItem()->parentItem() : nullptr;
        return frame ? shownItem(frame, "QQuickRectangle",
                                 [&](QQuickItem* item) { return item->parentItem() == frame; })
                     : nullptr;
    }
    QQuickItem* titles() const {
        QQuickItem* title = shownItem(root(), "IslandMarqueeText_");
        return title ? title->parentItem() : nullptr;
    }
    QQuickItem* bars() const { return shownItem(root(), "korvane::IslandLevelBars"); }

    // The first item of `type` under the page, shown or not.
    QQuickItem* any(const char* type) const {
        for (QQuickItem* item : root()->findChildren<QQuickItem*>())
            if (korvane::testing::isOfType(item, type))
                return item;
        return nullptr;
    }
};

TEST(IslandMusicPageViewsTest, ThePageStandsOnItsArtworkBlurredUnderAVeil) {
    ShownMusicPage shown;
    korvane::testing::expectItemValues({
        {"the backdrop reaches 18 beyond the page's sides and 14 below it",
         [&] {
             QQuickItem* picture = shown.blurred();
             return placeIn(picture ? picture->parentItem() : nullptr, shown.root());
         },
         QRectF(-18, 0, kPageWidth + 36, kPageHeight + 14)},
        {"the artwork fills it", [&] { return placeIn(shown.blurred(), shown.root()); },
         QRectF(-18, 0, kPageWidth + 36, kPageHeight + 14)},
        {"blurred by 40", [&] { return valueOf(shown.blurred(), "radius"); }, 40},
        {"at 55 %", [&] { return valueOf(shown.blurred(), "opacity"); }, 0.55},
        {"under black at 35 %", [&] { return valueOf(shown.veil(), "color"); },
         QColor::fromRgbF(0, 0, 0, 0.35f)},
        {"behind the page's controls",
         [&] {
             // The picture's item, in the Loader that holds the backdrop.
             QQuickItem* picture = shown.blurred();
             return picture
                        ? shown.root()->childItems().indexOf(picture->parentItem()->parentItem())
                        : -1;
         },
         0},
        {"without artwork, the picture goes",
         [&] {
             shown.nowPlaying.artwork.set(nullptr);
             return shown.blurred() != nullptr && shown.blurred()->isVisible();
         },
         false},
        {"and a faint white stands there", [&] { return valueOf(shown.veil(), "color"); },
         QColor::fromRgbF(1, 1, 1, 0.06f)},
    });
}

// A title too long for its room scrolls over the blurred artwork with nothing laid over its ends:
// they had faded into the island's black, two dark bars on the orange backdrop.
TEST(IslandMusicPageViewsTest, AScrollingTitleLaysNoColourOverTheBackdrop) {
    ShownMusicPage shown;
    shown.nowPlaying.track.set(NowPlayingTrack{
        "Blue Hour Over the Harbour Lights, Extended Version", "The Quiet Hours", "Dusk", 240.0});
    QQuickItem* title = shownItem(shown.root(), "IslandMarqueeText_");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return title->property("scrolling").toBool(); },
                                korvane::testing::kEventDeadlineMs))
        << "the title does not scroll";
    // The ends' top row, above the letters: the backdrop's orange under its veil.
    const QImage drawn = shown.scene.window.grabWindow();
    for (const double x : {0.0, title->width() - 1}) {
        const QColor end = drawn.pixelColor(title->mapToScene(QPointF(x, 0)).toPoint());
        EXPECT_GT(end.red(), 50) << "the title's end at " << x << " is drawn " << end.name().toStdString();
    }
}

TEST(IslandMusicPageViewsTest, TheArtworkWearsItsBadgeAndCastsAShadowBesideTheLevelBars) {
    ShownMusicPage shown;
    QQuickItem* artwork = shown.artwork();
    QQuickItem* shadow = shown.any("korvane::SoftShadow");
    QQuickItem* badge = shown.badge();
    QQuickItem* mixer = korvane::testing::namedItem(shown.root(), QStringLiteral("Sound Mixer"));
    auto* bars = qobject_cast<IslandLevelBars*>(shown.bars());
    korvane::testing::expectItemValues({
        {"the badge is a 12-point square", [&] { return placeIn(badge, artwork).size(); },
         QSizeF(12, 12)},
        {"3 in from the artwork's bottom right corner",
         [&] { return placeIn(badge, artwork).bottomRight(); }, QPointF(45, 45)},
        {"with corners of 3.5", [&] { return valueOf(badge, "radius"); }, 3.5},
        {"in pink",
         [&] {
             if (!badge)
                 return QVariant();
             const QPoint at = badge->mapToScene(QPointF(2, 6)).toPoint();
             const QColor drawn = shown.scene.window.grabWindow().pixelColor(at);
             return QVariant(drawn.red() > 220 && drawn.green() < 110 && drawn.blue() > 60 &&
                             drawn.blue() < 160);
         },
         true},
        {"its note 6 points",
         [&] {
             QQuickItem* note = badge ? shownItem(badge, "SymbolIcon_") : nullptr;
             return valueOf(note, "size");
         },
         6},
        {"the two cast a shadow blurred by 6", [&] { return valueOf(shadow, "radius"); }, 6},
        {"of black at 35 %", [&] { return valueOf(shadow, "color"); },
         QColor::fromRgbF(0, 0, 0, 0.35f)},
        {"the artwork's shape",
         [&] {
             return QVariantList{valueOf(shadow, "shapeWidth"), valueOf(shadow, "shapeHeight"),
                                 valueOf(shadow, "cornerRadius")};
         },
         QVariantList{48, 48, 9}},
        {"3 points down",
         [&] {
             const double margin = valueOf(shadow, "margin").toDouble();
             return placeIn(shadow, artwork).topLeft() + QPointF(margin, margin);
         },
         QPointF(0, 3)},
        {"the level bars stand 10 before the Sound Mixer button",
         [&] { return placeIn(mixer, shown.root()).left() - placeIn(bars, shown.root()).right(); },
         10},
        {"20 by 14", [&] { return placeIn(bars, shown.root()).size(); }, QSizeF(20, 14)},
        {"24 after the titles (the titles' least room of 4 between two gaps)",
         [&] {
             return placeIn(bars, shown.root()).left() -
                    placeIn(shown.titles(), shown.root()).right();
         },
         24},
        {"in the artwork's accent", [&] { return valueOf(bars, "color"); },
         valueOf(&shown.music, "accent")},
    });
    ASSERT_NE(bars, nullptr);
    // The page shows the song playing: the bars dance at their model's looks.
    const QList<double> before = bars->bars();
    shown.scheduler.advanceBy(200ms);
    EXPECT_NE(bars->bars(), before) << "the bars move while the song plays";
    shown.nowPlaying.state.set(PlaybackState::paused);
    EXPECT_EQ(bars->bars(), QList<double>(4, 3.0)) << "paused, they stand as dots";
}

// A player that lists playlists gets their button in the bottom row; it opens their card over
// it, pointing down at it, where a row starts its playlist, shows the checkmark once the player
// took it, and the card closes 0.8 s later. A player without playlists shows no button.
TEST(IslandMusicPageViewsTest, ThePlaylistsCardStandsOverItsButtonAndStartsAPlaylist) {
    ShownMusicPage shown;
    EXPECT_EQ(korvane::testing::namedItem(shown.root(), "Playlists", "IslandIconButton"), nullptr)
        << "the player lists no playlists";
    shown.nowPlaying.offersPlaylists.set(true);
    shown.nowPlaying.playlists.set(
        {MusicPlaylists::Kind::loaded, {{"/p/a", "Morning Run"}, {"/p/b", "Late Night Focus"}}});
    QQuickItem* button = korvane::testing::namedItem(shown.root(), "Playlists", "IslandIconButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(shown.scene.window, *button));
    korvane::testing::clickCentre(shown.scene.window, button);
    EXPECT_EQ(shown.nowPlaying.calls.back(), "loadPlaylists") << "read afresh as it opens";
    ASSERT_TRUE(shown.music.playlistsOpen());

    // The card fades in on the island's spring.
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (card = shownItem(shown.root(), "IslandPanelCard")) != nullptr; },
        korvane::testing::kEventDeadlineMs));
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(shown.scene.window, *card));
    const QRectF cardBox = placeIn(card, shown.root());
    const QRectF buttonBox = placeIn(button, shown.root());
    EXPECT_FALSE(card->property("pointsUp").toBool());
    EXPECT_NEAR(cardBox.bottom() - card->property("pointerHeight").toDouble(), buttonBox.top() - 8,
                0.5)
        << "its body 8 over the button, its pointer below it";
    EXPECT_NEAR(cardBox.left() + card->property("pointerX").toDouble(), buttonBox.center().x(), 0.5)
        << "its pointer aims at the button";
    EXPECT_EQ(cardBox.size(), QSizeF(260, 132 + card->property("pointerHeight").toDouble()));

    QQuickItem* evening = korvane::testing::namedItem(card, "Late Night Focus", "IslandButton");
    ASSERT_NE(evening, nullptr);
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(shown.scene.window, *evening));
    korvane::testing::clickCentre(shown.scene.window, evening);
    EXPECT_EQ(shown.nowPlaying.calls.back(), "playPlaylist /p/b");
    QQuickItem* check = shownItem(evening, "SymbolIcon", [](QQuickItem* item) {
        return item->property("symbol").toString() == "checkmark";
    });
    EXPECT_NE(check, nullptr) << "the player took it";
    shown.scheduler.advanceBy(800ms);
    EXPECT_FALSE(shown.music.playlistsOpen());
    EXPECT_FALSE(card->isEnabled()) << "a closing card takes no click while it fades out";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); },
                                korvane::testing::kEventDeadlineMs));
}

// A cover without a picture is a medium note in white at 45 % on a plate of white at 10 %; the
// sound mixer's Music row starts with its player's icon, 18 square, 7 before its label.
TEST(IslandMusicPageViewsTest, TheCoverWithoutAPictureAndTheMixersMusicRowDrawAsTheySay) {
    ShownMusicPage shown;
    shown.nowPlaying.artwork.set(nullptr);
    shown.nowPlaying.playerDesktopEntry.set("org.gnome.Rhythmbox3");
    // A picture of the player's for the row to show.
    QImage picture(36, 36, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QTemporaryDir folder;
    const QString iconFile = folder.filePath(QStringLiteral("player.png"));
    ASSERT_TRUE(picture.save(iconFile));
    shown.music.mixer()->setPlayerIcons([&](const std::string&) { return iconFile.toStdString(); });
    shown.music.toggleMixer();
    QQuickItem* artwork = shown.artwork();
    QQuickItem* plate = artwork ? shownItem(artwork, "QQuickRectangle") : nullptr;
    QQuickItem* note = plate ? shownItem(plate, "SymbolIcon_") : nullptr;
    QQuickItem* mixer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (mixer = shownItem(shown.root(), "IslandSoundMixer_")) != nullptr; },
        korvane::testing::kEventDeadlineMs))
        << "the mixer did not open";
    QQuickItem* icon = shownItem(mixer, "QQuickImage", [](QQuickItem* image) {
        return image->property("source").toUrl().isLocalFile();
    });
    QQuickItem* label = shownItem(mixer, "QQuickText", [](QQuickItem* text) {
        return text->property("text").toString() == QStringLiteral("Music");
    });
    korvane::testing::expectItemValues({
        {"the plate is white at 10 %", [&] { return valueOf(plate, "color"); },
         QColor::fromRgbF(1, 1, 1, 0.1f)},
        {"the note white at 45 %", [&] { return valueOf(note, "color"); },
         QColor::fromRgbF(1, 1, 1, 0.45f)},
        {"of medium weight", [&] { return valueOf(note, "weight"); }, int(QFont::Medium)},
        {"the Music row shows its player's icon", [&] { return valueOf(icon, "source"); },
         QUrl::fromLocalFile(iconFile)},
        {"18 square", [&] { return placeIn(icon, mixer).size(); }, QSizeF(18, 18)},
        {"7 before the label",
         [&] { return placeIn(label, mixer).left() - placeIn(icon, mixer).right(); }, 7},
    });
}

}  // namespace
}  // namespace korvane::island_music_page_views_test
