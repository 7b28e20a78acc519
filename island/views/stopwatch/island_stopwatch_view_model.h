#pragma once

// IslandStopwatchViewModel: the stopwatch's button among the island's tools and its badge in the
// compact strip, as QML sees them, over the stopwatch service (island_stopwatch_button.h for the
// look). While the stopwatch runs it redraws once a second, on the service's tick anchor, so that
// each redraw falls where the shown whole second changes; off or paused nothing ticks. A click
// presses the stopwatch tool (start, pause, continue); a hold of 0.4 s moving at most 10 points
// resets it, and the click that ends the hold is swallowed, however long it lasted; "Reset" resets
// it for assistive tools. Requests go through the island's actions. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/layout/tool_looks/island_stopwatch_button.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;
class StopwatchService;

class IslandStopwatchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // The stopwatch's standing, as QML compares it (IslandStopwatchViewModel.Running, ...).
    enum Standing { Off, Paused, Running };
    Q_ENUM(Standing)

private:
    Q_PROPERTY(Standing standing READ standing NOTIFY lookChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)

public:
    // The model, the service and the actions outlive the view model.
    IslandStopwatchViewModel(IslandModel& model, StopwatchService& stopwatch,
                             IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandStopwatchViewModel() override;

    const IslandStopwatchButtonLook& look() const { return look_; }
    Standing standing() const;
    QString symbol() const;
    QString timeText() const;
    QString help() const;
    QString accessibilityValue() const;

    // The strip's symbol size for a strip `height` high.
    Q_INVOKABLE double stripSymbolSize(double height) const;
    // The pointer on the button: down and moving at a point of it, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // Back to off, nothing banked.
    Q_INVOKABLE void reset();

signals:
    void lookChanged();

private:
    void redraw();
    void followAnchor();

    IslandModel& model_;
    StopwatchService& stopwatch_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    IslandStopwatchButtonLook look_;
    SecondTicks ticks_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
