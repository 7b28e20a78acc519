#include "app/previews/island/battery/island_battery_views.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "core/logger.h"
#include "island/views/battery/island_battery_page_model.h"
#include "island/views/home/widgets/system/island_battery_widget_model.h"
#include "tools/battery/battery_service.h"

namespace korvane::app {
namespace {

using PicturePart = BatteryAccessory::Part;

enum class BatteryPicture { onBattery, chargingLowPower, charged, low, devicesOnly, crowded, none };

// The readings a picture shows, set once; a poll reads nothing new.
class PictureBattery final : public BatteryService {
public:
    explicit PictureBattery(BatteryPicture picture) {
        using enum BatteryPicture;
        const BatteryAccessory airpods{.id = "airpods",
                                       .name = "Ana's Earbuds",
                                       .kind = BatteryAccessory::Kind::earbuds,
                                       .family = BatteryAccessory::Family::airpodsPro,
                                       .levels = {{PicturePart::left, 80, false, 10},
                                                  {PicturePart::right, 75, false, 10},
                                                  {PicturePart::chargingCase, 40, true, 10}}};
        const BatteryAccessory mouse{.id = "mouse",
                                     .name = "MX Master 3",
                                     .kind = BatteryAccessory::Kind::mouse,
                                     .levels = {{PicturePart::whole, 10, false, 10}}};
        const BatteryAccessory keyboard{.id = "keyboard",
                                        .name = "Keychron K3 Wireless Mechanical Keyboard",
                                        .kind = BatteryAccessory::Kind::keyboard,
                                        .levels = {{PicturePart::whole, 64, false, 10}}};
        const BatteryAccessory pad{.id = "pad",
                                   .name = "Game Controller",
                                   .kind = BatteryAccessory::Kind::gameController,
                                   .levels = {{PicturePart::whole, 30, true, 10}}};
        ComputerBattery laptop{
            .percent = 76, .state = BatteryChargeState::discharging, .minutesRemaining = 214};
        laptop.health = {.cycleCount = 312,
                         .designCycleCount = 1000,
                         .nominalCapacity = 46,
                         .designCapacity = 50};
        laptop.batteryWatts = -9.4;
        switch (picture) {
            case onBattery:
                computer.set(laptop);
                accessories.set({airpods, keyboard, mouse});
                break;
            case chargingLowPower:
                laptop.state = BatteryChargeState::charging;
                laptop.percent = 43;
                laptop.minutesRemaining = 65;
                laptop.isLowPowerMode = true;
                laptop.health.needsService = true;
                laptop.health.cycleCount = 1234;
                laptop.batteryWatts = 31.0;
                laptop.adapterWatts = 65;
                computer.set(laptop);
                accessories.set({airpods});
                break;
            case charged:
                laptop.state = BatteryChargeState::charged;
                laptop.percent = 100;
                laptop.minutesRemaining.reset();
                laptop.batteryWatts.reset();
                computer.set(laptop);
                break;
            case low:
                laptop.percent = 9;
                laptop.minutesRemaining.reset();
                laptop.health = {};
                computer.set(laptop);
                accessories.set({mouse});
                break;
            case devicesOnly:
                accessories.set({mouse, keyboard});
                break;
            case crowded:
                computer.set(laptop);
                accessories.set({airpods, keyboard, mouse, pad,
                                 BatteryAccessory{.id = "speaker",
                                                  .name = "Kitchen Speaker",
                                                  .kind = BatteryAccessory::Kind::speaker,
                                                  .levels = {{PicturePart::whole, 55, false, 10}}},
                                 BatteryAccessory{.id = "pen", .name = "Stylus"}});
                break;
            case none:
                break;
        }
    }
    void refresh() override {}
    [[nodiscard]] Subscription poll(Duration) override { return {}; }
};

std::string pictureLocale() {
    return "en_US";
}

// What the page reads of the island content's view model: the page model over the picture's
// readings.
class IslandBatteryPagePicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* battery READ battery CONSTANT)

public:
    explicit IslandBatteryPagePicture(BatteryPicture picture)
        : battery_(std::make_unique<PictureBattery>(picture)),
          page_(std::make_unique<IslandBatteryPageModel>(*battery_, pictureLocale)) {}

    QObject* battery() const { return page_.get(); }

private:
    std::unique_ptr<PictureBattery> battery_;
    std::unique_ptr<IslandBatteryPageModel> page_;
};

// The widget's model over the picture's readings.
class IslandBatteryWidgetPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* widget READ widget CONSTANT)

public:
    explicit IslandBatteryWidgetPicture(BatteryPicture picture)
        : battery_(std::make_unique<PictureBattery>(picture)),
          widget_(std::make_unique<IslandBatteryWidgetModel>(*battery_, pictureLocale)) {}

    QObject* widget() const { return widget_.get(); }

private:
    std::unique_ptr<PictureBattery> battery_;
    std::unique_ptr<IslandBatteryWidgetModel> widget_;
};

// `looksOnly`: the widget's cells, which open nothing outside the Home page.
void addBatteryPicture(ViewRegistry& registry, std::string name, const char* qml,
                       std::function<std::unique_ptr<QObject>()> make, QSize size, bool looksOnly) {
    auto added =
        registry.add({.name = std::move(name),
                      .source = QUrl(QString::fromLatin1(qml)),
                      .makeViewModel = [make = std::move(make)](
                                           const platform::PlatformPorts&) { return make(); },
                      .size = size,
                      .looksOnly = looksOnly});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerIslandBatteryViews(ViewRegistry& registry) {
    using enum BatteryPicture;
    const struct {
        const char* name;
        BatteryPicture picture;
    } pictures[] = {
        {"on-battery", onBattery},
        {"charging-low-power", chargingLowPower},
        {"charged", charged},
        {"low", low},
        {"devices-only", devicesOnly},
        {"crowded", crowded},
        {"none", none},
    };
    for (const auto& entry : pictures) {
        const std::string name = entry.name;
        const BatteryPicture picture = entry.picture;
        addBatteryPicture(
            registry, std::string("IslandBatteryPage-") + name,
            "qrc:/qt/qml/Korvane/Island/IslandBatteryPagePreview.qml",
            [picture] { return std::make_unique<IslandBatteryPagePicture>(picture); },
            QSize(804, 192), false);
        addBatteryPicture(
            registry, std::string("IslandBatteryWidget-") + name,
            "qrc:/qt/qml/Korvane/Island/IslandBatteryWidgetsPreview.qml",
            [picture] { return std::make_unique<IslandBatteryWidgetPicture>(picture); },
            QSize(426, 148), true);
    }
}

}  // namespace korvane::app

#include "island_battery_views.moc"
