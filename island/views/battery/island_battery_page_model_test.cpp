#include "island/views/battery/island_battery_page_model.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QVariantMap>

#include "core/scheduling/manual_scheduler.h"
#include "island/tools/battery/battery_glyph.h"
#include "island/views/controls/look/island_battery_ink.h"
#include "platform/sim/system/power_supplies_sim.h"
#include "tools/battery/reading_battery_service.h"
#include "tools/battery/testing/battery_service_sim.h"

namespace korvane {
namespace {

using BatteryPagePart = BatteryAccessory::Part;

std::string batteryPageLocale() {
    return "en_US";
}

// The page over the machine's power supplies: a laptop's battery on battery power.
class IslandBatteryPagePollTest : public ::testing::Test {
protected:
    IslandBatteryPagePollTest() {
        supplies.supplies = {{"BAT0",
                              {{"TYPE", "Battery"},
                               {"STATUS", "Discharging"},
                               {"CAPACITY", "57"},
                               {"CYCLE_COUNT", "312"}}}};
    }

    platform::PowerSuppliesSim supplies;
    ManualScheduler scheduler;
    ReadingBatteryService battery{supplies, scheduler};
    IslandBatteryPageModel page{battery, batteryPageLocale};
};

// While the page shows it reads at once and every 10 seconds; once it goes nothing reads, and
// coming back reads at once again.
TEST_F(IslandBatteryPagePollTest, ReadsWhileShownAndStopsWhenItGoes) {
    EXPECT_FALSE(page.hasComputer()) << "nothing read before the page shows";
    page.hold();
    EXPECT_EQ(supplies.reads, 1);
    ASSERT_TRUE(page.hasComputer());
    EXPECT_EQ(page.computer().value("percentText").toString(), "57%");
    EXPECT_EQ(page.computer().value("state").toString(), "On Battery");

    supplies.supplies[0].properties[2].second = "56";
    scheduler.advanceBy(seconds(10));
    EXPECT_EQ(supplies.reads, 2);
    EXPECT_EQ(page.computer().value("percentText").toString(), "56%");

    // A second holder (the page's way out overlapping its way back in) keeps one poll.
    page.hold();
    page.release();
    scheduler.advanceBy(seconds(10));
    EXPECT_EQ(supplies.reads, 3);
    page.release();
    scheduler.advanceBy(seconds(60));
    EXPECT_EQ(supplies.reads, 3);
    page.release();
    page.hold();
    EXPECT_EQ(supplies.reads, 4);
    page.release();
}

class IslandBatteryPageModelTest : public ::testing::Test {
protected:
    QVariantMap stat(int index) const {
        return page.computer().value("stats").toList().at(index).toMap();
    }
    QVariantMap device(int index) const { return page.devices().at(index).toMap(); }

    korvane::testing::BatteryServiceSim battery;
    IslandBatteryPageModel page{battery, batteryPageLocale};
};

TEST_F(IslandBatteryPageModelTest, TheComputerCardShowsTheReadingItsTagAndFigures) {
    ComputerBattery reading{.percent = 64,
                            .state = BatteryChargeState::charging,
                            .minutesRemaining = 40,
                            .isLowPowerMode = true};
    reading.health = {.cycleCount = 1234, .designCycleCount = 1000};
    battery.computer.set(reading);
    const QVariantMap card = page.computer();
    EXPECT_EQ(card.value("tint").toInt(), static_cast<int>(BatteryTint::lowPower));
    EXPECT_EQ(card.value("badge").toString(), "bolt.fill");
    EXPECT_EQ(card.value("remaining").toString(), "40 min until full");
    EXPECT_EQ(card.value("heard").toString(), "64%, Charging, 40 min until full");
    EXPECT_TRUE(card.value("tagShown").toBool());
    EXPECT_EQ(card.value("tagText").toString(), "Low Power Mode");
    // Unknown figures are a dash; a known one shows its total.
    EXPECT_EQ(stat(0).value("value").toString(), "\u2014");
    EXPECT_EQ(stat(1).value("value").toString(), "1,234");
    EXPECT_EQ(stat(1).value("total").toString(), "1,000");
    EXPECT_EQ(stat(2).value("label").toString(), "Power Adapter");
    EXPECT_EQ(stat(2).value("value").toString(), "Connected");

    reading.health.needsService = true;
    battery.computer.set(reading);
    EXPECT_EQ(page.computer().value("tagText").toString(), "Service Recommended");
    EXPECT_EQ(page.computer().value("tagSymbol").toString(), "exclamationmark.triangle.fill");

    battery.computer.set(std::nullopt);
    EXPECT_FALSE(page.hasComputer());
    EXPECT_TRUE(page.computer().isEmpty());
}

TEST_F(IslandBatteryPageModelTest, EachDeviceShowsItsRingAndLevels) {
    BatteryAccessory airpods{.id = "aa",
                             .name = "Ana's AirPods",
                             .kind = BatteryAccessory::Kind::earbuds,
                             .family = BatteryAccessory::Family::airpods,
                             .levels = {{BatteryPagePart::left, 80, false, 10},
                                        {BatteryPagePart::right, 75, false, 10},
                                        {BatteryPagePart::chargingCase, 40, false, 10}}};
    BatteryAccessory mouse{.id = "mm",
                           .name = "Wireless Mouse",
                           .kind = BatteryAccessory::Kind::mouse,
                           .levels = {{BatteryPagePart::whole, 10, false, 10}}};
    BatteryAccessory pen{.id = "pp", .name = "Pen", .kind = BatteryAccessory::Kind::other};
    battery.accessories.set({airpods, mouse, pen});
    ASSERT_EQ(page.devices().size(), 3);

    // The ring shows the lowest part other than the case, in white; each part has its symbol.
    EXPECT_DOUBLE_EQ(device(0).value("ringFraction").toDouble(), 0.75);
    EXPECT_EQ(device(0).value("ringColor").value<QColor>(), QColor(Qt::white));
    const QVariantList parts = device(0).value("levels").toList();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].toMap().value("symbol").toString(), "airpod.left");
    EXPECT_EQ(parts[2].toMap().value("symbol").toString(), "airpods.chargingcase.fill");
    EXPECT_EQ(device(0).value("heard").toString(), "Left 80%; Right 75%; Case 40%");

    // A single level at its warning: red, without a part symbol; charging: green ring, white
    // text.
    const QVariantMap low = device(1).value("levels").toList().at(0).toMap();
    EXPECT_EQ(low.value("symbol").toString(), "");
    EXPECT_EQ(low.value("color").value<QColor>(), islandBatteryInk(BatteryInk::red));
    EXPECT_EQ(device(1).value("ringColor").value<QColor>(), islandBatteryInk(BatteryInk::red));
    mouse.levels[0].isCharging = true;
    battery.accessories.set({mouse});
    EXPECT_EQ(device(0).value("levels").toList().at(0).toMap().value("color").value<QColor>(),
              QColor(Qt::white));
    EXPECT_TRUE(device(0).value("levels").toList().at(0).toMap().value("charging").toBool());
    EXPECT_EQ(device(0).value("ringColor").value<QColor>(), islandBatteryInk(BatteryInk::green));

    // A device without levels: only its track and symbol.
    battery.accessories.set({pen});
    EXPECT_FALSE(device(0).value("ringShown").toBool());
    EXPECT_TRUE(device(0).value("levels").toList().isEmpty());
}

}  // namespace
}  // namespace korvane
