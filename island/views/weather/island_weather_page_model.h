#pragma once

// IslandWeatherPageModel: what the island's Weather page (IslandWeatherPage) shows of the
// weather store: the two cards (the reading now with its details, and the forecast with its
// headline, hourly strip and days) while the reading is under 6 hours old, else the empty state
// that says why and offers the step that helps. Every decision is made here from the store's
// published values, whether a town is fixed, and the page's minute (the start of the present
// minute, which every time shown is measured against).
//
// While a page holds the model (`hold()` as it appears, `release()` as it goes) it refreshes
// the weather at once and every 300 seconds, and moves its minute at each minute's start; while
// nothing holds it no timer runs. The buttons act through the page's five callbacks: asking for
// the location permission, reloading, retrying, opening the weather settings and opening an
// address (a web address from the weather data only). Main thread; the store, the settings and
// the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class Scheduler;
class WeatherStore;

// The weather views' callbacks, filled by the page over the weather store.
struct IslandWeatherActions {
    std::function<void()> connectLocation;
    std::function<void()> reload;
    std::function<void()> retry;
    // None where the program has no weather settings to open: its buttons are left out.
    std::function<void()> openSettings;
    std::function<void(const std::string&)> open;
    std::function<void()> openLocationPrivacy;
    // Whether the desktop's location privacy page can be opened; its button is left out when
    // not. None: it can whenever openLocationPrivacy is given.
    std::function<bool()> hasLocationPrivacy;
};

// The callbacks over the weather store and the island's settings links: "Use My Location" asks
// for the permission, Refresh reloads, Try Again forces a refresh, addresses and the location
// privacy page open through the island, and Choose a Town opens the island pane's Weather page.
IslandWeatherActions islandWeatherActions(WeatherStore& weather, IslandActionsObject& actions);

class IslandWeatherPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    Q_PROPERTY(bool showsCards READ showsCards NOTIFY changed)
    // {placeName, showsLocationSymbol, localTime, localTimeHelp, readingOpacity, symbol,
    // temperature, condition, highLow, attribution, updated, refreshing}
    Q_PROPERTY(QVariantMap now READ now NOTIFY changed)
    // Six, row by row: {symbol, red, green, blue, opacity, multicolour, value, arrowShown,
    // arrowDegrees, description, empty}; none without details.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // {kind: "problem"|"alert"|"nextHour"|"likely"|"title", message, buttonTitle, buttonAction,
    // summary, source, others, red, green, blue, help, symbol, text}
    Q_PROPERTY(QVariantMap headline READ headline NOTIFY changed)
    // The next-hour chart in a 96 by 14 canvas: each {x, y, width, height, wet, opacity}.
    Q_PROPERTY(QVariantList chartBars READ chartBars NOTIFY changed)
    // Each {id, label, emphasized, symbol, precipitation, value, low, sunEvent, summary}.
    Q_PROPERTY(QVariantList hours READ hours NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(double forecastOpacity READ forecastOpacity NOTIFY changed)
    // {symbol, symbolOpacity, message, spinner, buttons: [{title, action}]}
    Q_PROPERTY(QVariantMap empty READ empty NOTIFY changed)

public:
    static constexpr auto kRefreshEvery = std::chrono::seconds(300);

    // `locale` gives the locale texts are written in ("de_CH").
    IslandWeatherPageModel(WeatherStore& weather, AppSettings& settings, Scheduler& scheduler,
                           IslandWeatherActions actions, std::function<std::string()> locale,
                           QObject* parent = nullptr);
    ~IslandWeatherPageModel() override;

    bool showsCards() const { return showsCards_; }
    QVariantMap now() const { return now_; }
    QVariantList tiles() const { return tiles_; }
    QVariantMap headline() const { return headline_; }
    QVariantList chartBars() const { return chartBars_; }
    QVariantList hours() const { return hours_; }
    QVariantList days() const { return days_; }
    double forecastOpacity() const { return forecastOpacity_; }
    QVariantMap empty() const { return empty_; }
    // The page's minute: the start of the present minute.
    WallTime minute() const;

    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    // A button's action by its name ("connectLocation", "openPrivacySettings", "retry",
    // "openSettings").
    Q_INVOKABLE void act(const QString& action);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openAttribution();
    Q_INVOKABLE void openAlert();
    // Where one page step of the hourly strip ends.
    Q_INVOKABLE double stripStep(double offset, double overflow, double width, bool later) const;

signals:
    void changed();

private:
    void rebuild();
    void scheduleMinute();

    WeatherStore& weather_;
    AppSettings& settings_;
    Scheduler& scheduler_;
    IslandWeatherActions actions_;
    std::function<std::string()> locale_;
    bool showsCards_ = false;
    QVariantMap now_;
    QVariantList tiles_;
    QVariantMap headline_;
    QVariantList chartBars_;
    QVariantList hours_;
    QVariantList days_;
    double forecastOpacity_ = 1;
    QVariantMap empty_;
    std::string attributionURL_;
    std::string alertURL_;
    std::vector<Subscription> watches_;
    int holders_ = 0;
    Subscription refreshing_;
    Subscription minuteTick_;
};

}  // namespace korvane
