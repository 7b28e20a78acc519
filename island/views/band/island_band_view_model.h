#pragma once

// IslandBandViewModel: the open island's band as QML sees it: the page tabs in their groups on
// the leading side (with the assistant's button after Meetings), the trailing tabs, the divider
// and the chrome, and the sizing of each side (IslandBandLayout). It measures the battery
// reading's width (the percentage 100 as the locale writes it, in Noto Sans 12 semibold) only
// while there is a battery, and makes the battery button. It follows the model's metrics,
// features and page, and whether the battery service knows any battery. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <map>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/island_tab.h"
#include "island/layout/arrangement/island_band_layout.h"
#include "settings/storage/setting.h"

namespace korvane {

struct AppNotificationHistory;

class BatteryService;
class IslandActionsObject;
class IslandBatteryButtonModel;
class IslandWeatherButtonModel;
class WeatherStore;
class Scheduler;
class IslandChromeButtonModel;
class IslandModel;
class RemindersService;
struct IslandBandItemRow;

class IslandBandViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's page content")
public:
    // The view that stands for a band item, as QML compares it (IslandBandViewModel.TabView, ...).
    enum ItemView {
        TabView,
        RemindersView,
        BatteryView,
        WeatherView,
        DownloadsView,
        NotificationsView,
        AssistantView
    };
    Q_ENUM(ItemView)

private:
    Q_MOC_INCLUDE("island/views/island_actions_object.h")
    Q_MOC_INCLUDE("island/views/band/island_chrome_button_model.h")
    Q_MOC_INCLUDE("island/views/band/island_battery_button_model.h")
    Q_PROPERTY(double sideWidth READ sideWidth NOTIFY layoutChanged)
    Q_PROPERTY(double reach READ reach NOTIFY layoutChanged)
    // Groups of items, each a list of IslandBandItemRow.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY layoutChanged)
    Q_PROPERTY(double leadingButtonSize READ leadingButtonSize NOTIFY layoutChanged)
    Q_PROPERTY(double leadingSpacing READ leadingSpacing NOTIFY layoutChanged)
    Q_PROPERTY(double groupSpacing READ groupSpacing NOTIFY layoutChanged)
    // The trailing tabs, each an IslandBandItemRow.
    Q_PROPERTY(
        QList<korvane::IslandBandItemRow> trailingTabs READ trailingTabs NOTIFY layoutChanged)
    Q_PROPERTY(double trailingButtonSize READ trailingButtonSize NOTIFY layoutChanged)
    Q_PROPERTY(double trailingSpacing READ trailingSpacing NOTIFY layoutChanged)
    Q_PROPERTY(double batteryPadding READ batteryPadding NOTIFY layoutChanged)
    Q_PROPERTY(double dividerPadding READ dividerPadding NOTIFY layoutChanged)
    Q_PROPERTY(bool showsBatteryReading READ showsBatteryReading NOTIFY layoutChanged)
    Q_PROPERTY(bool showsScreenSharing READ showsScreenSharing NOTIFY layoutChanged)
    // The page on show, by its stored name.
    Q_PROPERTY(QString tab READ tab NOTIFY layoutChanged)
    // The Notifications tab is the bell that counts the mirror's unread notifications.
    Q_PROPERTY(bool countsNotifications READ countsNotifications CONSTANT)
    // The Reminders tab counts the reminders due today, and publishes its bounds to the alert
    // card over the open island (null without one).
    Q_PROPERTY(bool countsReminders READ countsReminders CONSTANT)
    Q_PROPERTY(QObject* remindersAlert READ remindersAlert CONSTANT)
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actions CONSTANT)
    // The assistant's band button and menu; null for a band shown without the island's view.
    Q_PROPERTY(QObject* assistant READ assistant CONSTANT)
    // The running downloads for the Downloads button (an IslandDownloadActivityModel); null:
    // the plain button.
    Q_PROPERTY(QObject* downloadActivity READ downloadActivity CONSTANT)
    // The chrome: the pin, the screen-sharing eye (null where the band leaves it out) and the
    // gear of the page on show.
    Q_PROPERTY(korvane::IslandChromeButtonModel* pinButton READ pinButton CONSTANT)
    Q_PROPERTY(korvane::IslandChromeButtonModel* screenSharingButton READ screenSharingButton NOTIFY
                   layoutChanged)
    Q_PROPERTY(korvane::IslandChromeButtonModel* settingsButton READ settingsButton CONSTANT)
    // The battery button of the Battery page.
    Q_PROPERTY(korvane::IslandBatteryButtonModel* batteryButton READ batteryButton CONSTANT)
    // The Weather button's alert dot and texts; none until the band is handed the weather.
    Q_PROPERTY(korvane::IslandWeatherButtonModel* weatherButton READ weatherButton NOTIFY
                   weatherButtonChanged)

public:
    // What the page content decides for the band.
    struct Offer {
        bool showsWeather = true;
        bool showsNotifications = true;
        // The panel can be kept out of other programs' screen sharing.
        bool screenSharingAvailable = false;
    };

    // `model`, `battery`, `actions` and `hideFromScreenSharing` outlive the view model. Without
    // the setting the band leaves the screen-sharing eye out.
    IslandBandViewModel(IslandModel& model, BatteryService& battery, IslandActionsObject& actions,
                        Offer offer, Setting<bool>* hideFromScreenSharing = nullptr,
                        QObject* parent = nullptr);
    ~IslandBandViewModel() override;

    // The width of the battery's reading "100%" as `locale` writes it, rounded up.
    static double batteryReadingWidth(const std::string& locale);

    const IslandBandLayout& layout() const { return layout_; }
    double sideWidth() const { return layout_.sideWidth; }
    double reach() const { return layout_.reach; }
    QVariantList groups() const;
    double leadingButtonSize() const { return layout_.leading.buttonSize; }
    double leadingSpacing() const { return layout_.leading.spacing; }
    double groupSpacing() const { return layout_.leading.groupSpacing; }
    QList<IslandBandItemRow> trailingTabs() const;
    double trailingButtonSize() const { return layout_.trailing.buttonSize; }
    double trailingSpacing() const { return layout_.trailing.spacing; }
    double batteryPadding() const { return layout_.trailing.batteryPadding; }
    double dividerPadding() const { return layout_.trailing.dividerPadding; }
    bool showsBatteryReading() const { return layout_.trailing.showsBatteryReading; }
    bool showsScreenSharing() const { return layout_.showsScreenSharing; }
    QString tab() const;
    IslandActionsObject* actions() const { return &actions_; }
    IslandChromeButtonModel* pinButton() const { return pin_; }
    IslandChromeButtonModel* screenSharingButton() const;
    IslandChromeButtonModel* settingsButton() const { return settings_; }
    IslandBatteryButtonModel* batteryButton() const { return batteryButton_; }
    IslandWeatherButtonModel* weatherButton() const { return weatherButton_; }
    // The Weather button follows `weather` (which outlives the view model) on `scheduler`'s clock.
    void showWeatherOf(WeatherStore& weather, Scheduler& scheduler);

    // What the page content decides for the band, when the settings behind it change.
    void setOffer(Offer offer);
    // The Notifications tab counts the unread records of `history` (it outlives the band); set
    // before the tabs are made.
    void setNotifications(Observable<AppNotificationHistory>* history) { notifications_ = history; }
    bool countsNotifications() const { return notifications_ != nullptr; }
    // The assistant's surfaces, set once before the band is shown; it outlives the band.
    void setAssistant(QObject* assistant) { assistant_ = assistant; }
    QObject* assistant() const { return assistant_; }
    void setDownloadActivity(QObject* activity) { downloadActivity_ = activity; }
    // The reminders the Reminders tab counts; without them it is the plain tab.
    void setReminders(RemindersService* reminders) { reminders_ = reminders; }
    bool countsReminders() const { return reminders_ != nullptr; }
    void setRemindersAlert(QObject* alert) { remindersAlert_ = alert; }
    QObject* remindersAlert() const { return remindersAlert_; }
    QObject* downloadActivity() const { return downloadActivity_; }

    // The band tab of the page `tab` (a stored name), made on first use and kept with the band;
    // null for an unknown name.
    Q_INVOKABLE korvane::IslandChromeButtonModel* tabButton(const QString& tab);

    // Shows the page `tab` (a stored name) in the island's spring, as a band tab does; the Chat
    // page opens through the assistant's ask action, which gives its ask bar the keyboard (as
    // its shortcut does). An unknown name does nothing.
    Q_INVOKABLE void show(const QString& tab);

signals:
    void weatherButtonChanged();
    void layoutChanged();

private:
    void refresh();

    IslandModel& model_;
    void measureBattery();

    BatteryService& battery_;
    IslandBatteryButtonModel* batteryButton_ = nullptr;
    IslandWeatherButtonModel* weatherButton_ = nullptr;
    IslandActionsObject& actions_;
    QObject* assistant_ = nullptr;
    QObject* downloadActivity_ = nullptr;
    RemindersService* reminders_ = nullptr;
    QObject* remindersAlert_ = nullptr;
    Offer offer_;
    Observable<AppNotificationHistory>* notifications_ = nullptr;
    Setting<bool>* hideFromScreenSharing_;
    std::optional<double> readingWidth_;
    // Children of the view model.
    IslandChromeButtonModel* pin_ = nullptr;
    IslandChromeButtonModel* screenSharing_ = nullptr;
    IslandChromeButtonModel* settings_ = nullptr;
    std::map<IslandTab, IslandChromeButtonModel*> tabButtons_;
    IslandBandLayout layout_;
    std::vector<Subscription> watches_;
};

// An item of the band: id (the tab's or tool's stored name), tab, tool (empty for a tab), symbol,
// title, whether it is the page on show and the view that stands for it.
struct IslandBandItemRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString tab MEMBER tab)
    Q_PROPERTY(QString tool MEMBER tool)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(korvane::IslandBandViewModel::ItemView view MEMBER view)

public:
    QString id;
    QString tab;
    QString tool;
    QString symbol;
    QString title;
    bool selected = false;
    IslandBandViewModel::ItemView view = IslandBandViewModel::TabView;
};

}  // namespace korvane
