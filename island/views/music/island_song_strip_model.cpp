#include "island/views/music/island_song_strip_model.h"

#include <array>
#include <chrono>
#include <cmath>

#include "core/scheduling/scheduler.h"
#include "island/views/music/island_music_artwork.h"
#include "island/views/timer/island_timer_view_model.h"
#include "tools/music/now_playing_service.h"

namespace korvane {
namespace {

constexpr std::array<double, 4> kBarSpeed = {5.3, 7.1, 4.4, 6.2};
constexpr std::array<double, 4> kBarPhase = {0.0, 1.7, 3.1, 0.9};
constexpr double kFlatBar = 3;
// The bars look six times a second: each look draws a frame of the strip, and a frame costs the
// same however little it changes.
constexpr int kBarLooksPerSecond = 6;
// 1 January 2001 in Unix seconds: the bars' clock starts there.
constexpr double kReferenceDate = 978'307'200;

QList<double> flatBars() {
    return QList<double>(4, kFlatBar);
}

}  // namespace

double islandLevelBarHeight(int index, double t, bool animated) {
    if (!animated || index < 0 || index > 3 || !std::isfinite(t))
        return kFlatBar;
    const auto i = static_cast<std::size_t>(index);
    const double wave = std::sin(t * kBarSpeed[i] + kBarPhase[i]) +
                        std::sin(t * kBarSpeed[i] * 0.57 + 2 * kBarPhase[i]);
    return (wave * 0.25 + 0.5) * 11 + 3;
}

IslandSongStripModel::IslandSongStripModel(NowPlayingService* service, Scheduler* timers,
                                           bool reduceMotion, QObject* parent)
    : QObject(parent),
      service_(service),
      timers_(timers),
      reduceMotion_(reduceMotion),
      bars_(flatBars()) {
    if (!service_)
        return;
    auto follow = [this](const auto&) { this->follow(); };
    watches_.push_back(service_->track.subscribe(follow));
    watches_.push_back(service_->state.subscribe(follow));
    watches_.push_back(service_->clock.subscribe(follow));
    watches_.push_back(service_->artwork.subscribe([this](const auto&) { followArtwork(); }));
    followArtwork();
    tickProgress();
}

void IslandSongStripModel::followArtwork() {
    const auto artwork = service_->artwork.get();
    artwork_ = islandArtworkImage(artwork);
    accent_ = islandArtworkAccent(artwork, QColor());
    Q_EMIT artworkChanged();
}

IslandSongStripModel::~IslandSongStripModel() = default;

bool IslandSongStripModel::hasTrack() const {
    return service_ && service_->track.get().has_value();
}

QString IslandSongStripModel::name() const {
    if (!hasTrack())
        return {};
    const NowPlayingTrack& track = *service_->track.get();
    QString name = QString::fromStdString(track.title);
    if (!track.artist.empty())
        name += QStringLiteral(", ") + QString::fromStdString(track.artist);
    return name;
}

bool IslandSongStripModel::playing() const {
    return service_ && service_->state.get() == PlaybackState::playing;
}

double IslandSongStripModel::ringDiameter(double height) {
    return std::max(0.0, std::min(height - 4, 24.0));
}

IslandSongStripModel::TrailingEnd IslandSongStripModel::trailingEnd(int timerStanding,
                                                                    bool downloadsOnRidud) {
    if (timerStanding == IslandTimerViewModel::Running)
        return TimerRing;
    return downloadsOnRidud ? DownloadRing : LevelBars;
}

void IslandSongStripModel::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    follow();
}

void IslandSongStripModel::setBarsShown(bool shown) {
    if (barsShown_ == shown)
        return;
    barsShown_ = shown;
    follow();
}

void IslandSongStripModel::follow() {
    Q_EMIT songChanged();
    tickProgress();
    // Only a playing song moves on by itself; a paused one, or none, is redrawn by its changes.
    const bool ticking = shown_ && timers_ && playing();
    const bool animated = ticking && barsShown_ && !reduceMotion_;
    // While the bars dance the ring moves on at every sixth of their looks (once a second), in
    // the same frame: a timer of its own would wake the program and draw a frame of its own.
    if (animated && !barsTimer_.active()) {
        barLooks_ = 0;
        barsTimer_ = timers_->every(Duration(std::chrono::seconds(1)) / kBarLooksPerSecond, [this] {
            tickBars();
            if (++barLooks_ % kBarLooksPerSecond == 0)
                tickProgress();
        });
        tickBars();
    } else if (!animated && barsTimer_.active()) {
        barsTimer_.reset();
    }
    const bool ringTimer = ticking && !animated;
    if (ringTimer && !progressTimer_.active())
        progressTimer_ = timers_->every(std::chrono::seconds(1), [this] { tickProgress(); });
    else if (!ringTimer)
        progressTimer_.reset();
    if (!animated && bars_ != flatBars()) {
        bars_ = flatBars();
        Q_EMIT barsChanged();
    }
}

void IslandSongStripModel::tickProgress() {
    const double progress = (service_ && timers_) ? service_->progress(timers_->clock().now()) : 0;
    if (progress == progress_)
        return;
    progress_ = progress;
    Q_EMIT progressChanged();
}

void IslandSongStripModel::tickBars() {
    const double t =
        std::chrono::duration<double>(timers_->clock().now().time_since_epoch()).count() -
        kReferenceDate;
    QList<double> bars;
    for (int i = 0; i < 4; ++i)
        bars.append(islandLevelBarHeight(i, t, true));
    bars_ = bars;
    Q_EMIT barsChanged();
}

}  // namespace korvane

#include "moc_island_song_strip_model.cpp"
