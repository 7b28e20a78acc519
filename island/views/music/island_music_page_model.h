#pragma once

// IslandMusicPageModel: what the island's Music page (IslandMusicPage) shows of the now-playing
// service and what its controls do: the song, the level bars of its header (the song strip's,
// dancing while the page shows), its position bar with the times played and left (looked at once
// a second while the page shows), the transport row (shuffle, previous, play/pause, next, repeat),
// the player's volume, and the two side panels: the sound mixer and, where the player lists its
// playlists, the playlist picker. Every control calls the service, which
// changes the model at once and then tells the player. Without a song, or without a running
// player, the page says that nothing plays. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/tools/island_music_panel.h"
#include "island/views/island_pop_out_place.h"
#include "island/views/music/island_lyrics_model.h"
#include "island/views/music/island_playlist_picker_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/music/island_sound_mixer_model.h"
#include "ui/pictures/picture.h"

namespace korvane {

class NowPlayingService;
class Scheduler;

class IslandMusicPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")
    Q_PROPERTY(bool playing READ hasSong NOTIFY songChanged)
    // A player runs (with or without a song); while none does, the page offers to start one.
    Q_PROPERTY(bool playerRunning READ playerRunning NOTIFY songChanged)
    // No player runs and there is one to start: the page offers to.
    Q_PROPERTY(bool canStartPlayer READ canStartPlayer NOTIFY songChanged)
    Q_PROPERTY(QString title READ title NOTIFY songChanged)
    Q_PROPERTY(QString artist READ artist NOTIFY songChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY songChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY songChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY songChanged)
    Q_PROPERTY(QString playHelp READ playHelp NOTIFY songChanged)
    // The help of the button that brings the player forward: "Show in <player>".
    Q_PROPERTY(QString revealHelp READ revealHelp NOTIFY songChanged)
    Q_PROPERTY(bool shuffle READ shuffle NOTIFY songChanged)
    Q_PROPERTY(QString repeatSymbol READ repeatSymbol NOTIFY songChanged)
    Q_PROPERTY(bool repeatOn READ repeatOn NOTIFY songChanged)
    Q_PROPERTY(double volume READ volume NOTIFY songChanged)
    Q_PROPERTY(double progress READ progress NOTIFY timeChanged)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY timeChanged)
    Q_PROPERTY(QString remaining READ remaining NOTIFY timeChanged)
    // The artwork (a null image without one) and its accent (white without one).
    Q_PROPERTY(korvane::Picture artwork READ artwork NOTIFY artworkChanged)
    Q_PROPERTY(bool hasArtwork READ hasArtwork NOTIFY artworkChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY artworkChanged)
    Q_PROPERTY(korvane::IslandLyricsModel* lyrics READ lyrics CONSTANT)
    // The header's level bars, which move only while the page shows.
    Q_PROPERTY(korvane::IslandSongStripModel* levels READ levels CONSTANT)
    Q_PROPERTY(korvane::IslandSoundMixerModel* mixer READ mixer CONSTANT)
    // The sound mixer's card is open (the island's music panel is the mixer).
    Q_PROPERTY(bool mixerOpen READ mixerOpen NOTIFY mixerOpenChanged)
    // The player lists its playlists, so the button of their panel shows; and that panel is open.
    Q_PROPERTY(bool offersPlaylists READ offersPlaylists NOTIFY songChanged)
    Q_PROPERTY(bool playlistsOpen READ playlistsOpen NOTIFY mixerOpenChanged)
    Q_PROPERTY(korvane::IslandPlaylistPickerModel* playlists READ playlists CONSTANT)

public:
    // `service` none: nothing plays. `timers` none: the times follow the service only.
    // `output` none: the mixer's System row stays dimmed. `panel` is the island's open music
    // panel, which the page and the music peek share; none: the model keeps one of its own.
    // `reduceMotion`: the level bars stand still.
    IslandMusicPageModel(NowPlayingService* service, Scheduler* timers,
                         platform::OutputVolume* output = nullptr,
                         Observable<std::optional<IslandMusicPanel>>* panel = nullptr,
                         bool reduceMotion = false, QObject* parent = nullptr);
    ~IslandMusicPageModel() override;

    // A song is there and its player runs.
    bool hasSong() const;
    bool playerRunning() const;
    bool canStartPlayer() const;
    QString title() const;
    QString artist() const;
    QString playerName() const;
    // The song has a length, so the bar can be dragged to a place in it.
    bool seekable() const;
    QString playSymbol() const;
    QString playHelp() const;
    QString revealHelp() const;
    bool shuffle() const;
    QString repeatSymbol() const;
    bool repeatOn() const;
    double volume() const;
    double progress() const { return progress_; }
    QString elapsed() const { return elapsed_; }
    // "-1:23" left of a song of known length; "" otherwise.
    QString remaining() const { return remaining_; }
    Picture artwork() const { return artwork_; }
    bool hasArtwork() const { return !artwork_.isNull(); }
    QColor accent() const { return accent_; }
    IslandLyricsModel* lyrics() const { return lyrics_.get(); }
    IslandSongStripModel* levels() const { return levels_.get(); }
    IslandSoundMixerModel* mixer() const { return mixer_.get(); }
    bool mixerOpen() const;
    bool offersPlaylists() const;
    bool playlistsOpen() const;
    IslandPlaylistPickerModel* playlists() const { return playlists_.get(); }
    // Where the mixer's card (`cardWidth` x `cardHeight`) stands in the page (`pageWidth` x
    // `pageHeight`): under its button (bounds in the page), centred on it and kept inside the
    // page, pointing at the button where it stands at its natural place.
    Q_INVOKABLE korvane::IslandPopOutPlace placeMixer(double buttonX, double buttonY,
                                                      double buttonWidth, double buttonHeight,
                                                      double pageWidth, double pageHeight,
                                                      double cardWidth, double cardHeight) const;
    // The Sound Mixer button: opens the mixer's card (in place of another panel), or closes it.
    Q_INVOKABLE void toggleMixer();
    // Where the playlists' card (`cardWidth` x `cardHeight`) stands in the page: over its button,
    // 8 above it, centred on it and kept inside the page, reaching at most 14 below the page's
    // bottom; its pointer, at the card's bottom, shows only where the card stands at its natural
    // place.
    Q_INVOKABLE korvane::IslandPopOutPlace placePlaylists(double buttonX, double buttonY,
                                                          double buttonWidth, double buttonHeight,
                                                          double pageWidth, double pageHeight,
                                                          double cardWidth,
                                                          double cardHeight) const;
    // The playlists' button: reads them afresh and opens their card (in place of another
    // panel), or closes it; nothing where the player lists none.
    Q_INVOKABLE void togglePlaylists();
    // Where the playlist picker shows its toasts: the island's toast.
    void toastThrough(std::function<void(std::string)> toast);

    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void toggleShuffle();
    Q_INVOKABLE void cycleRepeatMode();
    // Brings the player's window forward.
    Q_INVOKABLE void revealInPlayer();
    // Starts the user's music player while none runs.
    Q_INVOKABLE void startPlayer();
    // The position bar let go at `fraction` (0 to 1) of the song.
    Q_INVOKABLE void seekToFraction(double fraction);
    // The volume bar at `fraction` (0 to 1).
    Q_INVOKABLE void setVolume(double fraction);
    // The page tells when it shows and when it goes: the clock is looked at only in between.
    Q_INVOKABLE void setShown(bool shown);
    // The music peek shows the same song: while it does the times move on as well.
    Q_INVOKABLE void setPeeking(bool peeking);

signals:
    void songChanged();
    void timeChanged();
    void artworkChanged();
    void mixerOpenChanged();

private:
    void follow();
    void followArtwork();
    void tick();

    NowPlayingService* service_;
    Scheduler* timers_;
    bool shown_ = false;
    bool peeking_ = false;
    double progress_ = 0;
    QString elapsed_;
    QString remaining_;
    QImage artwork_;
    QColor accent_;
    std::unique_ptr<IslandLyricsModel> lyrics_;
    std::unique_ptr<IslandSongStripModel> levels_;
    std::unique_ptr<IslandSoundMixerModel> mixer_;
    std::unique_ptr<IslandPlaylistPickerModel> playlists_;
    Observable<std::optional<IslandMusicPanel>> ownPanel_;
    Observable<std::optional<IslandMusicPanel>>& panel_;
    std::vector<Subscription> watches_;
    Subscription ticking_;
};

}  // namespace korvane
