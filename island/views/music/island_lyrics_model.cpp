#include "island/views/music/island_lyrics_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

using IslandLyricsKind = LyricsStatus::Kind;

IslandLyricsModel::IslandLyricsModel(NowPlayingService* service, Scheduler* timers, QObject* parent)
    : QObject(parent), service_(service), timers_(timers) {
    if (service_) {
        watches_.push_back(service_->lyrics.subscribe([this](const auto&) { follow(); }));
        watches_.push_back(service_->lyricsEnabled.subscribe([this](bool) { follow(); }));
        watches_.push_back(service_->track.subscribe([this](const auto&) { songChanged(); }));
        watches_.push_back(service_->clock.subscribe([this](const auto&) { tick(); }));
        const auto& track = service_->track.get();
        if (track)
            songKey_ = track->key();
    }
    follow();
}

IslandLyricsModel::~IslandLyricsModel() = default;

IslandLyricsModel::State IslandLyricsModel::state() const {
    if (!service_)
        return State::Idle;
    switch (service_->lyrics.get().kind) {
        case IslandLyricsKind::needsConsent:
            return State::Consent;
        case IslandLyricsKind::idle:
            return State::Idle;
        case IslandLyricsKind::loading:
            return State::Loading;
        case IslandLyricsKind::synced:
            return State::Synced;
        case IslandLyricsKind::instrumental:
            return State::Instrumental;
        case IslandLyricsKind::unavailable:
            return State::Unavailable;
        case IslandLyricsKind::failed:
            return State::Failed;
    }
    return State::Idle;
}

bool IslandLyricsModel::enabled() const {
    return service_ && service_->lyricsEnabled.get();
}

QString IslandLyricsModel::consentNotice() const {
    std::string notice = fmt::format(
        fmt::runtime(localized("IslandLyrics",
                               "Lyrics are looked up on {}, a free lyrics website. It sees the "
                               "song's name, artist, album and length, and which version of "
                               "Korvane is asking, and nothing else.")),
        service_ ? service_->lyricsWebsite() : std::string("lrclib.net"));
    // The page names every host the music tools ask: covers, too, go out for songs whose player
    // shows none.
    if (const auto covers = service_ ? service_->artworkWebsite() : std::nullopt)
        notice += " " + fmt::format(fmt::runtime(localized(
                                        "IslandLyrics",
                                        "Covers of songs that come without one are looked up on "
                                        "{}, which sees the song's title and artist and your "
                                        "region.")),
                                    *covers);
    return QString::fromStdString(notice);
}

double IslandLyricsModel::columnOffset(int current) {
    return current < 0 ? 2 * kRowHeight : kRowHeight - kRowHeight * current;
}

double IslandLyricsModel::edgeFade(double centre, double height) {
    if (height <= 0)
        return 0;
    const double fromTop = centre / (0.16 * height);
    const double fromBottom = (height - centre) / (0.18 * height);
    return std::clamp(std::min(fromTop, fromBottom), 0.0, 1.0);
}

void IslandLyricsModel::showLyrics() {
    if (service_)
        service_->allowLyrics();
}

void IslandLyricsModel::reload() {
    if (service_)
        service_->refreshLyrics(true);
}

void IslandLyricsModel::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    if (shown_ && service_)
        service_->refreshLyrics(false);
    follow();
}

void IslandLyricsModel::songChanged() {
    const auto& track = service_->track.get();
    std::optional<std::string> key;
    if (track)
        key = track->key();
    if (key == songKey_)
        return;
    songKey_ = key;
    if (shown_)
        service_->refreshLyrics(false);
}

void IslandLyricsModel::follow() {
    QStringList lines;
    if (service_ && service_->lyrics.get().kind == IslandLyricsKind::synced)
        for (const auto& line : service_->lyrics.get().lines)
            lines.append(line.text.empty() ? QStringLiteral("\u266A")
                                           : QString::fromStdString(line.text));
    lines_ = lines;
    Q_EMIT lyricsChanged();
    const bool running = shown_ && timers_ && !lines_.isEmpty();
    if (running && !ticking_.active())
        ticking_ = timers_->every(std::chrono::milliseconds(200), [this] { tick(); });
    else if (!running)
        ticking_.reset();
    tick();
}

void IslandLyricsModel::tick() {
    int current = -1;
    if (service_ && timers_ && service_->lyrics.get().kind == IslandLyricsKind::synced) {
        const auto& track = service_->track.get();
        const double position = service_->clock.get().positionAt(
            timers_->clock().now(), track ? track->duration : std::nullopt);
        if (const auto index =
                LyricLine::currentIndex(service_->lyrics.get().lines, position + kLead))
            current = static_cast<int>(*index);
    }
    if (current == current_)
        return;
    current_ = current;
    Q_EMIT currentChanged();
}

}  // namespace korvane

#include "moc_island_lyrics_model.cpp"
