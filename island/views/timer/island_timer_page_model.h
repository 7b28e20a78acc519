#pragma once

// IslandTimerPageModel: what the Timer page adds to the shared timer view model: the length on
// its dial and the "Quick Start" chips. The dial shows the length last started until the user
// turns a wheel, then keeps that length, across countdowns too, until the page is opened anew.
// Each wheel (hours, minutes, seconds) steps by TimerDial's rules; "Start" is offered from one
// second on. The chips follow the service's recents and countdown. Starting goes through the
// island's actions. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/timer/island_scroll_steps.h"
#include "tools/timer/timer_dial.h"

namespace korvane {

class IslandTimerViewModel;

class IslandTimerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content")

    // The wheels, in their order: each a map of unit (0 hours, 1 minutes, 2 seconds), text
    // ("05"), value (5) and label (the unit's word).
    Q_PROPERTY(QVariantList wheels READ wheels NOTIFY dialChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY dialChanged)
    // The chips' rows, top to bottom: each a list of maps of seconds, label, help, recent,
    // current.
    Q_PROPERTY(QVariantList chipRows READ chipRows NOTIFY chipsChanged)

public:
    // The timer view model outlives the page model.
    explicit IslandTimerPageModel(IslandTimerViewModel& timer, QObject* parent = nullptr);
    ~IslandTimerPageModel() override;

    TimerDial shownDial() const;
    QVariantList wheels() const;
    bool canStart() const;
    QVariantList chipRows() const;

    // Turns the wheel of `unit` by `steps` (up when positive).
    Q_INVOKABLE void step(int unit, int steps);
    // A scroll event over the wheel of `unit` (IslandScrollSteps::Event's fields).
    Q_INVOKABLE void scroll(int unit, double pixelDelta, double angleDelta, bool inverted,
                            bool momentum);
    // Starts the dial's length, or a chip's.
    Q_INVOKABLE void startDial();
    Q_INVOKABLE void start(double seconds);

signals:
    void dialChanged();
    void chipsChanged();

private:
    IslandTimerViewModel& timer_;
    std::optional<TimerDial> dial_;
    std::array<IslandScrollSteps, 3> scrolls_{};
    std::vector<Subscription> watches_;
};

}  // namespace korvane
