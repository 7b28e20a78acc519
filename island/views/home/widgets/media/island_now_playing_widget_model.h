#pragma once

// IslandNowPlayingWidgetModel: the Now Playing widget on Home over the now-playing service. While
// a player runs with a song, the small widget shows the song: its artwork, level bars that move
// while it plays (the song strip's, in the artwork's accent), the title and artist, and a
// play/pause button that toggles the player; the medium one its card: the artwork, the title and
// artist, the bars, the Sound Mixer button and the Music page's transport row with the button of
// the player's playlists. Those two buttons open the island's Music page with their panel open
// under its button there (Home has no room for a panel beside its card). Otherwise it shows the
// kit's face with "Nothing playing". Main thread; the service, the scheduler and the island's
// model outlive it.

#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandModel;
class IslandMusicPageModel;
class IslandSongStripModel;
class NowPlayingService;
class Scheduler;

class IslandNowPlayingWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // The song is shown (a player runs and has one); false: the kit's face.
    Q_PROPERTY(bool showsSong READ showsSong NOTIFY songChanged)
    Q_PROPERTY(QString songTitle READ songTitle NOTIFY songChanged)
    Q_PROPERTY(QString songArtist READ songArtist NOTIFY songChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY songChanged)
    // The artwork, the accent and the level bars.
    Q_MOC_INCLUDE("island/views/music/island_song_strip_model.h")
    Q_PROPERTY(korvane::IslandSongStripModel* song READ song CONSTANT)
    // The transport of the medium widget's card: the Music page's own controls.
    Q_MOC_INCLUDE("island/views/music/island_music_page_model.h")
    Q_PROPERTY(korvane::IslandMusicPageModel* music READ music CONSTANT)
    // The card's panel buttons can open the Music page (the island's model is known).
    Q_PROPERTY(bool opensPanels READ opensPanels CONSTANT)

public:
    // `island` none: the card offers no panel buttons.
    IslandNowPlayingWidgetModel(NowPlayingService& nowPlaying, Scheduler& scheduler,
                                bool reduceMotion, IslandModel* island = nullptr,
                                QObject* parent = nullptr);
    ~IslandNowPlayingWidgetModel() override;

    bool showsSong() const;
    QString songTitle() const;
    QString songArtist() const;
    bool playing() const;
    IslandSongStripModel* song() const { return song_.get(); }
    IslandMusicPageModel* music() const { return music_.get(); }
    bool opensPanels() const { return island_ != nullptr; }

    void pressButton() override;
    // The Sound Mixer and playlists buttons: the Music page, with that panel open.
    Q_INVOKABLE void openMixer();
    Q_INVOKABLE void openPlaylists();

signals:
    void songChanged();

private:
    void redraw();

    NowPlayingService& nowPlaying_;
    IslandModel* island_;
    std::unique_ptr<IslandSongStripModel> song_;
    std::unique_ptr<IslandMusicPageModel> music_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
