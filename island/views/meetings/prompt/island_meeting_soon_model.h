#pragma once

// IslandMeetingSoonModel: what the meeting-soon strip and peek (IslandMeetingSoonStrip,
// IslandMeetingSoonPeek) show of the meeting the meeting-soon service announces: its symbol,
// title, time line and minutes left, or the blinking dot once less than a minute is left
// (island/meetings/prompt/island_meeting_soon_look.h), and which of Join and Record it offers. It follows
// the service's event and, while there is one, looks at the clock every second, telling its views
// only of what changed. The buttons send their IslandMeetingActions (join with the link, record
// with the event, dismissSoon, showPage at the event) to the island's meeting requests. With
// reduced motion the dot stays opaque. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/observable.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

class IslandMeetingRequests;
struct IslandMeetingAction;
class MeetingSoonService;
class Scheduler;

class IslandMeetingSoonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model and the pictures of the views")
public:
    // The two views that show the model, the island's strip and its peek, as a picture of the
    // views names the one it draws (IslandMeetingSoonModel.Strip, ...).
    enum Form { Strip, Peek };
    Q_ENUM(Form)

private:
    Q_PROPERTY(bool hasEvent READ hasEvent NOTIFY eventChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY eventChanged)
    Q_PROPERTY(QString title READ title NOTIFY eventChanged)
    Q_PROPERTY(bool joinShown READ joinShown NOTIFY eventChanged)
    Q_PROPERTY(bool recordShown READ recordShown NOTIFY eventChanged)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY timeChanged)
    Q_PROPERTY(QString countdown READ countdown NOTIFY timeChanged)
    Q_PROPERTY(bool showsDot READ showsDot NOTIFY timeChanged)
    Q_PROPERTY(double dotOpacity READ dotOpacity NOTIFY timeChanged)

public:
    // `service` none: nothing is announced. `timers` none: the texts follow the event only.
    IslandMeetingSoonModel(MeetingSoonService* service, Scheduler* timers, bool reduceMotion,
                           std::function<IslandMeetingRequests*()> meetings,
                           QObject* parent = nullptr);

    bool hasEvent() const { return event_.has_value(); }
    QString symbol() const;
    QString title() const;
    bool joinShown() const;
    bool recordShown() const;
    QString timeLine() const { return timeLine_; }
    QString countdown() const { return countdown_; }
    bool showsDot() const { return showsDot_; }
    double dotOpacity() const { return dotOpacity_; }

    Q_INVOKABLE void join();
    Q_INVOKABLE void record();
    Q_INVOKABLE void dismiss();
    // A click on the card outside its buttons: the Meetings page at this meeting.
    Q_INVOKABLE void showPage();

signals:
    void eventChanged();
    void timeChanged();

private:
    void follow(const std::optional<CalendarEvent>& event);
    void refreshTime();
    void send(const IslandMeetingAction& action);

    Scheduler* timers_;
    bool reduceMotion_;
    std::function<IslandMeetingRequests*()> meetings_;
    std::optional<CalendarEvent> event_;
    QString timeLine_;
    QString countdown_;
    bool showsDot_ = false;
    double dotOpacity_ = 1;
    Subscription subscription_;
    Subscription ticker_;
};

}  // namespace korvane
