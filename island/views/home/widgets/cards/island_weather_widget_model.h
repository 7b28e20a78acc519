#pragma once

// IslandWeatherWidgetModel: the Weather widget over the weather store, drawn as the Weather card
// in both sizes (compact when small): the conditions while the store's reading is young, else the
// status view that says why there is no weather (island/home/widgets/cards/island_weather_card_look.h). While
// the card is on screen it asks the store to refresh at once and every 300 seconds; the store
// decides by its own rules whether to fetch. "Try Again" asks it to fetch whatever the reading's
// age, "Use My Location" to follow the current location. Main thread; the store and the
// scheduler outlive it.

#include <QString>
#include <vector>

#include "core/observable.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class Scheduler;
class WeatherStore;

class IslandWeatherWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // "conditions" or "status".
    Q_PROPERTY(QString cardView READ cardView NOTIFY cardChanged)
    Q_PROPERTY(double cardOpacity READ cardOpacity NOTIFY cardChanged)
    Q_PROPERTY(QString conditionSymbol READ conditionSymbol NOTIFY cardChanged)
    Q_PROPERTY(QString temperature READ temperature NOTIFY cardChanged)
    Q_PROPERTY(QString condition READ condition NOTIFY cardChanged)
    // The place and the high and low, joined by a middle dot where both are there.
    Q_PROPERTY(QString detail READ detail NOTIFY cardChanged)
    Q_PROPERTY(bool spinner READ spinner NOTIFY cardChanged)
    Q_PROPERTY(bool iconDimmed READ iconDimmed NOTIFY cardChanged)
    Q_PROPERTY(QString message READ message NOTIFY cardChanged)
    Q_PROPERTY(QString actionTitle READ actionTitle NOTIFY cardChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY cardChanged)

public:
    static constexpr Duration kRefreshInterval = std::chrono::seconds(300);

    IslandWeatherWidgetModel(WeatherStore& weather, Scheduler& scheduler,
                             QObject* parent = nullptr);
    ~IslandWeatherWidgetModel() override;

    QString cardView() const;
    double cardOpacity() const { return look_.opacity; }
    QString conditionSymbol() const { return QString::fromStdString(look_.symbol); }
    QString temperature() const { return QString::fromStdString(look_.temperature); }
    QString condition() const { return QString::fromStdString(look_.condition); }
    QString detail() const;
    bool spinner() const { return look_.spinner; }
    bool iconDimmed() const { return look_.iconDimmed; }
    QString message() const { return QString::fromStdString(look_.message); }
    QString actionTitle() const { return QString::fromStdString(look_.actionTitle); }
    bool compact() const { return compact_; }
    const IslandWeatherCardLook& lookForTest() const { return look_; }

    void setCompact(bool compact);
    // The card came on screen or left it: the store is asked to refresh while it shows.
    Q_INVOKABLE void setShown(bool shown);
    // The status view's button.
    Q_INVOKABLE void runAction();

signals:
    void cardChanged();

private:
    void redraw();

    WeatherStore& weather_;
    Scheduler& scheduler_;
    bool compact_ = false;
    IslandWeatherCardLook look_;
    Subscription refreshing_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
