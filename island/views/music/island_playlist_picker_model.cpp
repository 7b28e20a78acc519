#include "island/views/music/island_playlist_picker_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <utility>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

IslandPlaylistPickerModel::IslandPlaylistPickerModel(
    NowPlayingService* service, Observable<std::optional<IslandMusicPanel>>& panel,
    Scheduler* timers, std::function<void(std::string)> toast, QObject* parent)
    : QObject(parent), service_(service), panel_(panel), timers_(timers), toast_(std::move(toast)) {
    watches_.push_back(panel_.subscribe([this](const std::optional<IslandMusicPanel>& open) {
        // Each opening starts without marks; a pick still under way answers into nothing.
        if (open != IslandMusicPanel::playlists) {
            working_.reset();
            done_.reset();
            refused_.reset();
            closing_.reset();
            Q_EMIT changed();
        }
    }));
    if (service_) {
        const auto redraw = [this](const auto&) { Q_EMIT changed(); };
        watches_.push_back(service_->playlists.subscribe(redraw));
        watches_.push_back(service_->playerName.subscribe(redraw));
    }
}

IslandPlaylistPickerModel::~IslandPlaylistPickerModel() {
    *alive_ = false;
}

IslandPlaylistPickerModel::Content IslandPlaylistPickerModel::content() const {
    const MusicPlaylists shown = service_ ? service_->playlists.get() : MusicPlaylists{};
    switch (shown.kind) {
        case MusicPlaylists::Kind::idle:
        case MusicPlaylists::Kind::loading:
            return Reading;
        case MusicPlaylists::Kind::failed:
            return Failed;
        case MusicPlaylists::Kind::loaded:
            return shown.list.empty() ? Empty : Listed;
    }
    return Reading;
}

QString IslandPlaylistPickerModel::message() const {
    switch (content()) {
        case Reading:
            return QString::fromStdString(
                localized("IslandPlaylistPicker", "Reading your playlists\u2026"));
        case Failed:
            return QString::fromStdString(
                localized("IslandPlaylistPicker", "Couldn't read your playlists."));
        case Empty: {
            const std::string player = service_ ? service_->playerName.get() : std::string();
            if (player.empty())
                return QString::fromStdString(
                    localized("IslandPlaylistPicker",
                              "No playlists yet. Make one in your music player first."));
            return QString::fromStdString(
                fmt::format(fmt::runtime(localized("IslandPlaylistPicker",
                                                   "No playlists yet. Make one in {} first.")),
                            player));
        }
        case Listed:
            break;
    }
    return {};
}

QVariantList IslandPlaylistPickerModel::rows() const {
    QVariantList rows;
    if (content() != Listed)
        return rows;
    for (const MusicPlaylist& playlist : service_->playlists.get().list) {
        const Mark mark = working_ == playlist.id   ? Working
                          : done_ == playlist.id    ? Done
                          : refused_ == playlist.id ? Refused
                                                    : NoMark;
        rows.push_back(QVariantMap{{QStringLiteral("id"), QString::fromStdString(playlist.id)},
                                   {QStringLiteral("name"), QString::fromStdString(playlist.name)},
                                   {QStringLiteral("mark"), static_cast<int>(mark)},
                                   {QStringLiteral("highlighted"), done_ == playlist.id}});
    }
    return rows;
}

void IslandPlaylistPickerModel::choose(const QString& id) {
    if (working_ || !service_ || content() != Listed)
        return;
    const std::string wanted = id.toStdString();
    const auto& list = service_->playlists.get().list;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const MusicPlaylist& p) { return p.id == wanted; });
    if (found == list.end())
        return;
    working_ = wanted;
    refused_.reset();
    Q_EMIT changed();
    service_->playPlaylist(wanted, [this, alive = alive_, wanted, name = found->name](bool took) {
        if (*alive)
            picked(wanted, name, took);
    });
}

void IslandPlaylistPickerModel::picked(const std::string& id, const std::string& name, bool took) {
    // The panel closed meanwhile: its marks are gone, and so is this one.
    if (working_ != id)
        return;
    working_.reset();
    if (!took) {
        refused_ = id;
        Q_EMIT changed();
        return;
    }
    done_ = id;
    Q_EMIT changed();
    if (toast_)
        toast_(fmt::format(fmt::runtime(localized("IslandPlaylistPicker", "Playing {}")), name));
    if (!timers_)
        return;
    closing_ = timers_->after(std::chrono::milliseconds(kCloseAfterMilliseconds), [this, id] {
        closing_ = Subscription();
        if (done_ == id && panel_.get() == IslandMusicPanel::playlists)
            panel_.set(std::nullopt);
    });
}

void IslandPlaylistPickerModel::tryAgain() {
    if (service_)
        service_->loadPlaylists();
}

}  // namespace korvane

#include "moc_island_playlist_picker_model.cpp"
