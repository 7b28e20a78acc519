#include "tools/battery/battery_accessory.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using AccessoryKindCase = BatteryAccessory::Kind;
using AccessoryFamilyCase = BatteryAccessory::Family;
using AccessoryPartCase = BatteryAccessory::Part;
using AccessoryLevelCase = BatteryAccessory::Level;

TEST(BatteryHealthTest, CapacityPercentRoundsAndCaps) {
    struct Case {
        std::optional<std::int64_t> nominal;
        std::optional<std::int64_t> design;
        std::optional<int> percent;
    };
    const Case cases[] = {{4600, 5000, 92},
                          {5100, 5000, 100},
                          {4925, 5000, 99},
                          {4600, 0, std::nullopt},
                          {4600, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        BatteryHealth health;
        health.nominalCapacity = c.nominal;
        health.designCapacity = c.design;
        EXPECT_EQ(health.capacityPercent(), c.percent);
    }
}

TEST(BatteryAccessoryTest, HeadlineLevelIsTheLowestPartOutsideTheCase) {
    auto with = [](std::vector<AccessoryLevelCase> levels) {
        BatteryAccessory accessory;
        accessory.levels = std::move(levels);
        return accessory.headlineLevel();
    };
    const AccessoryLevelCase left40{AccessoryPartCase::left, 40},
        right40{AccessoryPartCase::right, 40}, case90{AccessoryPartCase::chargingCase, 90};
    EXPECT_EQ(with({left40, right40, case90}), left40);
    EXPECT_EQ(with({case90}), case90);
    const AccessoryLevelCase left55{AccessoryPartCase::left, 55},
        case10{AccessoryPartCase::chargingCase, 10};
    EXPECT_EQ(with({case10, left55}), left55);
    EXPECT_EQ(with({}), std::nullopt);
}

TEST(BatteryAccessoryTest, SymbolsFollowKindFamilyAndVendor) {
    struct Case {
        AccessoryKindCase kind;
        std::optional<AccessoryFamilyCase> family;
        std::optional<std::int64_t> vendor;
        const char* symbol;
    };
    const Case cases[] = {
        {AccessoryKindCase::headphones, AccessoryFamilyCase::airpodsPro, {}, "headphones"},
        {AccessoryKindCase::headphones, AccessoryFamilyCase::airpodsMax, {}, "airpodsmax"},
        {AccessoryKindCase::earbuds, {}, {}, "earbuds"},
        {AccessoryKindCase::earbuds, AccessoryFamilyCase::airpods3, {}, "airpods.gen3"},
        {AccessoryKindCase::mouse, {}, 1452, "magicmouse.fill"},
        {AccessoryKindCase::mouse, {}, 76, "magicmouse.fill"},
        {AccessoryKindCase::mouse, {}, 1133, "computermouse.fill"},
        {AccessoryKindCase::mouse, {}, {}, "computermouse.fill"},
        {AccessoryKindCase::other, {}, {}, "dot.radiowaves.left.and.right"},
    };
    for (const Case& c : cases) {
        BatteryAccessory accessory;
        accessory.kind = c.kind;
        accessory.family = c.family;
        accessory.vendorID = c.vendor;
        EXPECT_EQ(accessory.symbolName(), c.symbol);
    }
    BatteryAccessory fourth;
    fourth.family = AccessoryFamilyCase::airpods4;
    EXPECT_EQ(fourth.partSymbolName(AccessoryPartCase::left), "airpod.gen3.left");
    EXPECT_EQ(fourth.partSymbolName(AccessoryPartCase::chargingCase),
              "airpods.gen4.chargingcase.wireless.fill");
    EXPECT_EQ(fourth.partSymbolName(AccessoryPartCase::whole), std::nullopt);
}

TEST(BatteryAccessoryTest, KindComesFromFamilyShapeThenWords) {
    EXPECT_EQ(accessoryKind({}, "Keyboard with Mouse", {}, false), AccessoryKindCase::keyboard);
    EXPECT_EQ(accessoryKind({}, "Wireless Headset", {}, false), AccessoryKindCase::headphones);
    EXPECT_EQ(accessoryKind({}, "Wireless Controller", {}, false),
              AccessoryKindCase::gameController);
    EXPECT_EQ(accessoryKind({}, "Pen", {}, false), AccessoryKindCase::other);
    EXPECT_EQ(accessoryKind({}, "Pen", {}, true), AccessoryKindCase::earbuds);
    EXPECT_EQ(accessoryKind({}, "Keyboard", AccessoryFamilyCase::airpodsMax, true),
              AccessoryKindCase::headphones);
    EXPECT_EQ(accessoryKind(std::string("Touchpad"), "Device", {}, false),
              AccessoryKindCase::trackpad);
}

}  // namespace
}  // namespace korvane
