#include "tools/battery/battery_accessory.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Kind = BatteryAccessory::Kind;
using Family = BatteryAccessory::Family;
using Part = BatteryAccessory::Part;
using Level = BatteryAccessory::Level;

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
    auto with = [](std::vector<Level> levels) {
        BatteryAccessory accessory;
        accessory.levels = std::move(levels);
        return accessory.headlineLevel();
    };
    const Level left40{Part::left, 40}, right40{Part::right, 40}, case90{Part::chargingCase, 90};
    EXPECT_EQ(with({left40, right40, case90}), left40);
    EXPECT_EQ(with({case90}), case90);
    const Level left55{Part::left, 55}, case10{Part::chargingCase, 10};
    EXPECT_EQ(with({case10, left55}), left55);
    EXPECT_EQ(with({}), std::nullopt);
}

TEST(BatteryAccessoryTest, SymbolsFollowKindFamilyAndVendor) {
    struct Case {
        Kind kind;
        std::optional<Family> family;
        std::optional<std::int64_t> vendor;
        const char* symbol;
    };
    const Case cases[] = {
        {Kind::headphones, Family::airpodsPro, {}, "headphones"},
        {Kind::headphones, Family::airpodsMax, {}, "airpodsmax"},
        {Kind::earbuds, {}, {}, "earbuds"},
        {Kind::earbuds, Family::airpods3, {}, "airpods.gen3"},
        {Kind::mouse, {}, 1452, "magicmouse.fill"},
        {Kind::mouse, {}, 76, "magicmouse.fill"},
        {Kind::mouse, {}, 1133, "computermouse.fill"},
        {Kind::mouse, {}, {}, "computermouse.fill"},
        {Kind::other, {}, {}, "dot.radiowaves.left.and.right"},
    };
    for (const Case& c : cases) {
        BatteryAccessory accessory;
        accessory.kind = c.kind;
        accessory.family = c.family;
        accessory.vendorID = c.vendor;
        EXPECT_EQ(accessory.symbolName(), c.symbol);
    }
    BatteryAccessory fourth;
    fourth.family = Family::airpods4;
    EXPECT_EQ(fourth.partSymbolName(Part::left), "airpod.gen3.left");
    EXPECT_EQ(fourth.partSymbolName(Part::chargingCase), "airpods.gen4.chargingcase.wireless.fill");
    EXPECT_EQ(fourth.partSymbolName(Part::whole), std::nullopt);
}

TEST(BatteryAccessoryTest, KindComesFromFamilyShapeThenWords) {
    EXPECT_EQ(accessoryKind({}, "Keyboard with Mouse", {}, false), Kind::keyboard);
    EXPECT_EQ(accessoryKind({}, "Wireless Headset", {}, false), Kind::headphones);
    EXPECT_EQ(accessoryKind({}, "Wireless Controller", {}, false), Kind::gameController);
    EXPECT_EQ(accessoryKind({}, "Pen", {}, false), Kind::other);
    EXPECT_EQ(accessoryKind({}, "Pen", {}, true), Kind::earbuds);
    EXPECT_EQ(accessoryKind({}, "Keyboard", Family::airpodsMax, true), Kind::headphones);
    EXPECT_EQ(accessoryKind(std::string("Touchpad"), "Device", {}, false), Kind::trackpad);
}

}  // namespace
}  // namespace korvane
