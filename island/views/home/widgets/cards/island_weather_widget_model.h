#pragma once

// IslandWeatherWidgetModel: the Weather widget over the weather store. While the store's reading
// is young the medium widget is the Weather card's conditions and the small one a compact layout
// of its own (the symbol and the temperature, the condition, the place); either way under the
// data's attribution, whose link opens the service's terms through the context's desktop action
// (at once on Home, after the unlock over the lock screen). Without a young reading it is the
// card's status view, compact when small, that says why there is no weather
// (island/home/widgets/cards/island_weather_card_look.h). While the card is on screen it asks the
// store to refresh at once and every 300 seconds; the store decides by its own rules whether to
// fetch. "Try Again" asks it to fetch whatever the reading's age, "Use My Location" to follow the
// current location. Main thread; the store, the scheduler and the actions outlive it.

#include <QString>
#include <functional>
#include <vector>

#include "core/observable.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "island/weather/island_weather_attribution.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;
class Scheduler;
class WeatherStore;

class IslandWeatherWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // "conditions", "compact" (the small widget's conditions) or "status".
    Q_PROPERTY(QString cardView READ cardView NOTIFY cardChanged)
    Q_PROPERTY(double cardOpacity READ cardOpacity NOTIFY cardChanged)
    Q_PROPERTY(QString conditionSymbol READ conditionSymbol NOTIFY cardChanged)
    Q_PROPERTY(QString temperature READ temperature NOTIFY cardChanged)
    Q_PROPERTY(QString condition READ condition NOTIFY cardChanged)
    // The place and the high and low, joined by a middle dot where both are there.
    Q_PROPERTY(QString detail READ detail NOTIFY cardChanged)
    // The place alone, for the compact layout: a blank where the reading names none, so that its
    // line keeps its height.
    Q_PROPERTY(QString place READ place NOTIFY cardChanged)
    // The data's source, and whether its link has a page to open.
    Q_PROPERTY(QString attribution READ attribution NOTIFY cardChanged)
    Q_PROPERTY(bool attributionOpens READ attributionOpens NOTIFY cardChanged)
    Q_PROPERTY(bool spinner READ spinner NOTIFY cardChanged)
    Q_PROPERTY(bool iconDimmed READ iconDimmed NOTIFY cardChanged)
    Q_PROPERTY(QString message READ message NOTIFY cardChanged)
    Q_PROPERTY(QString actionTitle READ actionTitle NOTIFY cardChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY cardChanged)

public:
    static constexpr Duration kRefreshInterval = std::chrono::seconds(300);

    // Runs work that leaves the island: at once, or once the user has unlocked.
    using Desktop = std::function<void(std::function<void()>)>;

    IslandWeatherWidgetModel(WeatherStore& weather, Scheduler& scheduler,
                             IslandActionsObject& actions, Desktop desktop,
                             QObject* parent = nullptr);
    ~IslandWeatherWidgetModel() override;

    QString cardView() const;
    double cardOpacity() const { return look_.opacity; }
    QString conditionSymbol() const { return QString::fromStdString(look_.symbol); }
    QString temperature() const { return QString::fromStdString(look_.temperature); }
    QString condition() const { return QString::fromStdString(look_.condition); }
    QString detail() const;
    QString place() const;
    QString attribution() const { return QString::fromStdString(attribution_.name); }
    bool attributionOpens() const { return !attribution_.url.empty(); }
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
    // The attribution's link: the service's terms in the browser.
    Q_INVOKABLE void openAttribution();

signals:
    void cardChanged();

private:
    void redraw();

    WeatherStore& weather_;
    Scheduler& scheduler_;
    IslandActionsObject& actions_;
    Desktop desktop_;
    bool compact_ = false;
    IslandWeatherCardLook look_;
    IslandWeatherAttribution attribution_;
    Subscription refreshing_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
