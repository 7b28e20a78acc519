#include "app/previews/island/band/island_band_views.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_battery_service.h"
#include "island/island_model.h"
#include "island/views/band/island_band_view_model.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_content_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/storage/setting.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {

// What the band's pictures vary.
struct BandShown {
    const char* name;
    IslandTab page;
    // 0 keeps the display's own open width.
    double openWidth;
    IslandBandViewModel::Offer offer;
    bool battery;
    bool movable;
    // The weather's current alert, whose colour the Weather button's dot shows; none: no weather.
    std::optional<WeatherAlertSeverity> weatherAlert = std::nullopt;
};

// The open island's band, tool rows and page slot on a 1512 x 982 display with a camera housing,
// over a model of its own and an empty actions record.
class BandPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* band READ band CONSTANT)
    Q_PROPERTY(QObject* content READ content CONSTANT)
    Q_PROPERTY(double openWidth READ openWidth CONSTANT)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)

public:
    BandPreview(const platform::PlatformPorts& ports, const BandShown& shown)
        : battery_(shown.battery),
          hidden_(ports.defaults.standard(), "hideFromScreenSharing", true) {
        IslandMetrics metrics = housedPictureMetrics();
        if (shown.openWidth > 0)
            metrics.openWidth = shown.openWidth;
        metrics.movable = shown.movable;
        model_ = std::make_unique<IslandModel>(metrics, ports.mainQueue);
        model_->show(shown.page);
        band_ = std::make_unique<IslandBandViewModel>(*model_, battery_, actions_, shown.offer,
                                                      &hidden_);
        content_ = std::make_unique<IslandContentViewModel>(*model_, actions_);
        if (shown.weatherAlert) {
            settings_ = std::make_unique<AppSettings>(
                ports.defaults.standard(),
                AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue});
            weather_ = std::make_unique<WeatherStore>(*settings_, ports.mainQueue);
            WeatherSnapshot reading{.celsius = 21,
                                    .conditionText = "Sunny",
                                    .capturedAt = ports.mainQueue.clock().now()};
            reading.alerts = std::vector{WeatherAlertInfo{.summary = "Wind Warning",
                                                          .source = "IPMA",
                                                          .severity = *shown.weatherAlert}};
            weather_->snapshot.set(reading);
            band_->showWeatherOf(*weather_, ports.mainQueue);
        }
    }

    QObject* band() const { return band_.get(); }
    QObject* content() const { return content_.get(); }
    double openWidth() const { return model_->metrics.get().openWidth; }
    double pageHeight() const { return model_->metrics.get().pageHeight(model_->tab.get()); }

private:
    PictureBatteryService battery_;
    std::unique_ptr<AppSettings> settings_;
    std::unique_ptr<WeatherStore> weather_;
    Setting<bool> hidden_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandModel> model_;
    std::unique_ptr<IslandBandViewModel> band_;
    std::unique_ptr<IslandContentViewModel> content_;
};

// The band's chrome buttons in each state, over a model and settings of their own.
class ChromeButtonsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> buttons READ buttons CONSTANT)
    Q_PROPERTY(QStringList captions MEMBER captions_ CONSTANT)

public:
    explicit ChromeButtonsPreview(const platform::PlatformPorts& ports)
        : selectedModel_(housedPictureMetrics(), ports.mainQueue),
          pinnedModel_(housedPictureMetrics(), ports.mainQueue),
          hidden_(ports.defaults.standard(), "hideFromScreenSharing", true),
          visible_(ports.defaults.standard(), "hideFromScreenSharing", false) {
        selectedModel_.show(IslandTab::music);
        pinnedModel_.isPinned.set(true);
        const IslandMetrics metrics = housedPictureMetrics();
        const double reach = metrics.edgeInset - metrics.bandInset;
        addButton("Tab, selected",
                      IslandChromeButtonModel::bandTab(selectedModel_, IslandTab::music));
        addButton("Tab", IslandChromeButtonModel::bandTab(selectedModel_, IslandTab::timer));
        addButton("Pinned", IslandChromeButtonModel::pin(pinnedModel_, {}));
        addButton("Pin", IslandChromeButtonModel::pin(selectedModel_, {}));
        addButton("Hidden", IslandChromeButtonModel::screenSharing(hidden_, reach));
        addButton("Shared", IslandChromeButtonModel::screenSharing(visible_, reach));
        addButton("Settings", IslandChromeButtonModel::settings(
                                      IslandSettingsLink::forPage(IslandTab::music), reach, {}));
    }

    QList<QObject*> buttons() const {
        QList<QObject*> list;
        for (const auto& button : buttons_)
            list.append(button.get());
        return list;
    }

private:
    void addButton(const char* caption, std::unique_ptr<IslandChromeButtonModel> button) {
        captions_.append(QString::fromUtf8(caption));
        buttons_.push_back(std::move(button));
    }

    IslandModel selectedModel_;
    IslandModel pinnedModel_;
    Setting<bool> hidden_;
    Setting<bool> visible_;
    QStringList captions_;
    std::vector<std::unique_ptr<IslandChromeButtonModel>> buttons_;
};

}  // namespace

void registerIslandBandViews(ViewRegistry& registry) {
    // The sim's offer: the island can be kept out of screen sharing. X11's: it cannot.
    const IslandBandViewModel::Offer sim{true, true, true};
    const IslandBandViewModel::Offer x11{true, true, false};
    const IslandBandViewModel::Offer quiet{false, false, false};
    const BandShown bands[] = {
        {"IslandBand-regular", IslandTab::home, 0, sim, true, false},
        {"IslandBand-x11", IslandTab::downloads, 0, x11, true, true},
        {"IslandBand-compact", IslandTab::weather, 840, sim, true, false},
        {"IslandBand-tight", IslandTab::chat, 770, x11, true, false},
        {"IslandBand-quiet", IslandTab::battery, 0, quiet, false, false},
        {"IslandBand-battery", IslandTab::battery, 0, x11, true, false},
        {"IslandBand-weather-alert-minor", IslandTab::home, 0, x11, true, false,
         WeatherAlertSeverity::minor},
        {"IslandBand-weather-alert-moderate", IslandTab::home, 0, x11, true, false,
         WeatherAlertSeverity::moderate},
        {"IslandBand-weather-alert-extreme", IslandTab::home, 0, x11, true, false,
         WeatherAlertSeverity::extreme},
    };
    for (const BandShown& item : bands) {
        addIslandView(registry,
                      {item.name,
                       islandViewSource("IslandContentPreview.qml"),
                       [item](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                           return std::make_unique<BandPreview>(ports, item);
                       },
                       {}});
    }
    addIslandView(
        registry,
        {.name = "IslandChromeButtons",
         .source = islandViewSource("IslandChromeButtonsPreview.qml"),
         .makeViewModel = [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<ChromeButtonsPreview>(ports);
         },
         .looksOnly = true});
}

}  // namespace korvane::app

#include "island_band_views.moc"
