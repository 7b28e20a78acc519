#include "island/views/music/island_sound_mixer_model.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/percent_text.h"
#include "core/scheduling/scheduler.h"
#include "platform/audio/output_volume.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

QString islandPercentText(double fraction) {
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    return QString::fromStdString(
        formatPercent(static_cast<int>(std::lround(clamped * 100)), userFormatLocale()));
}

IslandSoundMixerModel::IslandSoundMixerModel(NowPlayingService* service,
                                             platform::OutputVolume* output, Scheduler* timers,
                                             QObject* parent)
    : QObject(parent), service_(service), output_(output), timers_(timers) {
    if (service_) {
        auto follow = [this](const auto&) { Q_EMIT musicChanged(); };
        watches_.push_back(service_->volume.subscribe(follow));
        watches_.push_back(service_->isMusicRunning.subscribe(follow));
        watches_.push_back(
            service_->playerDesktopEntry.subscribe([this](const auto&) { followPlayer(); }));
    }
    readOutput();
}

void IslandSoundMixerModel::setPlayerIcons(EntryIcon entryIcon) {
    entryIcon_ = std::move(entryIcon);
    icons_.clear();
    followPlayer();
}

void IslandSoundMixerModel::followPlayer() {
    QUrl icon;
    const std::string entry = service_ ? service_->playerDesktopEntry.get() : std::string();
    if (!entry.empty() && entryIcon_) {
        auto found = icons_.find(entry);
        if (found == icons_.end())
            found = icons_.emplace(entry, entryIcon_(entry)).first;
        if (!found->second.empty())
            icon = QUrl::fromLocalFile(QString::fromStdString(found->second));
    }
    if (icon == musicIcon_)
        return;
    musicIcon_ = icon;
    Q_EMIT musicChanged();
}

IslandSoundMixerModel::~IslandSoundMixerModel() = default;

QString IslandSoundMixerModel::systemPercent() const {
    return islandPercentText(systemVolume());
}

bool IslandSoundMixerModel::musicEnabled() const {
    return service_ && service_->isMusicRunning.get();
}

double IslandSoundMixerModel::musicVolume() const {
    return musicEnabled() ? service_->volume.get() / 100.0 : 0;
}

QString IslandSoundMixerModel::musicPercent() const {
    return islandPercentText(musicVolume());
}

void IslandSoundMixerModel::setSystemVolume(double fraction) {
    if (!output_ || !systemVolume_ || !std::isfinite(fraction))
        return;
    systemVolume_ = std::clamp(fraction, 0.0, 1.0);
    output_->setVolume(*systemVolume_);
    Q_EMIT systemChanged();
}

void IslandSoundMixerModel::setMusicVolume(double fraction) {
    if (musicEnabled())
        service_->setVolume(fraction);
}

void IslandSoundMixerModel::setShown(bool shown) {
    if (!shown || !timers_) {
        polling_.reset();
        return;
    }
    readOutput();
    if (!polling_.active())
        polling_ =
            timers_->every(std::chrono::milliseconds(kPollMilliseconds), [this] { readOutput(); });
}

void IslandSoundMixerModel::readOutput() {
    const std::optional<double> now = output_ ? output_->volume() : std::nullopt;
    if (now == systemVolume_)
        return;
    systemVolume_ = now;
    Q_EMIT systemChanged();
}

}  // namespace korvane

#include "moc_island_sound_mixer_model.cpp"
