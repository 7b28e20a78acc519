#pragma once

// ScreenCleaningViewModel: what one black screen-cleaning panel draws of its run: whether the
// cleaning guide shows, whether Escape is being held (and how far its ring has filled over the
// two-second hold) and whether the last hold was let go too early, the hint line that follows
// from them, and "Done", which ends cleaning. A click on the
// black area counts as activity (the guide comes back). It follows the run's model, which
// outlives it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/observable.h"

namespace korvane {
class ScreenCleaningModel;
}

namespace korvane::app {

class ScreenCleaningViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen-cleaning panels")

    Q_PROPERTY(bool showsGuide READ showsGuide NOTIFY changed)
    Q_PROPERTY(bool escapeHeld READ escapeHeld NOTIFY changed)
    Q_PROPERTY(bool letGoEarly READ letGoEarly NOTIFY changed)
    // "Hold Esc to finish", "Keep holding…" or "Hold Esc a little longer", this one in the
    // keyboard lock's tint.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool hintTinted READ hintTinted NOTIFY changed)

public:
    // `done` ends cleaning (unlocks the keyboard); empty: "Done" does nothing.
    explicit ScreenCleaningViewModel(ScreenCleaningModel& model, std::function<void()> done = {},
                                     QObject* parent = nullptr);
    ~ScreenCleaningViewModel() override;

    bool showsGuide() const;
    bool escapeHeld() const;
    bool letGoEarly() const;
    QString hint() const;
    bool hintTinted() const;
    // How far the Escape ring has filled now: 0 as Escape goes down (and while it is up), 1 once
    // it has been held 2 seconds. Read by the ring at every frame while it shows.
    Q_INVOKABLE double escapeProgress() const;

    // "Done": says so, then ends cleaning.
    Q_INVOKABLE void finish();
    // A click on the black area.
    Q_INVOKABLE void clickedOutside();

signals:
    void changed();
    void finished();

private:
    ScreenCleaningModel& model_;
    std::function<void()> done_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane::app
