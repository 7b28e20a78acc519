#pragma once

// StatsSettingsViewModel: the statistics page of the dictation settings: the all-time figures as
// four cards (time saved, words, dictations with the words each, dictation time), words per day
// of the last 14 days as bars, the weekly report's switch with last week's figures, and the reset
// of every count after a confirmation. Without any dictation it shows only the empty state and
// the switch. It follows the store and the switch while shown. Main thread; the store and the
// setting outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "core/observable.h"
#include "settings/storage/setting.h"

namespace korvane {

class StatsStore;

// One figure of the all-time section.
struct StatCard {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString title;
    QString value;
    QString symbol;
    QString tint;
    QString detail;

    bool operator==(const StatCard&) const = default;
};

// One day of the chart: its words as a share of the axis' top, and the day's label on every
// second day from the oldest ("7 Jan"; empty between).
struct StatBar {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(qint64 words MEMBER words)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString label MEMBER label)

public:
    qint64 words = 0;
    double share = 0;
    QString label;

    bool operator==(const StatBar&) const = default;
};

// A mark of the chart's word axis: its label and its height as a share of the top.
struct StatAxisMark {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double share MEMBER share)

public:
    QString label;
    double share = 0;

    bool operator==(const StatAxisMark&) const = default;
};

class StatsSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(bool hasActivity READ hasActivity NOTIFY changed)
    Q_PROPERTY(QList<korvane::StatCard> cards READ cards NOTIFY changed)
    Q_PROPERTY(QList<korvane::StatBar> bars READ bars NOTIFY changed)
    Q_PROPERTY(QList<korvane::StatAxisMark> axisMarks READ axisMarks NOTIFY changed)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(bool weeklyReportEnabled READ weeklyReportEnabled WRITE setWeeklyReportEnabled NOTIFY
                   changed)
    // "1,200 words · 10 sessions · 20 min saved"; empty when last week had no dictation.
    Q_PROPERTY(QString lastWeek READ lastWeek NOTIFY changed)
    Q_PROPERTY(bool confirmingReset READ confirmingReset NOTIFY changed)

public:
    StatsSettingsViewModel(StatsStore& stats, Setting<bool>& weeklyReportEnabled,
                           QObject* parent = nullptr);
    ~StatsSettingsViewModel() override;

    bool hasActivity() const;
    QList<StatCard> cards() const;
    QList<StatBar> bars() const;
    QList<StatAxisMark> axisMarks() const;
    QString footer() const;
    bool weeklyReportEnabled() const;
    void setWeeklyReportEnabled(bool on);
    QString lastWeek() const;
    bool confirmingReset() const { return confirmingReset_; }

    // "Reset…": asks first.
    Q_INVOKABLE void askToReset();
    // "Reset": empties every count and rewrites the file.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void cancelReset();

signals:
    void changed();

private:
    StatsStore& stats_;
    Setting<bool>& weeklyReportEnabled_;
    bool confirmingReset_ = false;
    Subscription onDays_;
    Subscription onSwitch_;
};

// The words of the chart's top mark: the most words of a day rounded up to 1, 2 or 5 times a
// power of ten (at least 10).
qint64 statsAxisTop(qint64 mostWords);

}  // namespace korvane
