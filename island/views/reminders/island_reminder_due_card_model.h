#pragma once

// IslandReminderDueCardModel: the card of the reminders that have just come due (the service's
// `alerting`), as IslandReminderDueCard.qml draws it in the reminders notice and in the alert card
// over the open island: nothing without one; for one, its bell in its list's colour, its title and
// detail line, Done and three snooze chips; for several, how many there are, the first three with
// a check circle and a ten-minute chip each, a link to the rest, All Done and a one-hour chip for
// all. Every control answers through `answer`; the card changes nothing itself.
//
// Built afresh on every published change of the service and at the start of every minute. Main
// thread; the service and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "core/observable.h"
#include "island/pages/island_reminder_answer.h"
#include "island/views/reminders/island_reminder_minutes.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

class RemindersService;
class Scheduler;

class IslandReminderDueCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(Layout layout READ layout NOTIFY changed)
    // The reminders shown (one, or the first three): maps of id, title, detail and tint.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    // One reminder's snooze chips (10 minutes, 1 hour, tomorrow morning): maps of title, symbol.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // The several layout's chips: 10 minutes on a row, 1 hour for all.
    Q_PROPERTY(QVariantMap rowChip READ rowChip NOTIFY changed)
    Q_PROPERTY(QVariantMap allChip READ allChip NOTIFY changed)
    // The card's height with the notice's padding, for its count.
    Q_PROPERTY(double height READ height NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    enum Layout { None, Single, Several };
    Q_ENUM(Layout)

    using Answer = std::function<void(const IslandReminderAnswer&)>;

    IslandReminderDueCardModel(RemindersService& service, Scheduler& mainQueue, Answer answer,
                               QObject* parent = nullptr);
    ~IslandReminderDueCardModel() override;

    Layout layout() const { return layout_; }
    QVariantList rows() const { return rows_; }
    QString headerText() const { return headerText_; }
    bool hasMore() const { return count_ > 3; }
    QString moreText() const { return moreText_; }
    QVariantList chips() const { return chips_; }
    QVariantMap rowChip() const { return rowChip_; }
    QVariantMap allChip() const { return allChip_; }
    double height() const;
    int count() const { return count_; }

    Q_INVOKABLE void done(const QString& id) const;
    // The single layout's chip at `index`.
    Q_INVOKABLE void snooze(const QString& id, int index) const;
    // A row's chip of the several layout.
    Q_INVOKABLE void snoozeRow(const QString& id) const;
    Q_INVOKABLE void doneAll() const;
    Q_INVOKABLE void snoozeAll() const;
    Q_INVOKABLE void openPage() const;
    Q_INVOKABLE void dismiss() const;

    // The fixed snooze times of one reminder's card.
    static std::vector<ReminderQuickTime> singleTimes();

signals:
    void changed();

private:
    void rebuild();
    void send(IslandReminderAnswer answer) const;

    RemindersService& service_;
    Answer answer_;
    Layout layout_ = None;
    int count_ = 0;
    QVariantList rows_;
    QString headerText_;
    QString moreText_;
    QVariantList chips_;
    QVariantMap rowChip_;
    QVariantMap allChip_;
    std::vector<Subscription> watches_;
    IslandReminderMinutes minutes_;
};

}  // namespace korvane
