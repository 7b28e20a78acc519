#pragma once

// IslandTimerViewModel: the one countdown as every timer view of the island shows it (the band's
// timer button, the strip, the Timer page's face and controls, the alert in its peek and its card
// beside the button), over the timer service (island_timer_look.h for the texts). While a countdown
// runs it redraws once a second on the service's tick anchor, so that each redraw falls 0.05 s
// after the shown whole second changes; paused, finished or off nothing ticks.
//
// A click on the button presses the timer tool (start, pause, resume or stop); a hold of 0.4 s
// moving at most 10 points opens the Timer page, and the click that ends the hold is swallowed,
// however long it lasted. Starting and answering go through the island's actions; the page's pause
// and resume call the service. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/timer/island_timer_look.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;
struct IslandTimerAnswer;
class TimerService;

class IslandTimerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // TimerStanding, as QML compares it (IslandTimerViewModel.Running, ...).
    enum Standing { Off, Running, Paused, Finished };
    Q_ENUM(Standing)

private:
    Q_PROPERTY(Standing standing READ standing NOTIFY lookChanged)
    // The Timer page is the island's current page.
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(bool ringing READ ringing NOTIFY lookChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY lookChanged)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY lookChanged)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY lookChanged)
    Q_PROPERTY(double faceFraction READ faceFraction NOTIFY lookChanged)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY lookChanged)
    Q_PROPERTY(bool faceTimeLong READ faceTimeLong NOTIFY lookChanged)
    Q_PROPERTY(QString endTime READ endTime NOTIFY lookChanged)
    Q_PROPERTY(QString faceValue READ faceValue NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY lookChanged)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY lookChanged)
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY lookChanged)
    Q_PROPERTY(QString miniSymbol READ miniSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString miniHelp READ miniHelp NOTIFY lookChanged)
    // The plus capsules' titles ("+1 min", "+5 min").
    Q_PROPERTY(QString plusOneTitle READ plusOneTitle CONSTANT)
    Q_PROPERTY(QString plusFiveTitle READ plusFiveTitle CONSTANT)
    // The alert card beside the timer button: finished while another page shows.
    Q_PROPERTY(bool alertCardShown READ alertCardShown NOTIFY selectedChanged)
    // Where the band's timer button stands in the space the card is laid over, once it said so.
    Q_PROPERTY(QRectF buttonBounds READ buttonBounds NOTIFY buttonPlaceChanged)
    Q_PROPERTY(bool buttonPlaced READ buttonPlaced NOTIFY buttonPlaceChanged)

public:
    // The model, the service and the actions outlive the view model.
    IslandTimerViewModel(IslandModel& model, TimerService& timer, IslandActionsObject& actions,
                         QObject* parent = nullptr);
    ~IslandTimerViewModel() override;

    TimerService& service() const { return timer_; }
    IslandModel& model() const { return model_; }
    IslandActionsObject& actions() const { return actions_; }
    const IslandTimerLook& look() const { return look_; }

    Standing standing() const;
    bool selected() const;
    bool ringing() const;
    QString timeText() const;
    QString buttonHelp() const;
    QString buttonValue() const;
    double faceFraction() const { return look_.faceFraction; }
    double ringFraction() const { return look_.ringFraction; }
    bool faceTimeLong() const { return look_.faceTimeLong; }
    QString endTime() const;
    QString faceValue() const;
    QString title() const;
    QString subtitle() const;
    QString primaryTitle() const;
    QString primarySymbol() const;
    QString miniSymbol() const;
    QString miniHelp() const;
    QString plusOneTitle() const;
    QString plusFiveTitle() const;
    bool alertCardShown() const;
    QRectF buttonBounds() const { return buttonBounds_; }
    bool buttonPlaced() const { return buttonPlaced_; }

    // The strip's ring and bell for a strip `height` high.
    Q_INVOKABLE double stripRingSize(double height) const;
    Q_INVOKABLE double stripBellSize(double height) const;
    // Where the alert card stands for the button at `button` in a space `width` × `height`:
    // x, y, pointerX, showsPointer, pointsUp.
    Q_INVOKABLE QVariantMap alertCardPlace(QRectF button, double width, double height) const;
    // The band's timer button stands at `bounds` in the card's space.
    Q_INVOKABLE void placeButton(QRectF bounds);

    // The pointer on the band's button: down and moving at a point of it, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // "Choose How Long": the Timer page.
    Q_INVOKABLE void showPage();

    // The page's primary capsule: pause, resume or stop, by the standing.
    Q_INVOKABLE void primary();
    // The page's mini button: cancel a running or paused countdown, restart a finished one.
    Q_INVOKABLE void mini();
    // The answers of the page's and the alert's capsules.
    Q_INVOKABLE void add(double seconds);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void restart();

signals:
    void lookChanged();
    void selectedChanged();
    void buttonPlaceChanged();

private:
    void redraw();
    void followAnchor();
    void answer(const IslandTimerAnswer& answer);

    IslandModel& model_;
    TimerService& timer_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    IslandTimerLook look_;
    bool ringing_ = false;
    QRectF buttonBounds_;
    bool buttonPlaced_ = false;
    SecondTicks ticks_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
