#pragma once

// IslandWeatherButtonModel: what the band's Weather button (IslandWeatherTabButton.qml) shows of
// the weather store besides its symbol: the dot of a current alert in its severity's colour, the
// tooltip and the spoken value (island_weather_tab_look.h). Follows the store's reading. Main
// thread; the store and the scheduler outlive it.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class Scheduler;
class WeatherStore;

class IslandWeatherButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's band")
    Q_PROPERTY(bool dotShown READ dotShown NOTIFY changed)
    Q_PROPERTY(QColor dotColor READ dotColor NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)

public:
    // `locale` gives the locale texts are written in ("de_CH").
    IslandWeatherButtonModel(WeatherStore& weather, Scheduler& scheduler,
                             std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandWeatherButtonModel() override;

    bool dotShown() const { return dotShown_; }
    QColor dotColor() const { return dotColor_; }
    QString help() const { return help_; }
    QString accessibleValue() const { return value_; }
    // Works the button out again at the present moment (as the band redraws it).
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    WeatherStore& weather_;
    Scheduler& scheduler_;
    std::function<std::string()> locale_;
    bool dotShown_ = false;
    QColor dotColor_;
    QString help_;
    QString value_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
