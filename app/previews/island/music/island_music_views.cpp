#include "app/previews/island/music/island_music_views.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "app/previews/island/downloads/preview_downloads.h"
#include "app/previews/island/picture_timer_service.h"
#include "app/previews/preview_app_icon.h"
#include "core/logger.h"
#include "island/island_model.h"
#include "island/strip/island_peek_height.h"
#include "island/tools/island_music_panel.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/music/island_music_page_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/audio/output_volume_sim.h"
#include "platform/sim/media/media_players_sim.h"
#include "tools/music/media_player_now_playing_service.h"
#include "tools/music/now_playing_artwork.h"

namespace korvane::app {
namespace {

// An album cover of the previews' own: a dusk gradient, with its accent.
std::shared_ptr<const NowPlayingArtwork> previewArtwork() {
    QImage picture(120, 120, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient dusk(0, 0, 120, 120);
    dusk.setColorAt(0, QColor(240, 120, 60));
    dusk.setColorAt(1, QColor(90, 40, 150));
    painter.fillRect(picture.rect(), dusk);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QColor average =
        picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    auto artwork = std::make_shared<NowPlayingArtwork>();
    artwork->png.assign(png.constData(), static_cast<std::size_t>(png.size()));
    artwork->width = picture.width();
    artwork->height = picture.height();
    artwork->accent = musicAccentOf(average.red(), average.green(), average.blue());
    return artwork;
}

// The lyrics a preview shows: synced lines about the song's position, or one look-up state.
LyricsStatus previewLyrics(LyricsStatus::Kind kind) {
    if (kind != LyricsStatus::Kind::synced)
        return LyricsStatus::of(kind);
    return LyricsStatus::synced({{80, "The streetlights hum a lower note"},
                                 {88, "We leave the windows open wide"},
                                 {95, "Blue hour, and the city sighs"},
                                 {103, ""},
                                 {110, "Hold the light a little longer"},
                                 {118, "Before the night comes in"}});
}

// What the song strip, the music peek and the Music page read of the island's view models: the
// song strip model and the page's model over the now-playing service, which follows one simulated
// player playing one song; for the peek, the island at the top edge (or the bottom) with its
// band's height and the island's actions, and itself as the content view model that holds the
// page's model.
class IslandMusicPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* song READ song CONSTANT)
    Q_PROPERTY(QObject* music READ music CONSTANT)
    Q_PROPERTY(QObject* content READ content CONSTANT)
    Q_PROPERTY(QObject* actions READ actions CONSTANT)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop CONSTANT)
    Q_PROPERTY(double peekStripHeight READ peekStripHeight CONSTANT)

public:
    // `playing` false: the song paused, without artwork; `withSong` false: a player that plays
    // nothing; `lyrics` what the lyrics look-up stands at (not `needsConsent`: allowed).
    // `panel`: the sound mixer's card open, or the player's playlists' (it lists three); `atTop`
    // false: the island at the bottom edge; `playerRuns` false: no player runs, and the one the
    // user chose can be started.
    IslandMusicPreview(const platform::PlatformPorts& ports, bool playing, bool withSong = true,
                       LyricsStatus::Kind lyrics = LyricsStatus::Kind::synced,
                       std::optional<IslandMusicPanel> panel = std::nullopt, bool atTop = true,
                       bool playerRuns = true)
        : lyricsAllowed_(lyrics != LyricsStatus::Kind::needsConsent),
          atTop_(atTop),
          service_(
              players_, ports.mainQueue, [] { return std::string(); },
              NowPlayingLookups{.lyricsAllowed = [this] { return lyricsAllowed_; },
                                .allowLyrics = [this] { lyricsAllowed_ = true; },
                                // The simulated player starts, as the chosen one would.
                                .startPlayer = [this] { players_.start(player_); },
                                .canStartPlayer = [] { return true; }}) {
        platform::MediaPlayer& player = player_;
        player.busName = "org.mpris.MediaPlayer2.preview";
        player.identity = "Music";
        player.desktopEntry = "org.korvane.PreviewPlayer";
        player.report.playbackStatus = playing ? "Playing" : "Paused";
        player.report.trackId = "/org/korvane/preview/1";
        player.report.title = "Blue Hour";
        player.report.artist = "The Quiet Hours";
        player.report.album = "Dusk";
        player.report.length = 240;
        player.report.position = 96;
        player.report.volume = 0.6;
        player.report.shuffle = true;
        player.report.loopStatus = "Playlist";
        if (!withSong) {
            player.report = {};
            player.report.playbackStatus = "Stopped";
        }
        player.hasPlaylists = true;
        players_.playlistsOf[player.busName] = {{"/org/korvane/preview/list/1", "Morning Run"},
                                                {"/org/korvane/preview/list/2", "Late Night Focus"},
                                                {"/org/korvane/preview/list/3", "Road Trip"}};
        if (playerRuns)
            players_.start(player);
        service_.activate();
        if (playing && withSong)
            service_.artwork.set(previewArtwork());
        service_.lyrics.set(previewLyrics(lyrics));
        song_ = std::make_unique<IslandSongStripModel>(&service_, &ports.mainQueue, false);
        output_.volumeLevel = 0.7;
        music_ = std::make_unique<IslandMusicPageModel>(&service_, &ports.mainQueue, &output_);
        // The player's icon: a music file's, as this computer's icon theme draws it.
        music_->mixer()->setPlayerIcons(
            [](const std::string&) { return previewAppIcon("audio-x-generic"); });
        if (panel == IslandMusicPanel::mixer)
            music_->toggleMixer();
        if (panel == IslandMusicPanel::playlists)
            music_->togglePlaylists();
    }

    QObject* song() const { return song_.get(); }
    QObject* music() const { return music_.get(); }
    QObject* content() { return this; }
    QObject* actions() { return &actions_; }
    bool attachedAtTop() const { return atTop_; }
    double peekStripHeight() const { return 32; }

private:
    // The user's consent to lyrics look-ups, which "Show Lyrics" gives.
    bool lyricsAllowed_;
    bool atTop_;
    IslandActionsObject actions_;
    platform::MediaPlayersSim players_;
    // The one player the preview follows.
    platform::MediaPlayer player_;
    platform::OutputVolumeSim output_;
    MediaPlayerNowPlayingService service_;
    std::unique_ptr<IslandSongStripModel> song_;
    std::unique_ptr<IslandMusicPageModel> music_;
};

// What the song strip's trailing end shows beside the playing song: the bars, a running timer's
// ring or the downloads' ring.
enum class SongStripEnd { bars, timer, downloads };

// The song strip's preview with, beside the song, a timer running 260 of its 300 seconds left or a
// download 42 % done shown at the top of the screen, as the island's view model holds them.
class IslandSongStripPreview : public IslandMusicPreview {
    Q_OBJECT
    Q_PROPERTY(QObject* timer READ timer CONSTANT)
    Q_PROPERTY(QObject* downloadActivity READ downloadActivity CONSTANT)

public:
    IslandSongStripPreview(const platform::PlatformPorts& ports, SongStripEnd end)
        : IslandMusicPreview(ports, true),
          island_(IslandMetrics{}, ports.mainQueue),
          timerService_(ports.mainQueue.clock().now()),
          timer_(island_, timerService_, islandActions_),
          downloadActivity_(downloads_) {
        if (end == SongStripEnd::timer)
            timerService_.countdown.set(Countdown{
                300, 300,
                Countdown::Running{ports.mainQueue.clock().now() + std::chrono::seconds(260)}});
        if (end == SongStripEnd::downloads) {
            downloads_.activity.set(DownloadActivity{.count = 1, .fraction = 0.42});
            downloads_.glance.isOnRidud.set(true);
        }
    }

    QObject* timer() { return &timer_; }
    QObject* downloadActivity() { return &downloadActivity_; }

private:
    IslandModel island_;
    IslandActionsObject islandActions_;
    PictureTimerService timerService_;
    IslandTimerViewModel timer_;
    PreviewDownloads downloads_;
    IslandDownloadActivityModel downloadActivity_;
};

void addIslandSongStripView(ViewRegistry& registry, const char* name, bool playing,
                            SongStripEnd end = SongStripEnd::bars) {
    auto added = registry.add(
        {std::string("IslandSongStrip-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandSongStripPreview.qml")),
         [playing, end](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             if (end != SongStripEnd::bars)
                 return std::make_unique<IslandSongStripPreview>(ports, end);
             return std::make_unique<IslandMusicPreview>(ports, playing);
         },
         QSize(226, 32)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

void addIslandMusicPageView(ViewRegistry& registry, const char* name, bool withSong,
                            LyricsStatus::Kind lyrics = LyricsStatus::Kind::synced,
                            std::optional<IslandMusicPanel> panel = std::nullopt) {
    auto added = registry.add(
        {std::string("IslandMusicPage-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMusicPagePreview.qml")),
         [withSong, lyrics,
          panel](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMusicPreview>(ports, true, withSong, lyrics, panel);
         },
         QSize(560, 190)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The Music page while no player runs: it offers to start the one the user chose.
void addIslandMusicPageWithoutPlayerView(ViewRegistry& registry) {
    auto added = registry.add(
        {"IslandMusicPage-no-player",
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMusicPagePreview.qml")),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMusicPreview>(
                 ports, false, false, LyricsStatus::Kind::synced, std::nullopt, true, false);
         },
         QSize(560, 190)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The music peek under the island's strip, 380 points wide: the card alone, or with the sound
// mixer or the playlists open (below it at the top edge, above it at the bottom), as tall as the
// island makes the peek.
void addIslandPeekCardView(ViewRegistry& registry, const char* name,
                           std::optional<IslandMusicPanel> panel, bool atTop) {
    auto added = registry.add(
        {std::string("IslandPeekCard-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandPeekCardPreview.qml")),
         [panel, atTop](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMusicPreview>(ports, true, true,
                                                         LyricsStatus::Kind::synced, panel, atTop);
         },
         QSize(380, static_cast<int>(32 + islandPeekCardHeight(IslandPeek::song, panel)))});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerIslandMusicViews(ViewRegistry& registry) {
    addIslandPeekCardView(registry, "playing", std::nullopt, true);
    addIslandPeekCardView(registry, "mixer", IslandMusicPanel::mixer, true);
    addIslandPeekCardView(registry, "bottom-mixer", IslandMusicPanel::mixer, false);
    addIslandPeekCardView(registry, "playlists", IslandMusicPanel::playlists, true);
    addIslandPeekCardView(registry, "bottom-playlists", IslandMusicPanel::playlists, false);
    addIslandSongStripView(registry, "playing", true);
    addIslandSongStripView(registry, "paused", false);
    addIslandSongStripView(registry, "timer", true, SongStripEnd::timer);
    addIslandSongStripView(registry, "downloads", true, SongStripEnd::downloads);
    addIslandMusicPageView(registry, "playing", true);
    addIslandMusicPageView(registry, "nothing", false);
    addIslandMusicPageWithoutPlayerView(registry);
    addIslandMusicPageView(registry, "lyrics-consent", true, LyricsStatus::Kind::needsConsent);
    addIslandMusicPageView(registry, "lyrics-loading", true, LyricsStatus::Kind::loading);
    addIslandMusicPageView(registry, "lyrics-instrumental", true, LyricsStatus::Kind::instrumental);
    addIslandMusicPageView(registry, "lyrics-unavailable", true, LyricsStatus::Kind::unavailable);
    addIslandMusicPageView(registry, "lyrics-failed", true, LyricsStatus::Kind::failed);
    addIslandMusicPageView(registry, "mixer", true, LyricsStatus::Kind::synced,
                           IslandMusicPanel::mixer);
    addIslandMusicPageView(registry, "playlists", true, LyricsStatus::Kind::synced,
                           IslandMusicPanel::playlists);
}

}  // namespace korvane::app

#include "island_music_views.moc"
