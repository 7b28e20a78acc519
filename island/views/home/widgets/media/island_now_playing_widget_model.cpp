#include "island/views/home/widgets/media/island_now_playing_widget_model.h"

#include "core/localized.h"
#include "island/island_model.h"
#include "island/views/music/island_music_page_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

IslandNowPlayingWidgetModel::IslandNowPlayingWidgetModel(NowPlayingService& nowPlaying,
                                                         Scheduler& scheduler, bool reduceMotion,
                                                         IslandModel* island, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::nowPlaying, parent),
      nowPlaying_(nowPlaying),
      island_(island),
      song_(std::make_unique<IslandSongStripModel>(&nowPlaying, &scheduler, reduceMotion)),
      music_(std::make_unique<IslandMusicPageModel>(&nowPlaying, &scheduler)) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(nowPlaying_.track.subscribe(follow));
    watches_.push_back(nowPlaying_.state.subscribe(follow));
    watches_.push_back(nowPlaying_.isMusicRunning.subscribe(follow));
    redraw();
}

IslandNowPlayingWidgetModel::~IslandNowPlayingWidgetModel() = default;

bool IslandNowPlayingWidgetModel::showsSong() const {
    return nowPlaying_.track.get().has_value() && nowPlaying_.isMusicRunning.get();
}

QString IslandNowPlayingWidgetModel::songTitle() const {
    const auto& track = nowPlaying_.track.get();
    return track ? QString::fromStdString(track->title) : QString();
}

QString IslandNowPlayingWidgetModel::songArtist() const {
    const auto& track = nowPlaying_.track.get();
    return track ? QString::fromStdString(track->artist) : QString();
}

bool IslandNowPlayingWidgetModel::playing() const {
    return nowPlaying_.state.get() == PlaybackState::playing;
}

void IslandNowPlayingWidgetModel::redraw() {
    IslandWidgetFace face;
    if (showsSong()) {
        // A player over the desktop's media interface always takes its controls.
        face.buttonSymbol = playing() ? "pause.fill" : "play.fill";
        face.buttonLabel = playing() ? localized("IslandNowPlayingWidget", "Pause")
                                     : localized("IslandNowPlayingWidget", "Play");
        face.buttonOn = playing();
        face.accessibilityValue = songTitle().toStdString();
    } else {
        face.caption = localized("IslandNowPlayingWidget", "Nothing playing");
    }
    show(std::move(face));
    emit songChanged();
}

void IslandNowPlayingWidgetModel::pressButton() {
    nowPlaying_.togglePlayPause();
}

void IslandNowPlayingWidgetModel::openMixer() {
    if (!island_ || !showsSong())
        return;
    island_->show(IslandTab::music);
    island_->musicPanel.set(IslandMusicPanel::mixer);
}

void IslandNowPlayingWidgetModel::openPlaylists() {
    if (!island_ || !showsSong() || !nowPlaying_.offersPlaylists.get())
        return;
    nowPlaying_.loadPlaylists();
    island_->show(IslandTab::music);
    island_->musicPanel.set(IslandMusicPanel::playlists);
}

}  // namespace korvane

#include "moc_island_now_playing_widget_model.cpp"
