#pragma once

// IslandSoundMixerModel: the Music page's sound mixer (IslandSoundMixer): the "System" row sets
// the desktop's output volume, looked at twice a second while the mixer shows (so a change made
// elsewhere shows within half a second, and a level the output refused is put right), and the
// "Music" row sets the player's own volume through the now-playing service, beside the player's
// icon where its desktop entry has one. A row without an output, or without a player, is dimmed
// at 0 % and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class NowPlayingService;
class Scheduler;
namespace platform {
class OutputVolume;
}

class IslandSoundMixerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Music page's model")
    Q_PROPERTY(bool systemEnabled READ systemEnabled NOTIFY systemChanged)
    Q_PROPERTY(double systemVolume READ systemVolume NOTIFY systemChanged)
    Q_PROPERTY(QString systemPercent READ systemPercent NOTIFY systemChanged)
    Q_PROPERTY(bool musicEnabled READ musicEnabled NOTIFY musicChanged)
    Q_PROPERTY(double musicVolume READ musicVolume NOTIFY musicChanged)
    Q_PROPERTY(QString musicPercent READ musicPercent NOTIFY musicChanged)
    // The followed player's icon file; empty without one.
    Q_PROPERTY(QUrl musicIcon READ musicIcon NOTIFY musicChanged)

public:
    static constexpr int kPollMilliseconds = 500;
    // The icon file of the application with that desktop entry id; empty when it has none.
    using EntryIcon = std::function<std::string(const std::string& desktopEntry)>;

    // `output` none: the System row stays dimmed. `timers` none: no polling.
    IslandSoundMixerModel(NowPlayingService* service, platform::OutputVolume* output,
                          Scheduler* timers, QObject* parent = nullptr);
    ~IslandSoundMixerModel() override;

    bool systemEnabled() const { return systemVolume_.has_value(); }
    double systemVolume() const { return systemVolume_.value_or(0); }
    QString systemPercent() const;
    bool musicEnabled() const;
    double musicVolume() const;
    QString musicPercent() const;
    QUrl musicIcon() const { return musicIcon_; }
    // Where the Music row finds its player's icon; none: the row shows none.
    void setPlayerIcons(EntryIcon entryIcon);

    // The bars dragged to `fraction` (0 to 1).
    Q_INVOKABLE void setSystemVolume(double fraction);
    Q_INVOKABLE void setMusicVolume(double fraction);
    // The mixer tells when it shows and when it goes: the output is polled only in between.
    Q_INVOKABLE void setShown(bool shown);

signals:
    void systemChanged();
    void musicChanged();

private:
    void readOutput();
    void followPlayer();

    NowPlayingService* service_;
    platform::OutputVolume* output_;
    Scheduler* timers_;
    std::optional<double> systemVolume_;
    EntryIcon entryIcon_;
    // The icons found, by desktop entry: each is looked up once.
    std::map<std::string, std::string> icons_;
    QUrl musicIcon_;
    std::vector<Subscription> watches_;
    Subscription polling_;
};

// A volume fraction as a whole percentage in the program's format locale ("48%" in English,
// "48 %" in German).
QString islandPercentText(double fraction);

}  // namespace korvane
