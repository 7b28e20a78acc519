// One battery reading as the battery service and the power alerts take it (goal: under 1 ms):
// the kernel's power-supply files of a laptop with its charger and two devices' batteries read
// from a tree of real files, then turned into the computer's battery and the accessories; and the
// interpretation alone over the same properties. A reading of this machine's own
// /sys/class/power_supply runs beside them.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/files/power_supplies_sysfs.h"
#include "tools/battery/power_supply_snapshot.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// A laptop's supplies as the kernel writes them, in a folder of its own.
class LaptopSupplies {
public:
    LaptopSupplies() {
        std::string pattern = (fs::temp_directory_path() / "korvane-bench.XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        write("AC", "POWER_SUPPLY_NAME=AC\nPOWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=1\n");
        write("BAT0",
              "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Charging\n"
              "POWER_SUPPLY_PRESENT=1\nPOWER_SUPPLY_TECHNOLOGY=Li-poly\n"
              "POWER_SUPPLY_CYCLE_COUNT=312\nPOWER_SUPPLY_VOLTAGE_MIN_DESIGN=11580000\n"
              "POWER_SUPPLY_VOLTAGE_NOW=12781000\nPOWER_SUPPLY_POWER_NOW=20500000\n"
              "POWER_SUPPLY_ENERGY_FULL_DESIGN=57000000\nPOWER_SUPPLY_ENERGY_FULL=52440000\n"
              "POWER_SUPPLY_ENERGY_NOW=31200000\nPOWER_SUPPLY_CAPACITY=59\n"
              "POWER_SUPPLY_CAPACITY_LEVEL=Normal\nPOWER_SUPPLY_MODEL_NAME=5B10W13930\n"
              "POWER_SUPPLY_MANUFACTURER=SMP\nPOWER_SUPPLY_SERIAL_NUMBER=1234\n");
        write("ucsi-source-psy-USBC000:001",
              "POWER_SUPPLY_NAME=ucsi-source-psy-USBC000:001\nPOWER_SUPPLY_TYPE=USB\n"
              "POWER_SUPPLY_ONLINE=1\nPOWER_SUPPLY_USB_TYPE=C [PD] PD_PPS\n"
              "POWER_SUPPLY_VOLTAGE_MAX=20000000\nPOWER_SUPPLY_CURRENT_MAX=3250000\n");
        write("hidpp_battery_0",
              "POWER_SUPPLY_NAME=hidpp_battery_0\nPOWER_SUPPLY_TYPE=Battery\n"
              "POWER_SUPPLY_SCOPE=Device\nPOWER_SUPPLY_STATUS=Discharging\n"
              "POWER_SUPPLY_CAPACITY=55\nPOWER_SUPPLY_MODEL_NAME=MX Master 3\n"
              "POWER_SUPPLY_MANUFACTURER=Logitech\nPOWER_SUPPLY_SERIAL_NUMBER=4081-a1-b2\n");
        write("hid-keyboard-battery",
              "POWER_SUPPLY_NAME=hid-keyboard-battery\nPOWER_SUPPLY_TYPE=Battery\n"
              "POWER_SUPPLY_SCOPE=Device\nPOWER_SUPPLY_CAPACITY=81\n"
              "POWER_SUPPLY_MODEL_NAME=Keyboard K380\n");
    }
    ~LaptopSupplies() { fs::remove_all(root_); }

    const fs::path& root() const { return root_; }

private:
    void write(const std::string& name, const std::string& uevent) {
        fs::create_directories(root_ / name);
        std::ofstream(root_ / name / "uevent") << uevent;
    }

    fs::path root_;
};

void BM_BatteryReadingFromFiles(benchmark::State& state) {
    LaptopSupplies supplies;
    platform::PowerSuppliesSysfs reader(supplies.root());
    for (auto _ : state)
        benchmark::DoNotOptimize(batterySnapshot(reader.read(), false));
}
BENCHMARK(BM_BatteryReadingFromFiles)->Unit(benchmark::kMicrosecond);

void BM_BatteryReadingInterpretation(benchmark::State& state) {
    LaptopSupplies supplies;
    const auto read = platform::PowerSuppliesSysfs(supplies.root()).read();
    for (auto _ : state)
        benchmark::DoNotOptimize(batterySnapshot(read, false));
}
BENCHMARK(BM_BatteryReadingInterpretation)->Unit(benchmark::kMicrosecond);

void BM_BatteryReadingOfThisMachine(benchmark::State& state) {
    platform::PowerSuppliesSysfs reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(batterySnapshot(reader.read(), false));
}
BENCHMARK(BM_BatteryReadingOfThisMachine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
