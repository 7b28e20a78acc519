#include "island/views/band/island_weather_button_model.h"

#include "core/scheduling/scheduler.h"
#include "island/weather/island_weather_tab_look.h"
#include "tools/weather/weather_store.h"

namespace korvane {

IslandWeatherButtonModel::IslandWeatherButtonModel(WeatherStore& weather, Scheduler& scheduler,
                                                   std::function<std::string()> locale,
                                                   QObject* parent)
    : QObject(parent), weather_(weather), scheduler_(scheduler), locale_(std::move(locale)) {
    watches_.push_back(weather_.snapshot.subscribe([this](const auto&) { refresh(); }));
    refresh();
}

IslandWeatherButtonModel::~IslandWeatherButtonModel() = default;

void IslandWeatherButtonModel::refresh() {
    const IslandWeatherTabLook look =
        islandWeatherTabLook(weather_.snapshot.get(), scheduler_.clock().now(), locale_());
    dotShown_ = look.dot.has_value();
    if (look.dot)
        dotColor_ = QColor::fromRgbF(static_cast<float>(look.dot->red),
                                     static_cast<float>(look.dot->green),
                                     static_cast<float>(look.dot->blue));
    help_ = QString::fromStdString(look.help);
    value_ = QString::fromStdString(look.value);
    emit changed();
}

}  // namespace korvane

#include "moc_island_weather_button_model.cpp"
