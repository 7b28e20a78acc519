#pragma once

// IslandRemindersSidebarModel: the Reminders page's left column as IslandRemindersSidebar.qml
// draws it: the four scope tiles (Today, Scheduled, All, Completed) with their live counts and
// tints, one row per visible list with its colour and count, and whether the desktop has a
// reminders application for the button at the foot. Choosing a tile or a row makes it the page's
// scope and closes an open rename and open quick times, even when it was the scope already.
//
// Built afresh on every published change of the service, the page's scope and the hidden lists,
// and at the start of every day (the Today tile's title). Main thread; the service, the page
// state, the settings and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "core/observable.h"

namespace korvane {

class AppSettings;
class IslandRemindersNavigation;
class RemindersService;
class Scheduler;

class IslandRemindersSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Reminders page")
    // Today, Scheduled, All, Completed: maps of symbol, title, hasCount, countText, tint,
    // selected.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // The visible lists: maps of id, name, color, hasCount, countText, selected.
    Q_PROPERTY(QVariantList lists READ lists NOTIFY changed)
    Q_PROPERTY(bool opensRemindersApp READ opensRemindersApp CONSTANT)

public:
    // `openRemindersApp` empty: the desktop has no reminders application, and the button does
    // not show.
    IslandRemindersSidebarModel(RemindersService& service, IslandRemindersNavigation& navigation,
                                AppSettings& settings, Scheduler& mainQueue,
                                std::function<void()> openRemindersApp,
                                QObject* parent = nullptr);
    ~IslandRemindersSidebarModel() override;

    QVariantList tiles() const { return tiles_; }
    QVariantList lists() const { return lists_; }
    bool opensRemindersApp() const { return static_cast<bool>(openRemindersApp_); }

    // The tile at `index` (0 Today, 1 Scheduled, 2 All, 3 Completed).
    Q_INVOKABLE void selectTile(int index);
    Q_INVOKABLE void selectList(const QString& id);
    Q_INVOKABLE void openRemindersApp() const;

signals:
    void changed();

private:
    void rebuild();
    void armDay();

    RemindersService& service_;
    IslandRemindersNavigation& navigation_;
    Scheduler& mainQueue_;
    std::function<void()> openRemindersApp_;
    QVariantList tiles_;
    QVariantList lists_;
    std::vector<Subscription> watches_;
    Subscription day_;
};

}  // namespace korvane
