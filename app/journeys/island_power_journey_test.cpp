// The island's power notices as a laptop's user meets them: the battery the program finds at its
// start is taken as known, and plugging the charger in drops a "Charging" notice from the top of
// the screen. The machine's power supplies are a tree of the journey's own in the kernel's form.

#include <fstream>
#include <thread>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandPowerJourney : public Journey {
protected:
    void prepareHome() override { writeSupplies(false); }
    std::vector<std::string> programVariables() const override {
        return {"KORVANE_POWER_SUPPLY_ROOT=" + supplies().string()};
    }

    std::filesystem::path supplies() const { return home() / "power_supply"; }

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

}  // namespace
}  // namespace korvane::journeys
