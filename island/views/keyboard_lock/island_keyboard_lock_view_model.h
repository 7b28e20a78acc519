#pragma once

// IslandKeyboardLockViewModel: the keyboard-lock tool's button and its pop-out menu as QML sees
// them, over the keyboard-lock service and the island model. A click on the button presses the
// tool (lock for a minute, or unlock); holding it for 0.4 s without moving more than 10 points,
// or the assistive "Choose how long", opens the menu, and the click that ends the hold is
// swallowed. The menu (360 x 146, beside the button) offers the four timed locks, "Until
// Unlocked" and "Clean Screen"; a choice is selected while the running lock is of its duration
// without cleaning the screen, "Clean Screen" while the running lock cleans it. Its header shows
// the time left of a timed lock, read again once a second while the menu is open. Every choice
// closes the menus first and goes through the island's actions; without a handler it does
// nothing. Main thread; the model, service and actions outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/views/controls/island_button_rows.h"
#include "island/views/island_pop_out_place.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;
class KeyboardLockService;

class IslandKeyboardLockViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool locked READ locked NOTIFY lookChanged)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY lookChanged)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY lookChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY menuChanged)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY menuChanged)
    Q_PROPERTY(double menuWidth READ menuWidth CONSTANT)
    Q_PROPERTY(double menuHeight READ menuHeight CONSTANT)
    Q_PROPERTY(int menuFadeDuration READ menuFadeDuration CONSTANT)
    // The four timed choices (indexes 0 to 3 of choose()): title and isOn (selected).
    Q_PROPERTY(QList<korvane::IslandToggleRow> timedChoices READ timedChoices NOTIFY lookChanged)
    // "Until Unlocked" (index 4 of choose()).
    Q_PROPERTY(QString untilUnlockedTitle READ untilUnlockedTitle CONSTANT)
    Q_PROPERTY(bool untilUnlockedSelected READ untilUnlockedSelected NOTIFY lookChanged)
    Q_PROPERTY(bool cleanScreenSelected READ cleanScreenSelected NOTIFY lookChanged)
    // "12 sec left" while a timed lock runs; empty otherwise.
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY lookChanged)

public:
    IslandKeyboardLockViewModel(IslandModel& model, KeyboardLockService& keyboardLock,
                                IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandKeyboardLockViewModel() override;

    bool locked() const;
    QString buttonHelp() const;
    QString buttonValue() const;
    bool menuOpen() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    double menuWidth() const;
    double menuHeight() const;
    int menuFadeDuration() const;
    QList<IslandToggleRow> timedChoices() const;
    QString untilUnlockedTitle() const;
    bool untilUnlockedSelected() const;
    bool cleanScreenSelected() const;
    QString timeLeft() const;

    // The button's bounds in the window, where the menu hangs.
    Q_INVOKABLE void setAnchor(double x, double y, double width, double height);
    // Asks the button to publish its bounds again.
    Q_INVOKABLE void requestAnchor() { emit anchorRequested(); }
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // "Choose how long": opens the menu as a hold does.
    Q_INVOKABLE void openMenu();
    // The backdrop: closes every tool menu at once.
    Q_INVOKABLE void closeMenus();
    Q_INVOKABLE korvane::IslandPopOutPlace placeMenu(double originX, double originY, double width,
                                                     double height) const;
    // The duration at `index` (the four timed ones, then until unlocked): closes the menus,
    // then locks for it.
    Q_INVOKABLE void choose(int index);
    // "Clean Screen": closes the menus, then locks until unlocked while the screen is black.
    Q_INVOKABLE void cleanScreen();

signals:
    void lookChanged();
    void menuChanged();
    void anchorRequested();

private:
    void followMenu();
    bool selects(KeyboardLockDuration duration) const;
    void pressTool() const;

    IslandModel& model_;
    KeyboardLockService& keyboardLock_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
    // Once a second while the menu is open and a timed lock runs: the time left.
    Subscription ticks_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
