// The island's power notices as a laptop's user meets them: the battery the program finds at its
// start is taken as known, and plugging the charger in drops a "Charging" notice from the top of
// the screen. The band's battery button opens the Battery page, which shows the laptop's charge
// and the wireless mouse near it, and follows the mouse's battery as it runs down. The Battery
// widget, put on Home from the editor's shelf, shows the laptop's charge and its time left. When
// power-profiles-daemon switches to its power-saver profile, the Battery page says Low Power Mode.
// The machine's power supplies are a tree of the journey's own in the kernel's form, and its
// power-profiles-daemon a stand-in on the bus the program takes for its system bus.

#include <csignal>
#include <fstream>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// Some object named `name` is read out with a value that begins with `start`.
bool batteryPageReadsAs(const std::string& name, const std::string& start) {
    for (const std::string& value : accessibleDescriptions("Korvane", name))
        if (value.starts_with(start))
            return true;
    return false;
}

class IslandPowerJourney : public Journey {
protected:
    void prepareHome() override { writeSupplies(false); }
    std::vector<std::string> programVariables() const override {
        return {"KORVANE_POWER_SUPPLY_ROOT=" + supplies().string(), systemBusOnSessionBus()};
    }

    std::filesystem::path supplies() const { return home() / "power_supply"; }

    // A wireless mouse's own battery at `percent`, as the kernel lists a device's battery.
    void writeMouse(int percent) {
        std::filesystem::create_directories(supplies() / "hidpp_battery_0");
        std::ofstream(supplies() / "hidpp_battery_0" / "uevent")
            << "POWER_SUPPLY_NAME=hidpp_battery_0\nPOWER_SUPPLY_TYPE=Battery\n"
            << "POWER_SUPPLY_SCOPE=Device\nPOWER_SUPPLY_PRESENT=1\n"
            << "POWER_SUPPLY_STATUS=Discharging\nPOWER_SUPPLY_CAPACITY=" << percent << "\n"
            << "POWER_SUPPLY_MODEL_NAME=Wireless Mouse\nPOWER_SUPPLY_SERIAL_NUMBER=4a-19-7c\n";
    }

    // The laptop's battery at 57 %, with its charger plugged in or not.
    void writeSupplies(bool plugged) {
        std::filesystem::create_directories(supplies() / "AC");
        std::filesystem::create_directories(supplies() / "BAT0");
        std::ofstream(supplies() / "AC" / "uevent")
            << "POWER_SUPPLY_NAME=AC\nPOWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE="
            << (plugged ? 1 : 0) << "\n";
        std::ofstream(supplies() / "BAT0" / "uevent")
            << "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_PRESENT=1\n"
            << "POWER_SUPPLY_STATUS=" << (plugged ? "Charging" : "Discharging") << "\n"
            << "POWER_SUPPLY_CAPACITY=57\nPOWER_SUPPLY_ENERGY_NOW=28500000\n"
            << "POWER_SUPPLY_ENERGY_FULL=50000000\nPOWER_SUPPLY_POWER_NOW=9000000\n";
    }
};

TEST_F(IslandPowerJourney, PluggingTheChargerInDropsAChargingNotice) {
    // The battery found at the start is not announced.
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(waitForText("On Battery", false));
    EXPECT_TRUE(waitForText("Charging", false));
    note("plugging the charger in");
    writeSupplies(true);
    ASSERT_TRUE(waitForText("Charging"));
    ASSERT_TRUE(alive("the charging notice"));
    note("pulling the charger out");
    writeSupplies(false);
    EXPECT_TRUE(waitForText("On Battery"));
    finish();
}

TEST_F(IslandPowerJourney, TheBatteryButtonOpensThePageWithTheComputerAndItsMouse) {
    writeMouse(64);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Battery"));
    // The mouse's row and the laptop's figures: the power it draws.
    ASSERT_TRUE(waitForShownNamed("Wireless Mouse"));
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Power Draw", "9.0 W"); },
                        "the page shows the power the laptop draws"));
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Wireless Mouse", "64%"); },
                        "the mouse's row reads its charge"));
    note("the mouse's battery running down");
    writeMouse(9);
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Wireless Mouse", "9%"); },
                        "the mouse's row follows its battery"));
    ASSERT_TRUE(alive("the Battery page"));
    finish();
}

TEST_F(IslandPowerJourney, ThePowerSaverProfileShowsAsLowPowerModeOnTheBatteryPage) {
    auto daemon = startPowerProfilesDaemon("balanced");
    ASSERT_TRUE(daemon);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Battery"));
    ASSERT_TRUE(waitFor([] { return batteryPageReadsAs("Power Draw", "9.0 W"); },
                        "the Battery page shows the laptop"));
    EXPECT_TRUE(waitForText("Low Power Mode", false));
    note("the power-saver profile switched on");
    daemon->sendSignal(SIGUSR1);
    ASSERT_TRUE(daemon->waitForLine("profile power-saver", korvane::testing::kEventDeadline));
    EXPECT_TRUE(waitForText("Low Power Mode"));
    note("the balanced profile back");
    daemon->sendSignal(SIGUSR2);
    ASSERT_TRUE(daemon->waitForLine("profile balanced", korvane::testing::kEventDeadline));
    EXPECT_TRUE(waitForText("Low Power Mode", false));
    ASSERT_TRUE(alive("the Battery page after Low Power Mode"));
    finish();
}

TEST_F(IslandPowerJourney, TheBatteryWidgetOnHomeShowsTheLaptopsCharge) {
    ASSERT_TRUE(addHomeWidgetFromTheShelf("Battery"));
    // The small widget: the laptop's charge, read out as its state and time left.
    EXPECT_TRUE(waitForText("On Battery, 3 hr, 10 min left"));
    ASSERT_TRUE(alive("the Battery widget"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
