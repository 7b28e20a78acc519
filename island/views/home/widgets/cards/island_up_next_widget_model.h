#pragma once

// IslandUpNextWidgetModel: the Up Next widget over the up-next service and the calendar store,
// drawn as the Up Next card in both sizes (compact when small): "Connect Calendar" while the
// calendar is not connected, "Nothing scheduled" without a meeting, else the meeting with its
// time badge, its title, a Join button for its web link and the meetings later today
// (island/home/widgets/cards/island_up_next_card_look.h). While the card is on screen it holds a token of the
// service, which then refreshes every 30 seconds. Join and Connect Calendar leave the island, so
// they go through the context's desktop action: at once on Home, after the unlock over the lock
// screen. Main thread; the services and the actions outlive it.

#include <QString>
#include <functional>
#include <vector>

#include "core/observable.h"
#include "island/home/widgets/cards/island_up_next_card_look.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class CalendarStore;
class IslandActionsObject;
class Scheduler;
class UpNextService;

class IslandUpNextWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // "connect", "empty" or "item".
    Q_PROPERTY(QString cardState READ cardState NOTIFY cardChanged)
    Q_PROPERTY(QString meetingTitle READ meetingTitle NOTIFY cardChanged)
    Q_PROPERTY(bool live READ live NOTIFY cardChanged)
    Q_PROPERTY(QString badge READ badge NOTIFY cardChanged)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY cardChanged)
    Q_PROPERTY(QString laterToday READ laterToday NOTIFY cardChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY cardChanged)
    // Under Connect Calendar once access was asked for and refused (no calendar folder, or access
    // off); empty otherwise.
    Q_PROPERTY(QString connectNote READ connectNote NOTIFY cardChanged)

public:
    // Runs work that leaves the island: at once, or once the user has unlocked.
    using Desktop = std::function<void(std::function<void()>)>;

    IslandUpNextWidgetModel(UpNextService& upNext, CalendarStore& calendar, Scheduler& scheduler,
                            IslandActionsObject& actions, Desktop desktop,
                            QObject* parent = nullptr);
    ~IslandUpNextWidgetModel() override;

    QString cardState() const;
    QString meetingTitle() const { return QString::fromStdString(look_.title); }
    bool live() const { return look_.live; }
    QString badge() const { return QString::fromStdString(look_.badge); }
    bool canJoin() const { return look_.joinURL.has_value(); }
    QString laterToday() const { return QString::fromStdString(look_.laterToday); }
    bool compact() const { return compact_; }
    QString connectNote() const;
    const IslandUpNextCardLook& lookForTest() const { return look_; }

    // The small widget draws the compact card.
    void setCompact(bool compact);
    // The card came on screen or left it: the service ticks while it shows.
    Q_INVOKABLE void setShown(bool shown);
    // Opens the meeting's web link through the desktop action.
    Q_INVOKABLE void join();
    // Asks for calendar access and shows the meetings as soon as it is granted.
    Q_INVOKABLE void connectCalendar();

signals:
    void cardChanged();

private:
    void redraw();

    UpNextService& upNext_;
    CalendarStore& calendar_;
    Scheduler& scheduler_;
    IslandActionsObject& actions_;
    Desktop desktop_;
    bool compact_ = false;
    IslandUpNextCardLook look_;
    Subscription running_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
