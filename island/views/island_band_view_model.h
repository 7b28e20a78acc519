#pragma once

// IslandBandViewModel: the open island's band as QML sees it: the page tabs in their groups on
// the leading side (with the assistant's button after Meetings), the trailing tabs, the divider
// and the chrome, and the sizing of each side (IslandBandLayout). It measures the battery
// reading's width (the percentage 100 as the locale writes it, in Noto Sans 12 semibold) only
// when there is a battery. It follows the model's metrics, features and page. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/island_band_layout.h"
#include "island/island_tab.h"

namespace korvane {

class BatteryService;
class IslandActionsObject;
class IslandModel;

class IslandBandViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's page content")
    Q_PROPERTY(double sideWidth READ sideWidth NOTIFY layoutChanged)
    Q_PROPERTY(double reach READ reach NOTIFY layoutChanged)
    // Groups of items; each item a map: id (the tab's or tool's stored name), tab, tool ("" for
    // a tab), symbol, title, selected.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY layoutChanged)
    Q_PROPERTY(double leadingButtonSize READ leadingButtonSize NOTIFY layoutChanged)
    Q_PROPERTY(double leadingSpacing READ leadingSpacing NOTIFY layoutChanged)
    Q_PROPERTY(double groupSpacing READ groupSpacing NOTIFY layoutChanged)
    // The trailing tabs, items as above.
    Q_PROPERTY(QVariantList trailingTabs READ trailingTabs NOTIFY layoutChanged)
    Q_PROPERTY(double trailingButtonSize READ trailingButtonSize NOTIFY layoutChanged)
    Q_PROPERTY(double trailingSpacing READ trailingSpacing NOTIFY layoutChanged)
    Q_PROPERTY(double batteryPadding READ batteryPadding NOTIFY layoutChanged)
    Q_PROPERTY(double dividerPadding READ dividerPadding NOTIFY layoutChanged)
    Q_PROPERTY(bool showsBatteryReading READ showsBatteryReading NOTIFY layoutChanged)
    Q_PROPERTY(bool showsScreenSharing READ showsScreenSharing NOTIFY layoutChanged)
    // The page on show, by its stored name.
    Q_PROPERTY(QString tab READ tab NOTIFY layoutChanged)
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actions CONSTANT)

public:
    // What the page content decides for the band.
    struct Offer {
        bool showsWeather = true;
        bool showsNotifications = true;
        // The panel can be kept out of other programs' screen sharing.
        bool screenSharingAvailable = false;
    };

    // `model`, `battery` and `actions` outlive the view model.
    IslandBandViewModel(IslandModel& model, const BatteryService& battery,
                        IslandActionsObject& actions, Offer offer, QObject* parent = nullptr);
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
    QVariantList trailingTabs() const;
    double trailingButtonSize() const { return layout_.trailing.buttonSize; }
    double trailingSpacing() const { return layout_.trailing.spacing; }
    double batteryPadding() const { return layout_.trailing.batteryPadding; }
    double dividerPadding() const { return layout_.trailing.dividerPadding; }
    bool showsBatteryReading() const { return layout_.trailing.showsBatteryReading; }
    bool showsScreenSharing() const { return layout_.showsScreenSharing; }
    QString tab() const;
    IslandActionsObject* actions() const { return &actions_; }

    // Shows the page `tab` (a stored name) in the island's spring, as a band tab does; an unknown
    // name does nothing.
    Q_INVOKABLE void show(const QString& tab);

signals:
    void layoutChanged();

private:
    void refresh();

    IslandModel& model_;
    const BatteryService& battery_;
    IslandActionsObject& actions_;
    Offer offer_;
    std::optional<double> readingWidth_;
    IslandBandLayout layout_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
