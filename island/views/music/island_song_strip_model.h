#pragma once

// IslandSongStripModel: what the song strip (IslandSongStrip: the artwork in its progress ring at
// the leading end; at the trailing end a running timer's ring, else the downloads' ring while they
// show at the top of the screen, else four level bars) shows of the now-playing service: the
// song's name for assistive tools, its artwork and the accent that tints the ring and the bars, the
// played fraction (looked at once a second while the strip shows) and the bars' heights (six
// times a second while music plays and the strip shows its bars, flat dots otherwise, and always
// with reduced motion). While the bars dance, one timer looks at both. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"
#include "ui/pictures/picture.h"

namespace korvane {

class NowPlayingService;
class Scheduler;

// The height of level bar `index` (0 to 3) at `t` seconds since 1 January 2001: between 3 and 14
// points while animated, 3 otherwise.
double islandLevelBarHeight(int index, double t, bool animated);

class IslandSongStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // What the strip's trailing end shows, as QML compares it (IslandSongStripModel.TimerRing,
    // ...).
    enum TrailingEnd { LevelBars, TimerRing, DownloadRing };
    Q_ENUM(TrailingEnd)

private:
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY songChanged)
    Q_PROPERTY(QString name READ name NOTIFY songChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY songChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QList<double> bars READ bars NOTIFY barsChanged)
    Q_PROPERTY(korvane::Picture artwork READ artwork NOTIFY artworkChanged)
    Q_PROPERTY(bool hasArtwork READ hasArtwork NOTIFY artworkChanged)
    // The artwork's accent; without one, `hasAccent` is false and the views keep their tint.
    Q_PROPERTY(QColor accent READ accent NOTIFY artworkChanged)
    Q_PROPERTY(bool hasAccent READ hasAccent NOTIFY artworkChanged)

public:
    // `service` none: nothing plays. `timers` none: progress and bars follow the service only.
    IslandSongStripModel(NowPlayingService* service, Scheduler* timers, bool reduceMotion,
                         QObject* parent = nullptr);
    ~IslandSongStripModel() override;

    bool hasTrack() const;
    // "Title, Artist" (the title alone without an artist); empty without a song.
    QString name() const;
    bool playing() const;
    double progress() const { return progress_; }
    QList<double> bars() const { return bars_; }
    Picture artwork() const { return artwork_; }
    bool hasArtwork() const { return !artwork_.isNull(); }
    QColor accent() const { return accent_; }
    bool hasAccent() const { return accent_.isValid(); }

    // The artwork ring's diameter in a strip of `height`: min(height - 4, 24).
    Q_INVOKABLE static double ringDiameter(double height);
    // The trailing end for a timer standing at `timerStanding` (an IslandTimerViewModel::Standing)
    // and downloads shown at the top of the screen or not: a running timer's ring comes first,
    // then the downloads' ring, else the bars.
    Q_INVOKABLE static korvane::IslandSongStripModel::TrailingEnd trailingEnd(
        int timerStanding, bool downloadsOnRidud);
    // The strip tells when it shows and when it goes: the timers run only in between.
    Q_INVOKABLE void setShown(bool shown);
    // Whether the trailing end shows the bars (it does until told otherwise): they look six
    // times a second only while it does.
    Q_INVOKABLE void setBarsShown(bool shown);

signals:
    void songChanged();
    void progressChanged();
    void barsChanged();
    void artworkChanged();

private:
    void follow();
    void followArtwork();
    void tickProgress();
    void tickBars();

    NowPlayingService* service_;
    Scheduler* timers_;
    bool reduceMotion_;
    bool shown_ = false;
    bool barsShown_ = true;
    double progress_ = 0;
    QList<double> bars_;
    QImage artwork_;
    QColor accent_;
    std::vector<Subscription> watches_;
    Subscription progressTimer_;
    Subscription barsTimer_;
    // The bars' looks since their timer started; every sixth also moves the ring on.
    int barLooks_ = 0;
};

}  // namespace korvane
