#include "platform/linux/display/xsettings.h"

#include <gtest/gtest.h>

#include "platform/testing/x11/xsettings_blob.h"

namespace korvane::platform {
namespace {

using testing::XSettingsBlob;

TEST(XSettingsTest, ReadsEveryKindOfSettingInBothByteOrders) {
    for (bool bigEndian : {false, true}) {
        const auto bytes = XSettingsBlob(bigEndian)
                               .add("Net/ThemeName", std::string("Adwaita-dark"))
                               .add("Xft/DPI", std::int32_t{98304})
                               .add("Gtk/ColorPalette", XSettingsColor{1, 2, 65535, 65535})
                               .add("Net/IconThemeName", std::string("Yes"))  // 3 bytes, padded
                               .bytes();
        const auto settings = parseXSettings(bytes);
        ASSERT_TRUE(settings) << "big-endian: " << bigEndian;
        EXPECT_EQ(settings->at("Net/ThemeName"), XSettingValue(std::string("Adwaita-dark")));
        EXPECT_EQ(settings->at("Xft/DPI"), XSettingValue(std::int32_t{98304}));
        EXPECT_EQ(settings->at("Gtk/ColorPalette"),
                  XSettingValue(XSettingsColor{1, 2, 65535, 65535}));
        EXPECT_EQ(settings->at("Net/IconThemeName"), XSettingValue(std::string("Yes")));
    }
}

TEST(XSettingsTest, RefusesValuesCutShortOrMalformed) {
    const auto whole = XSettingsBlob().add("Net/ThemeName", std::string("Breeze")).bytes();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(parseXSettings(std::span(whole.data(), length))) << length << " bytes";
    }
    auto badOrder = whole;
    badOrder[0] = 2;
    EXPECT_FALSE(parseXSettings(badOrder));
    auto badType = whole;
    badType[12] = 3;  // the first setting's type
    EXPECT_FALSE(parseXSettings(badType));
    auto hugeCount = whole;
    hugeCount[8] = 0xff;  // more settings than there are bytes for
    EXPECT_FALSE(parseXSettings(hugeCount));
    EXPECT_TRUE(parseXSettings(XSettingsBlob().bytes()));  // no settings at all
}

}  // namespace
}  // namespace korvane::platform
