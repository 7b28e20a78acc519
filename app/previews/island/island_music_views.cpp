#include "app/previews/island/island_music_views.h"

#include <QObject>
#include <memory>
#include <string>

#include "core/logger.h"
#include "island/views/music/island_music_page_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/media_players_sim.h"
#include "tools/music/media_player_now_playing_service.h"

namespace korvane::app {
namespace {

// What the song strip reads of the island's view model: the song strip model over the
// now-playing service, which follows one simulated player playing one song.
class IslandMusicPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* song READ song CONSTANT)
    Q_PROPERTY(QObject* music READ music CONSTANT)

public:
    // `playing` false: the song paused; `withSong` false: a player that plays nothing.
    IslandMusicPreview(const platform::PlatformPorts& ports, bool playing, bool withSong = true)
        : service_(players_, ports.mainQueue, [] { return std::string(); }) {
        platform::MediaPlayer player;
        player.busName = "org.mpris.MediaPlayer2.preview";
        player.identity = "Music";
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
        players_.start(player);
        service_.activate();
        song_ = std::make_unique<IslandSongStripModel>(&service_, &ports.mainQueue, false);
        music_ = std::make_unique<IslandMusicPageModel>(&service_, &ports.mainQueue);
    }

    QObject* song() const { return song_.get(); }
    QObject* music() const { return music_.get(); }

private:
    platform::MediaPlayersSim players_;
    MediaPlayerNowPlayingService service_;
    std::unique_ptr<IslandSongStripModel> song_;
    std::unique_ptr<IslandMusicPageModel> music_;
};

void addIslandSongStripView(ViewRegistry& registry, const char* name, bool playing) {
    auto added = registry.add(
        {std::string("IslandSongStrip-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandSongStripPreview.qml")),
         [playing](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMusicPreview>(ports, playing);
         },
         QSize(226, 32)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

void addIslandMusicPageView(ViewRegistry& registry, const char* name, bool withSong) {
    auto added = registry.add(
        {std::string("IslandMusicPage-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMusicPagePreview.qml")),
         [withSong](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMusicPreview>(ports, true, withSong);
         },
         QSize(560, 190)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerIslandMusicViews(ViewRegistry& registry) {
    addIslandSongStripView(registry, "playing", true);
    addIslandSongStripView(registry, "paused", false);
    addIslandMusicPageView(registry, "playing", true);
    addIslandMusicPageView(registry, "nothing", false);
}

}  // namespace korvane::app

#include "island_music_views.moc"
