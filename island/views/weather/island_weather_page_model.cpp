#include "island/views/weather/island_weather_page_model.h"

#include <QColor>

#include "core/scheduling/scheduler.h"
#include "island/actions/settings/island_settings_link.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/views/island_actions_object.h"
#include "island/weather/island_weather_forecast_look.h"
#include "island/weather/island_weather_now_look.h"
#include "settings/app_settings.h"
#include "tools/weather/weather_store.h"
#include "ui/pictures/symbol_image_provider.h"

namespace korvane {
namespace {

// Whether the views can draw a symbol: the program's symbol table, read once.
bool drawableWeatherSymbol(std::string_view name) {
    static const ui::SymbolMap map = ui::SymbolImageProvider::programSymbolMap();
    return map.iconName(name).has_value();
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

void putTint(QVariantMap& map, const IslandWeatherTint& tint) {
    map.insert("red", tint.red);
    map.insert("green", tint.green);
    map.insert("blue", tint.blue);
    map.insert("opacity", tint.opacity);
    map.insert("multicolour", tint.multicolour);
    map.insert("tint",
               QColor::fromRgbF(static_cast<float>(tint.red), static_cast<float>(tint.green),
                                static_cast<float>(tint.blue), static_cast<float>(tint.opacity)));
}

const char* actionName(IslandWeatherAction action) {
    switch (action) {
        case IslandWeatherAction::connectLocation:
            return "connectLocation";
        case IslandWeatherAction::openPrivacySettings:
            return "openPrivacySettings";
        case IslandWeatherAction::retry:
            return "retry";
        case IslandWeatherAction::openSettings:
            return "openSettings";
        case IslandWeatherAction::none:
            break;
    }
    return "";
}

QVariantList columnsOf(const std::vector<IslandWeatherColumnLook>& columns) {
    QVariantList list;
    for (const IslandWeatherColumnLook& column : columns)
        list.append(QVariantMap{{"id", text(column.id)},
                                {"label", text(column.label)},
                                {"emphasized", column.emphasized},
                                {"symbol", text(column.symbol)},
                                {"precipitation", text(column.precipitation)},
                                {"value", text(column.value)},
                                {"low", text(column.low)},
                                {"sunEvent", column.sunEvent},
                                {"summary", text(column.summary)}});
    return list;
}

}  // namespace

IslandWeatherActions islandWeatherActions(WeatherStore& weather, IslandActionsObject& actions) {
    return IslandWeatherActions{
        .connectLocation = [&weather] { weather.requestLocationAccess(); },
        .reload = [&weather] { weather.reload(); },
        .retry = [&weather] { weather.refresh(true); },
        // The island pane's Weather page, whose Town field pins a typed town, with the keyboard
        // in the field.
        .openSettings =
            [&actions] {
                if (auto* settings = actions.record().settings())
                    settings->openSettingsAt(IslandSettingsLink::townField());
            },
        .open =
            [&actions](const std::string& url) {
                if (auto* settings = actions.record().settings())
                    settings->openWebAddress(url);
            },
        .openLocationPrivacy =
            [&actions] {
                if (auto* settings = actions.record().settings())
                    settings->openLocationPrivacy();
            },
        .hasLocationPrivacy =
            [&actions] {
                auto* settings = actions.record().settings();
                return settings &&
                       settings->hasSystemSettings(platform::SystemSettingsPane::locationPrivacy);
            },
    };
}

IslandWeatherPageModel::IslandWeatherPageModel(WeatherStore& weather, AppSettings& settings,
                                               Scheduler& scheduler, IslandWeatherActions actions,
                                               std::function<std::string()> locale, QObject* parent)
    : QObject(parent),
      weather_(weather),
      settings_(settings),
      scheduler_(scheduler),
      actions_(std::move(actions)),
      locale_(std::move(locale)) {
    auto follow = [this](const auto&) { rebuild(); };
    watches_.push_back(weather_.status.subscribe(follow));
    watches_.push_back(weather_.snapshot.subscribe(follow));
    watches_.push_back(weather_.legalURL.subscribe(follow));
    watches_.push_back(settings_.islandWeatherPlace.subscribe(follow));
    rebuild();
}

IslandWeatherPageModel::~IslandWeatherPageModel() = default;

WallTime IslandWeatherPageModel::minute() const {
    return std::chrono::floor<std::chrono::minutes>(scheduler_.clock().now());
}

void IslandWeatherPageModel::hold() {
    if (holders_++ > 0)
        return;
    weather_.refresh(false);
    refreshing_ = scheduler_.every(kRefreshEvery, [this] { weather_.refresh(false); });
    rebuild();
    scheduleMinute();
}

void IslandWeatherPageModel::release() {
    if (holders_ == 0 || --holders_ > 0)
        return;
    refreshing_ = {};
    minuteTick_ = {};
}

void IslandWeatherPageModel::scheduleMinute() {
    const WallTime now = scheduler_.clock().now();
    const auto untilNext = minute() + std::chrono::minutes(1) - now;
    minuteTick_ = scheduler_.after(untilNext, [this] {
        rebuild();
        scheduleMinute();
    });
}

void IslandWeatherPageModel::rebuild() {
    const std::string locale = locale_();
    const WallTime now = minute();
    const auto& snapshot = weather_.snapshot.get();
    const WeatherStatus status = weather_.status.get();
    showsCards_ = islandWeatherShowsCards(snapshot, now);
    now_.clear();
    tiles_.clear();
    headline_.clear();
    chartBars_.clear();
    hours_.clear();
    days_.clear();
    empty_.clear();
    attributionURL_.clear();
    alertURL_.clear();
    if (showsCards_) {
        const IslandWeatherNowLook look = islandWeatherNowLook(
            *snapshot, status, weather_.legalURL.get(),
            settings_.islandWeatherPlace.get().has_value(), now, locale, drawableWeatherSymbol);
        now_ = QVariantMap{{"placeName", text(look.placeName)},
                           {"showsLocationSymbol", look.showsLocationSymbol},
                           {"localTime", text(look.localTime.value_or(""))},
                           {"localTimeHelp", text(look.localTimeHelp)},
                           {"readingOpacity", look.readingOpacity},
                           {"symbol", text(look.symbol)},
                           {"temperature", text(look.temperature)},
                           {"condition", text(look.condition)},
                           {"highLow", text(look.highLow.value_or(""))},
                           {"attribution", text(look.attribution)},
                           {"attributionOpens", !look.attributionURL.empty()},
                           {"updated", text(look.updated)},
                           {"refreshing", look.refreshing}};
        attributionURL_ = look.attributionURL;
        for (const IslandWeatherDetailTile& tile : look.tiles) {
            QVariantMap map{{"symbol", text(tile.symbol)},
                            {"value", text(tile.value)},
                            {"arrowShown", tile.arrowDegrees.has_value()},
                            {"arrowDegrees", tile.arrowDegrees.value_or(0)},
                            {"description", text(tile.description)},
                            {"empty", tile.empty}};
            putTint(map, tile.tint);
            tiles_.append(map);
        }

        const IslandWeatherHeadlineLook headline =
            islandWeatherHeadlineLook(*snapshot, status, now, locale);
        static constexpr const char* kKinds[] = {"problem", "alert", "nextHour", "likely", "title"};
        headline_.insert("kind", kKinds[static_cast<int>(headline.kind)]);
        headline_.insert("message", text(headline.problem.message));
        const auto& button = headline.problem.button;
        const bool buttonShown = button && (button->action != IslandWeatherAction::openSettings ||
                                            actions_.openSettings);
        headline_.insert("buttonTitle", buttonShown ? text(button->title) : QString());
        headline_.insert("buttonAction", buttonShown ? actionName(button->action) : "");
        headline_.insert("summary", text(headline.alert.summary));
        headline_.insert("source", text(headline.alert.source));
        headline_.insert("others", headline.otherAlerts);
        headline_.insert("help", text(headline.alertHelp));
        putTint(headline_, headline.alertTint);
        headline_.insert("symbol", text(headline.symbol));
        headline_.insert("text", text(headline.text));
        if (headline.kind == IslandWeatherHeadlineLook::Kind::alert &&
            isWeatherWebAddress(headline.alert.detailsURL))
            alertURL_ = headline.alert.detailsURL;
        for (const IslandWeatherBar& bar : islandWeatherNextHourBars(headline.minutes, now, 96, 14))
            chartBars_.append(QVariantMap{{"x", bar.x},
                                          {"y", bar.y},
                                          {"width", bar.width},
                                          {"height", bar.height},
                                          {"wet", bar.wet},
                                          {"opacity", bar.opacity}});
        hours_ = columnsOf(islandWeatherHourColumns(*snapshot, now, locale, drawableWeatherSymbol));
        days_ = columnsOf(islandWeatherDayColumns(*snapshot, now, locale, drawableWeatherSymbol));
        forecastOpacity_ = islandWeatherForecastOpacity(status);
    } else {
        const IslandWeatherEmptyLook look =
            islandWeatherEmptyLook(status, static_cast<bool>(actions_.openSettings));
        const bool privacyOpens = actions_.openLocationPrivacy &&
                                  (!actions_.hasLocationPrivacy || actions_.hasLocationPrivacy());
        QVariantList buttons;
        for (const IslandWeatherButton& button : look.buttons) {
            if (button.action == IslandWeatherAction::openPrivacySettings && !privacyOpens)
                continue;
            buttons.append(
                QVariantMap{{"title", text(button.title)}, {"action", actionName(button.action)}});
        }
        empty_ = QVariantMap{{"symbol", text(look.symbol)},
                             {"symbolOpacity", look.symbolOpacity},
                             {"message", text(look.message)},
                             {"spinner", look.spinner},
                             {"buttons", buttons}};
    }
    emit changed();
}

void IslandWeatherPageModel::act(const QString& action) {
    const auto call = [](const std::function<void()>& callback) {
        if (callback)
            callback();
    };
    if (action == "connectLocation")
        call(actions_.connectLocation);
    else if (action == "openPrivacySettings")
        call(actions_.openLocationPrivacy);
    else if (action == "retry")
        call(actions_.retry);
    else if (action == "openSettings")
        call(actions_.openSettings);
}

void IslandWeatherPageModel::reload() {
    // The button is off while a reading is on its way.
    if (actions_.reload && weather_.status.get() != WeatherStatus::loading)
        actions_.reload();
}

void IslandWeatherPageModel::openAttribution() {
    if (!attributionURL_.empty() && actions_.open)
        actions_.open(attributionURL_);
}

void IslandWeatherPageModel::openAlert() {
    if (!alertURL_.empty() && actions_.open)
        actions_.open(alertURL_);
}

double IslandWeatherPageModel::stripStep(double offset, double overflow, double width,
                                         bool later) const {
    return islandWeatherStripStep(offset, overflow, width, later);
}

}  // namespace korvane

#include "moc_island_weather_page_model.cpp"
