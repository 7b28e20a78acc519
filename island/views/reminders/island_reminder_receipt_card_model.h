#pragma once

// IslandReminderReceiptCardModel: the card of a reminder receipt notice, as
// IslandReminderReceiptCard.qml draws it: what happened ("Reminder Set", "Completed", "Snoozed")
// with its symbol, the reminder's title and detail line (its due, repeat and list), Undo, and for
// a reminder just added the quick times that give it a due. The reminder is looked up again in the
// service on every build, so that a picked time shows at once; one the service no longer holds
// open shows as the receipt has it. Every control answers through `answer`.
//
// Follows the island model's notice (a receipt, or none), the service, and the start of every
// minute. Main thread; the notice, the service and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/notices/island_notice.h"
#include "island/views/reminders/island_reminder_due_card_model.h"
#include "island/views/reminders/island_reminder_minutes.h"

namespace korvane {

class IslandReminderReceiptCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The receipt's reminder id: a new one cross-fades the card.
    Q_PROPERTY(QString reminderID READ reminderID NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    // The quick times of a reminder just added: maps of title and symbol.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool hasChips READ hasChips NOTIFY changed)

public:
    IslandReminderReceiptCardModel(RemindersService& service,
                                   Observable<std::optional<IslandNotice>>& notice,
                                   Scheduler& mainQueue, IslandReminderDueCardModel::Answer answer,
                                   QObject* parent = nullptr);
    ~IslandReminderReceiptCardModel() override;

    bool shown() const { return receipt_.has_value(); }
    QString reminderID() const { return reminderID_; }
    QString symbol() const { return symbol_; }
    QString heading() const { return heading_; }
    QString title() const { return title_; }
    QString detail() const { return detail_; }
    QVariantList chips() const { return chips_; }
    bool hasChips() const { return !chips_.isEmpty(); }

    Q_INVOKABLE void undo() const;
    // The quick time at `index` of the chips, for the reminder as it is now.
    Q_INVOKABLE void pick(int index) const;

signals:
    void changed();

private:
    void rebuild();
    // The receipt's reminder as the service holds it now, else as the receipt has it.
    ReminderItem current() const;

    RemindersService& service_;
    Observable<std::optional<IslandNotice>>& notice_;
    IslandReminderDueCardModel::Answer answer_;
    std::optional<IslandReminderReceipt> receipt_;
    std::vector<ReminderQuickTime> times_;
    QString reminderID_;
    QString symbol_;
    QString heading_;
    QString title_;
    QString detail_;
    QVariantList chips_;
    std::vector<Subscription> watches_;
    IslandReminderMinutes minutes_;
};

}  // namespace korvane
