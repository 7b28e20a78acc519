#pragma once

// IslandRemindersWidgetModel: the Reminders widget on Home over the reminders service. Before the
// reminders may be read both sizes are the small face with "Not Connected" and a Connect button.
// Connected, the small face shows how many reminders are due today (overdue ones too) with the
// first reminder of the agenda named under it, and the medium one lists the first three open
// reminders (those with a due first) with a check circle each, under a header with the count.
// It redraws on each change of the service and at the start of every minute.
//
// Main thread; the service and the scheduler outlive it.

#include <QVariantList>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/reminders/island_reminder_minutes.h"

namespace korvane {

class RemindersService;
class Scheduler;

class IslandRemindersWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // The reminders may be read: the medium size draws its own rows.
    Q_PROPERTY(bool connected READ connected NOTIFY rowsChanged)
    // The medium header's count; empty when nothing is due today.
    Q_PROPERTY(QString badge READ badge NOTIFY rowsChanged)
    // Up to three: maps of id, title, dueText (empty without a due), overdue and tint.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    static constexpr int kMediumRows = 3;

    IslandRemindersWidgetModel(RemindersService& service, Scheduler& mainQueue,
                               QObject* parent = nullptr);
    ~IslandRemindersWidgetModel() override;

    bool connected() const { return connected_; }
    QString badge() const { return badge_; }
    QVariantList rows() const { return rows_; }

    // The Connect button: asks for access, as the Reminders page does.
    void pressButton() override;
    // A row's check circle.
    Q_INVOKABLE void complete(const QString& id) const;

signals:
    void rowsChanged();

private:
    void redraw();

    RemindersService& service_;
    bool connected_ = false;
    QString badge_;
    QVariantList rows_;
    std::vector<Subscription> watches_;
    IslandReminderMinutes minutes_;
};

}  // namespace korvane
