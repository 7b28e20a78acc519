#pragma once

// IslandPlaylistPickerModel: the Music side panel that lists the followed player's playlists
// (IslandPlaylistPicker) and starts the one the user picks. It says "Reading your playlists…"
// until they are read, offers "Try Again" when they could not be, and says so when the player
// has none. A pick runs one at a time: every row waits while it does, the picked row shows its
// progress, then a checkmark (with the island's toast "Playing <name>", and the panel closing
// 0.8 s later unless another pick took over or the panel was closed meanwhile), or "Couldn't
// play". The marks start afresh each time the panel opens. Main thread; the service, the panel
// and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/tools/island_music_panel.h"

namespace korvane {

class NowPlayingService;
class Scheduler;

class IslandPlaylistPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Music page's model")

public:
    enum Content { Reading, Failed, Empty, Listed };
    Q_ENUM(Content)
    // A row's mark: none, the pick under way, the pick taken, the pick refused.
    enum Mark { NoMark, Working, Done, Refused };
    Q_ENUM(Mark)

private:
    Q_PROPERTY(Content content READ content NOTIFY changed)
    // The text of Reading, Failed and Empty.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // Each {id, name, mark, highlighted}, in the player's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // A pick is under way: no row takes another.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    static constexpr int kCloseAfterMilliseconds = 800;

    // `service` none: nothing is listed. `toast` shows a text in the island's toast; empty: none.
    IslandPlaylistPickerModel(NowPlayingService* service,
                              Observable<std::optional<IslandMusicPanel>>& panel, Scheduler* timers,
                              std::function<void(std::string)> toast, QObject* parent = nullptr);
    ~IslandPlaylistPickerModel() override;

    Content content() const;
    QString message() const;
    QVariantList rows() const;
    bool busy() const { return working_.has_value(); }

    // Starts the playlist of `id`; nothing while a pick is under way.
    Q_INVOKABLE void choose(const QString& id);
    // "Try Again": reads the playlists afresh.
    Q_INVOKABLE void tryAgain();
    // Where the island's toasts go, once the island's model is known.
    void toastThrough(std::function<void(std::string)> toast) { toast_ = std::move(toast); }

signals:
    void changed();

private:
    void picked(const std::string& id, const std::string& name, bool took);

    NowPlayingService* service_;
    Observable<std::optional<IslandMusicPanel>>& panel_;
    Scheduler* timers_;
    std::function<void(std::string)> toast_;
    std::optional<std::string> working_;
    std::optional<std::string> done_;
    std::optional<std::string> refused_;
    std::vector<Subscription> watches_;
    Subscription closing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
