#include "island/views/home/widgets/cards/island_weather_widget_model.h"

#include <QLocale>

#include "core/scheduling/scheduler.h"
#include "tools/weather/weather_store.h"

namespace korvane {

IslandWeatherWidgetModel::IslandWeatherWidgetModel(WeatherStore& weather, Scheduler& scheduler,
                                                   QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::weather, parent),
      weather_(weather),
      scheduler_(scheduler) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(weather_.status.subscribe(follow));
    watches_.push_back(weather_.snapshot.subscribe(follow));
    redraw();
}

IslandWeatherWidgetModel::~IslandWeatherWidgetModel() = default;

QString IslandWeatherWidgetModel::cardView() const {
    return look_.view == IslandWeatherCardLook::View::conditions ? QStringLiteral("conditions")
                                                                 : QStringLiteral("status");
}

QString IslandWeatherWidgetModel::detail() const {
    QString text = QString::fromStdString(look_.place);
    if (!look_.highLow.empty()) {
        if (!text.isEmpty())
            text += QStringLiteral(" \u00b7 ");
        text += QString::fromStdString(look_.highLow);
    }
    return text;
}

void IslandWeatherWidgetModel::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    emit cardChanged();
}

void IslandWeatherWidgetModel::setShown(bool shown) {
    if (!shown) {
        refreshing_.reset();
        return;
    }
    if (refreshing_.active())
        return;
    weather_.refresh(false);
    refreshing_ = scheduler_.every(kRefreshInterval, [this] { weather_.refresh(false); });
}

void IslandWeatherWidgetModel::redraw() {
    look_ = islandWeatherCardLook(weather_.status.get(), weather_.snapshot.get(),
                                  scheduler_.clock().now(), QLocale().name().toStdString());
    emit cardChanged();
}

void IslandWeatherWidgetModel::runAction() {
    // Only "Try Again" acts here: the location and its settings are not reached on this desktop
    // yet, so the store never asks for them.
    if (look_.action == IslandWeatherCardLook::Action::tryAgain)
        weather_.refresh(true);
}

}  // namespace korvane

#include "moc_island_weather_widget_model.cpp"
