#pragma once

// ScreenCleaningViewModel: what one black screen-cleaning panel draws of its run: whether the
// cleaning guide shows, whether Escape is being held and whether the last hold was let go too
// early. It follows the run's model, which outlives it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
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

public:
    explicit ScreenCleaningViewModel(ScreenCleaningModel& model, QObject* parent = nullptr);
    ~ScreenCleaningViewModel() override;

    bool showsGuide() const;
    bool escapeHeld() const;
    bool letGoEarly() const;

signals:
    void changed();

private:
    ScreenCleaningModel& model_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane::app
