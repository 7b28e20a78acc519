// The island's power notices as a laptop's user meets them: the battery the program finds at its
// start is taken as known, and plugging the charger in drops a "Charging" notice from the top of
// the screen. The band's battery button opens the Battery page, which shows the laptop's charge
// and the wireless mouse near it, and follows the mouse's battery as it runs down. The Battery
// widget, put on Home from the editor's shelf, shows the laptop's charge and opens the page. The
// machine's power supplies are a tree of the journey's own in the kernel's form.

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

// The tile named `name` whose height lies within [low, high]: Home tiles are 128 points high,
// shelf tiles 44, while the band's battery button of the same name is smaller.
std::optional<ScreenRect> batteryTileNamed(const std::string& name, int low, int high) {
    for (const ShownObject& object : accessibleObjectsNamed("Korvane", {name})) {
        if (object.name == name && object.frame.height >= low && object.frame.height <= high)
            return object.frame;
    }
    return std::nullopt;
}

class IslandPowerJourney : public Journey {
protected:
    void prepareHome() override { writeSupplies(false); }
    std::vector<std::string> programVariables() const override {
        return {"KORVANE_POWER_SUPPLY_ROOT=" + supplies().string()};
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
    ASSERT_TRUE(waitForText("This Computer"));
    // The laptop's charge with its state, read out as one line, and the mouse's row.
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Battery", "57%, On Battery"); }, 10s,
                        "the page reads the laptop's charge"));
    ASSERT_TRUE(waitForShownNamed("Wireless Mouse"));
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Wireless Mouse", "64%"); }, 10s,
                        "the mouse's row reads its charge"));
    note("the mouse's battery running down");
    writeMouse(9);
    EXPECT_TRUE(waitFor([] { return batteryPageReadsAs("Wireless Mouse", "9%"); }, 15s,
                        "the mouse's row follows its battery"));
    ASSERT_TRUE(alive("the Battery page"));
    finish();
}

TEST_F(IslandPowerJourney, TheBatteryWidgetOnHomeShowsTheChargeAndOpensThePage) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    ASSERT_TRUE(clickNamed("Edit Widgets"));
    ASSERT_TRUE(waitForShownNamed("Done")) << "the editor did not open";
    ASSERT_TRUE(waitFor([] { return batteryTileNamed("Battery", 30, 60).has_value(); }, 10s,
                        "Battery stands on the shelf"));
    const auto shelf = batteryTileNamed("Battery", 30, 60);
    input().clickAt(shelf->centreX(), shelf->centreY());
    ASSERT_TRUE(waitFor([] { return batteryTileNamed("Battery", 100, 160).has_value(); }, 10s,
                        "Battery is on Home"));
    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    // The small widget: the laptop's charge, read out with its state.
    EXPECT_TRUE(waitForText("57%"));
    EXPECT_TRUE(waitForText("On Battery"));
    const auto tile = batteryTileNamed("Battery", 100, 160);
    ASSERT_TRUE(tile);
    input().clickAt(tile->centreX(), tile->centreY());
    EXPECT_TRUE(waitForText("This Computer")) << "the widget opens the Battery page";
    ASSERT_TRUE(alive("the Battery widget"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
