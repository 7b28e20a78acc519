#include "island/views/home/widgets/cards/island_weather_widget_model.h"

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/views/island_actions_object.h"
#include "tools/weather/weather_store.h"
#include "ui/pictures/symbol_image_provider.h"

namespace korvane {
namespace {

// Whether the views can draw a symbol: the program's symbol table, read once.
bool drawableSymbol(std::string_view name) {
    static const ui::SymbolMap map = ui::SymbolImageProvider::programSymbolMap();
    return map.iconName(name).has_value();
}

}  // namespace

IslandWeatherWidgetModel::IslandWeatherWidgetModel(WeatherStore& weather, Scheduler& scheduler,
                                                   IslandActionsObject& actions, Desktop desktop,
                                                   QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::weather, parent),
      weather_(weather),
      scheduler_(scheduler),
      actions_(actions),
      desktop_(std::move(desktop)) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(weather_.status.subscribe(follow));
    watches_.push_back(weather_.snapshot.subscribe(follow));
    watches_.push_back(weather_.legalURL.subscribe(follow));
    redraw();
}

IslandWeatherWidgetModel::~IslandWeatherWidgetModel() = default;

QString IslandWeatherWidgetModel::cardView() const {
    if (look_.view == IslandWeatherCardLook::View::status)
        return QStringLiteral("status");
    return compact_ ? QStringLiteral("compact") : QStringLiteral("conditions");
}

QString IslandWeatherWidgetModel::place() const {
    return look_.place.empty() ? QStringLiteral(" ") : QString::fromStdString(look_.place);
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
                                  scheduler_.clock().now(), userFormatLocale(),
                                  drawableSymbol);
    attribution_ = islandWeatherAttribution(weather_.legalURL.get());
    // The weather's settings, where the location would be allowed, are not on this desktop yet:
    // the card says why there is no weather without a button that could not help.
    if (look_.action == IslandWeatherCardLook::Action::openSettings) {
        look_.action = IslandWeatherCardLook::Action::none;
        look_.actionTitle.clear();
    }
    emit cardChanged();
}

void IslandWeatherWidgetModel::runAction() {
    if (look_.action == IslandWeatherCardLook::Action::tryAgain)
        weather_.refresh(true);
    else if (look_.action == IslandWeatherCardLook::Action::useLocation)
        weather_.useCurrentLocation(true);
}

void IslandWeatherWidgetModel::openAttribution() {
    if (attribution_.url.empty())
        return;
    desktop_([record = actions_.record(), url = attribution_.url] {
        if (IslandSettingsRequests* settings = record.settings())
            settings->openWebAddress(url);
    });
}

}  // namespace korvane

#include "moc_island_weather_widget_model.cpp"
