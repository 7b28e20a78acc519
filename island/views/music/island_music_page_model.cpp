#include "island/views/music/island_music_page_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/views/music/island_lyrics_model.h"
#include "island/views/music/island_music_artwork.h"
#include "tools/music/now_playing_service.h"
#include "tools/music/playback_time_text.h"

namespace korvane {

IslandMusicPageModel::IslandMusicPageModel(NowPlayingService* service, Scheduler* timers,
                                           platform::OutputVolume* output,
                                           Observable<std::optional<IslandMusicPanel>>* panel,
                                           bool reduceMotion, QObject* parent)
    : QObject(parent),
      service_(service),
      timers_(timers),
      accent_(Qt::white),
      lyrics_(std::make_unique<IslandLyricsModel>(service, timers)),
      levels_(std::make_unique<IslandSongStripModel>(service, timers, reduceMotion)),
      mixer_(std::make_unique<IslandSoundMixerModel>(service, output, timers)),
      panel_(panel ? *panel : ownPanel_) {
    playlists_ = std::make_unique<IslandPlaylistPickerModel>(service, panel_, timers, nullptr);
    watches_.push_back(panel_.subscribe([this](const auto&) { Q_EMIT mixerOpenChanged(); }));
    if (service_) {
        watches_.push_back(service_->artwork.subscribe([this](const auto&) { followArtwork(); }));
        auto follow = [this](const auto&) { this->follow(); };
        watches_.push_back(service_->track.subscribe(follow));
        watches_.push_back(service_->state.subscribe(follow));
        watches_.push_back(service_->clock.subscribe(follow));
        watches_.push_back(service_->shuffle.subscribe(follow));
        watches_.push_back(service_->repeatMode.subscribe(follow));
        watches_.push_back(service_->volume.subscribe(follow));
        watches_.push_back(service_->isMusicRunning.subscribe(follow));
        watches_.push_back(service_->playerName.subscribe(follow));
        watches_.push_back(service_->offersPlaylists.subscribe([this](bool offered) {
            // A player that no longer lists playlists takes their panel with it.
            if (!offered && playlistsOpen())
                panel_.set(std::nullopt);
            this->follow();
        }));
    }
    followArtwork();
    tick();
}

IslandMusicPageModel::~IslandMusicPageModel() = default;

bool IslandMusicPageModel::mixerOpen() const {
    return panel_.get() == IslandMusicPanel::mixer;
}

IslandPopOutPlace IslandMusicPageModel::placeMixer(double buttonX, double buttonY,
                                                   double buttonWidth, double buttonHeight,
                                                   double pageWidth, double pageHeight,
                                                   double cardWidth, double cardHeight) const {
    return IslandPopOutPlace::of(QRectF(buttonX, buttonY, buttonWidth, buttonHeight), {0, 0},
                                 {pageWidth, pageHeight}, {cardWidth, cardHeight}, IslandEdge::top);
}

void IslandMusicPageModel::toggleMixer() {
    if (mixerOpen())
        panel_.set(std::nullopt);
    else
        panel_.set(IslandMusicPanel::mixer);
}

bool IslandMusicPageModel::offersPlaylists() const {
    return hasSong() && service_->offersPlaylists.get();
}

bool IslandMusicPageModel::playlistsOpen() const {
    return panel_.get() == IslandMusicPanel::playlists;
}

IslandPopOutPlace IslandMusicPageModel::placePlaylists(double buttonX, double buttonY,
                                                       double buttonWidth, double, double pageWidth,
                                                       double pageHeight, double cardWidth,
                                                       double cardHeight) const {
    constexpr double kGap = 8;
    constexpr double kBelowPage = 14;
    const double natural = buttonY - kGap - cardHeight;
    const double centre = buttonX + buttonWidth / 2;
    IslandPopOutPlace place;
    place.x = std::min(std::max(pageWidth - cardWidth, 0.0), std::max(centre - cardWidth / 2, 0.0));
    place.y = std::min(std::max(pageHeight + kBelowPage - cardHeight, 0.0), std::max(natural, 0.0));
    place.pointsUp = false;
    place.pointerX = centre - place.x;
    place.showsPointer = place.y == natural;
    return place;
}

void IslandMusicPageModel::togglePlaylists() {
    if (playlistsOpen()) {
        panel_.set(std::nullopt);
        return;
    }
    if (!offersPlaylists())
        return;
    service_->loadPlaylists();
    panel_.set(IslandMusicPanel::playlists);
}

void IslandMusicPageModel::toastThrough(std::function<void(std::string)> toast) {
    playlists_->toastThrough(std::move(toast));
}

void IslandMusicPageModel::followArtwork() {
    const auto artwork = service_ ? service_->artwork.get() : nullptr;
    artwork_ = islandArtworkImage(artwork);
    accent_ = islandArtworkAccent(artwork, Qt::white);
    Q_EMIT artworkChanged();
}

bool IslandMusicPageModel::hasSong() const {
    return service_ && service_->track.get() && service_->isMusicRunning.get();
}

QString IslandMusicPageModel::title() const {
    return hasSong() ? QString::fromStdString(service_->track.get()->title) : QString();
}

QString IslandMusicPageModel::artist() const {
    return hasSong() ? QString::fromStdString(service_->track.get()->artist) : QString();
}

QString IslandMusicPageModel::playerName() const {
    return service_ ? QString::fromStdString(service_->playerName.get()) : QString();
}

bool IslandMusicPageModel::seekable() const {
    return hasSong() && service_->track.get()->duration.has_value();
}

QString IslandMusicPageModel::playSymbol() const {
    const bool playing = service_ && service_->state.get() == PlaybackState::playing;
    return playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString IslandMusicPageModel::revealHelp() const {
    const std::string name = service_ ? service_->playerName.get() : std::string();
    if (name.empty())
        return QString::fromStdString(localized("IslandMusicPage", "Show the Player"));
    return QString::fromStdString(
        fmt::format(fmt::runtime(localized("IslandMusicPage", "Show in {}")), name));
}

void IslandMusicPageModel::revealInPlayer() {
    if (hasSong())
        service_->openMusic();
}

bool IslandMusicPageModel::playerRunning() const {
    return service_ && service_->isMusicRunning.get();
}

bool IslandMusicPageModel::canStartPlayer() const {
    return service_ && !service_->isMusicRunning.get() && service_->canOpenMusic();
}

void IslandMusicPageModel::startPlayer() {
    if (service_ && !service_->isMusicRunning.get())
        service_->openMusic();
}

QString IslandMusicPageModel::playHelp() const {
    const bool playing = service_ && service_->state.get() == PlaybackState::playing;
    return QString::fromStdString(playing ? localized("IslandMusicPage", "Pause")
                                          : localized("IslandMusicPage", "Play"));
}

bool IslandMusicPageModel::shuffle() const {
    return service_ && service_->shuffle.get();
}

QString IslandMusicPageModel::repeatSymbol() const {
    const bool one = service_ && service_->repeatMode.get() == RepeatMode::one;
    return one ? QStringLiteral("repeat.1") : QStringLiteral("repeat");
}

bool IslandMusicPageModel::repeatOn() const {
    return service_ && service_->repeatMode.get() != RepeatMode::off;
}

double IslandMusicPageModel::volume() const {
    return service_ ? service_->volume.get() / 100.0 : 0;
}

void IslandMusicPageModel::togglePlayPause() {
    if (hasSong())
        service_->togglePlayPause();
}

void IslandMusicPageModel::next() {
    if (hasSong())
        service_->next();
}

void IslandMusicPageModel::previous() {
    if (hasSong())
        service_->previous();
}

void IslandMusicPageModel::toggleShuffle() {
    if (hasSong())
        service_->toggleShuffle();
}

void IslandMusicPageModel::cycleRepeatMode() {
    if (hasSong())
        service_->cycleRepeatMode();
}

void IslandMusicPageModel::seekToFraction(double fraction) {
    if (!seekable() || !(fraction >= 0 && fraction <= 1))
        return;
    service_->seek(fraction * *service_->track.get()->duration);
}

void IslandMusicPageModel::setVolume(double fraction) {
    if (hasSong())
        service_->setVolume(fraction);
}

void IslandMusicPageModel::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    lyrics_->setShown(shown);
    levels_->setShown(shown);
    // The island closes its shared panel as it folds; a panel of the page's own closes with it.
    if (!shown && &panel_ == &ownPanel_ && panel_.get())
        panel_.set(std::nullopt);
    follow();
}

void IslandMusicPageModel::setPeeking(bool peeking) {
    if (peeking_ == peeking)
        return;
    peeking_ = peeking;
    follow();
}

void IslandMusicPageModel::follow() {
    Q_EMIT songChanged();
    tick();
    const bool running = (shown_ || peeking_) && timers_ && hasSong() &&
                         service_->state.get() == PlaybackState::playing;
    if (running && !ticking_.active())
        ticking_ = timers_->every(std::chrono::seconds(1), [this] { tick(); });
    else if (!running)
        ticking_.reset();
}

void IslandMusicPageModel::tick() {
    double progress = 0;
    QString elapsed;
    QString remaining;
    if (hasSong() && timers_) {
        const WallTime now = timers_->clock().now();
        const auto& duration = service_->track.get()->duration;
        const double position = service_->clock.get().positionAt(now, duration);
        progress = service_->progress(now);
        elapsed = QString::fromStdString(formatPlaybackTime(position));
        if (duration)
            remaining = QStringLiteral("-") +
                        QString::fromStdString(formatPlaybackTime(*duration - position));
    }
    if (progress == progress_ && elapsed == elapsed_ && remaining == remaining_)
        return;
    progress_ = progress;
    elapsed_ = elapsed;
    remaining_ = remaining;
    Q_EMIT timeChanged();
}

}  // namespace korvane

#include "moc_island_music_page_model.cpp"
