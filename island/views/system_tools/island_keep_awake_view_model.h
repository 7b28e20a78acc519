#pragma once

// IslandKeepAwakeViewModel: the keep-awake tool as QML sees it, over the keep-awake service
// (island_keep_awake_looks.h): the button (a click keeps the computer awake until stopped or lets
// it sleep again, a hold opens the menu) with the presence dot while the user is shown as active,
// and the menu of lengths with the Stay Active switch and the settings entry. While a session with
// an end runs its time left is drawn again once a second. Requests go through the island's
// actions. Main thread; the service outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "island/layout/tool_looks/island_keep_awake_looks.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/system_tools/island_menu_tool_model.h"

namespace korvane {

class KeepAwakeService;

class IslandKeepAwakeViewModel : public IslandMenuToolModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

    Q_PROPERTY(bool on READ on NOTIFY lookChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(bool showsInfinity READ showsInfinity NOTIFY lookChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY lookChanged)
    Q_PROPERTY(bool showsPresence READ showsPresence NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)
    // The menu: its choices (IslandModeButtonRows: title, symbol, active), the header's time
    // left, the Stay Active switch and the settings entry's title.
    Q_PROPERTY(QList<korvane::IslandModeButtonRow> choices READ choices NOTIFY lookChanged)
    Q_PROPERTY(QString menuTimeText READ menuTimeText NOTIFY lookChanged)
    Q_PROPERTY(bool staysActive READ staysActive NOTIFY lookChanged)
    Q_PROPERTY(QString stayActiveHelp READ stayActiveHelp CONSTANT)
    Q_PROPERTY(QString stayActiveValue READ stayActiveValue NOTIFY lookChanged)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    // The settings link is offered only where the settings window has its place.
    Q_PROPERTY(bool settingsShown READ settingsShown NOTIFY lookChanged)

public:
    IslandKeepAwakeViewModel(IslandModel& model, KeepAwakeService& keepAwake,
                             IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandKeepAwakeViewModel() override;

    bool on() const { return look_.on; }
    QString symbol() const;
    bool showsInfinity() const { return look_.showsInfinity; }
    QString timeText() const { return QString::fromStdString(look_.timeText); }
    bool showsPresence() const { return look_.showsPresence; }
    QString help() const { return QString::fromStdString(look_.help); }
    QString accessibilityValue() const { return QString::fromStdString(look_.accessibilityValue); }
    QList<IslandModeButtonRow> choices() const;
    QString menuTimeText() const { return QString::fromStdString(menuTimeText_); }
    bool staysActive() const;
    QString stayActiveHelp() const;
    QString stayActiveValue() const;
    QString settingsTitle() const;
    bool settingsShown() const;

    // How far the ring of a presence dot `diameter` across reaches beyond it.
    Q_INVOKABLE double presenceRing(double diameter) const;
    // The choice at `index` of choices: closes the menus, then keeps awake for that length.
    Q_INVOKABLE void choose(int index);
    // The Stay Active switch: asks for the opposite of what it shows; the menu stays open.
    Q_INVOKABLE void flipStayActive();
    // The settings entry: closes the menus, then opens the keep-awake settings.
    Q_INVOKABLE void openKeepAwakeSettings();

signals:
    void lookChanged();

protected:
    Size menuSize() const override { return kIslandKeepAwakeMenuSize; }

private:
    void follow();
    void redraw(bool changed = false);

    KeepAwakeService& keepAwake_;
    IslandKeepAwakeButtonLook look_;
    std::string menuTimeText_;
    Subscription tick_;
};

}  // namespace korvane
