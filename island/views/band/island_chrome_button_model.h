#pragma once

// IslandChromeButtonModel: one of the small controls of the open island's band as QML draws it
// (IslandChromeButton.qml): a page tab, the pin, the screen-sharing eye or the settings gear, with
// its symbol, its resting and hovered colours, the circle behind it, its tooltip and accessibility
// texts, the height of its clickable strip, and what a click does. Each follows the state it
// shows (the page on show, the pin, the hideFromScreenSharing setting) and redraws when it
// changes. Made in C++ by the band; main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/layout/buttons/island_chrome_buttons.h"
#include "settings/settings_destination.h"
#include "settings/storage/setting.h"

namespace korvane {

class IslandModel;
class RemindersService;
struct AppNotificationHistory;
class IslandToolRequests;

class IslandChromeButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's band")
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(QColor restingColor READ restingColor NOTIFY lookChanged)
    Q_PROPERTY(QColor hoveredColor READ hoveredColor NOTIFY lookChanged)
    Q_PROPERTY(bool hasCircle READ hasCircle NOTIFY lookChanged)
    Q_PROPERTY(QColor circleColor READ circleColor NOTIFY lookChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY lookChanged)
    // The words the tip shows: none for the tab of the page on show, which names itself just under
    // the band, where the tip stands (the Chat page's title "Chat" lay under a tip "Chat").
    Q_PROPERTY(QString shownTip READ shownTip NOTIFY lookChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY lookChanged)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY lookChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY lookChanged)
    // Whether assistive tools are offered an on/off toggle, and its state.
    Q_PROPERTY(bool checkable READ checkable NOTIFY lookChanged)
    Q_PROPERTY(bool checked READ checked NOTIFY lookChanged)
    // The count on the button's corner; empty: none.
    Q_PROPERTY(QString badge READ badge NOTIFY lookChanged)
    // The height of the clickable strip the button fills (the band's, or the reach it is given).
    Q_PROPERTY(double stripHeight READ stripHeight NOTIFY lookChanged)
    // Whether the band shows the button: the gear of a page whose settings place the settings
    // window does not have yet is left out.
    Q_PROPERTY(bool shown READ shown NOTIFY lookChanged)

public:
    ~IslandChromeButtonModel() override;

    // The tab of `tab`: selected while the model shows it; a click runs `open` when given, else
    // shows it in the island's content spring (again, when it already shows: the tool menus
    // close). `model` outlives it.
    static std::unique_ptr<IslandChromeButtonModel> bandTab(IslandModel& model, IslandTab tab,
                                                            std::function<void()> open = {});
    // The Notifications tab: as bandTab, with the unread count of `history` on its bell; both
    // outlive it.
    static std::unique_ptr<IslandChromeButtonModel> notificationsTab(
        IslandModel& model, Observable<AppNotificationHistory>& history,
        std::function<void()> open);
    // The Reminders tab: as bandTab, with the count of reminders due today on its checklist
    // while the reminders may be read; `service` outlives it.
    static std::unique_ptr<IslandChromeButtonModel> remindersTab(IslandModel& model,
                                                                 RemindersService& service,
                                                                 std::function<void()> open);
    // The pin: follows the model's pin; a click presses the pin tool of the tools `tools` finds
    // then (none: the click does nothing).
    static std::unique_ptr<IslandChromeButtonModel> pin(IslandModel& model,
                                                        std::function<IslandToolRequests*()> tools);
    // The eye: follows the setting; a click turns it over. `setting` outlives it.
    static std::unique_ptr<IslandChromeButtonModel> screenSharing(Setting<bool>& setting,
                                                                  double reach);
    // The gear: a click calls `open` with the link's destination.
    static std::unique_ptr<IslandChromeButtonModel> settings(
        IslandSettingsLink link, double reach,
        std::function<void(const SettingsDestination&)> open);
    // The band's gear: leads to the settings place of the page the model shows, and follows the
    // page and the band's height; shown only where `has` says the settings window has that place
    // (empty: everywhere). `model` outlives it.
    static std::unique_ptr<IslandChromeButtonModel> settingsOfPage(
        IslandModel& model, std::function<void(const SettingsDestination&)> open,
        std::function<bool(const SettingsDestination&)> has = {});

    Q_INVOKABLE void click();
    // Works out again whether the button is shown (the gear: once the island's links change).
    void recheck();

    const IslandChromeButtonLook& look() const { return look_; }
    QString symbol() const { return QString::fromStdString(look_.symbol); }
    QColor restingColor() const { return colour(look_.resting); }
    QColor hoveredColor() const { return colour(look_.hovered); }
    bool hasCircle() const { return look_.hasCircle; }
    QColor circleColor() const { return colour(look_.circle); }
    QString tooltip() const { return QString::fromStdString(look_.tooltip); }
    QString shownTip() const { return look_.selected ? QString() : tooltip(); }
    QString accessibleName() const { return QString::fromStdString(look_.accessibilityLabel); }
    QString accessibleValue() const { return QString::fromStdString(look_.accessibilityValue); }
    bool selected() const { return look_.selected; }
    bool checkable() const { return look_.checkable; }
    bool checked() const { return look_.checked; }
    QString badge() const { return QString::fromStdString(look_.badge); }
    double stripHeight() const { return stripHeight_; }
    bool shown() const { return shown_; }

signals:
    void lookChanged();

private:
    IslandChromeButtonModel() = default;
    static QColor colour(const IslandChromeTint& tint);
    void show(IslandChromeButtonLook look, double stripHeight);

    IslandChromeButtonLook look_;
    double stripHeight_ = 0;
    bool shown_ = true;
    std::function<void()> click_;
    std::function<void()> recheck_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
