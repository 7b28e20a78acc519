#pragma once

// IslandKeyboardLockViewModel: the keyboard-lock tool as QML sees it, over the keyboard-lock
// service (island_keyboard_lock_looks.h): the button (a click locks for a minute or unlocks, a
// hold opens the menu) and the menu of lengths with "Clean Screen" (the strip shown while the
// keyboard is locked is IslandKeyboardLockStripModel's). While a timed lock runs its time left is
// drawn again once a second; the Escape ring's fill is read by the button on every frame while
// Escape is held. Requests go
// through the island's actions. Main thread; the service outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "island/layout/tool_looks/island_keyboard_lock_looks.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/system_tools/island_menu_tool_model.h"

namespace korvane {

class KeyboardLockService;

class IslandKeyboardLockViewModel : public IslandMenuToolModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

public:
    // What follows the glyph (IslandKeyboardLockViewModel.TimeLeft, ...): IslandKeyboardLockStatus.
    enum Status { NoStatus, EscapeRing, TimeLeft, Infinity };
    Q_ENUM(Status)

private:
    Q_PROPERTY(bool locked READ locked NOTIFY lookChanged)
    Q_PROPERTY(Status status READ status NOTIFY lookChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)
    // The menu: its choices (IslandModeButtonRows: title, symbol, active), "Clean Screen"
    // selected, the header's time left.
    Q_PROPERTY(QList<korvane::IslandModeButtonRow> choices READ choices NOTIFY lookChanged)
    Q_PROPERTY(bool cleansScreen READ cleansScreen NOTIFY lookChanged)
    Q_PROPERTY(QString menuTimeText READ menuTimeText NOTIFY lookChanged)

public:
    IslandKeyboardLockViewModel(IslandModel& model, KeyboardLockService& keyboardLock,
                                IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandKeyboardLockViewModel() override;

    bool locked() const { return look_.locked; }
    Status status() const { return statusOf(look_.status); }
    QString timeText() const { return QString::fromStdString(look_.timeText); }
    QString help() const { return QString::fromStdString(look_.help); }
    QString accessibilityValue() const { return QString::fromStdString(look_.accessibilityValue); }
    QList<IslandModeButtonRow> choices() const;
    bool cleansScreen() const;
    QString menuTimeText() const { return QString::fromStdString(menuTimeText_); }

    // How far the Escape ring is filled now; 0 while Escape is not held.
    Q_INVOKABLE double escapeProgress() const;
    // The choice at `index` of choices: closes the menus, then locks for that length.
    Q_INVOKABLE void choose(int index);
    // "Clean Screen": closes the menus, then locks until unlocked with the screen covered.
    Q_INVOKABLE void cleanScreen();

signals:
    void lookChanged();

protected:
    Size menuSize() const override { return kIslandKeyboardLockMenuSize; }

private:
    static Status statusOf(IslandKeyboardLockStatus status);
    void follow();
    void redraw(bool sessionChanged = false);

    KeyboardLockService& keyboardLock_;
    IslandKeyboardLockButtonLook look_;
    std::string menuTimeText_;
    Subscription tick_;
};

}  // namespace korvane
