// GNOME's own night light as its colour plugin tells it on a private session bus: absent without
// the plugin; on while the plugin has it active, its changes heard; switched off as "off until
// tomorrow" and on again; and gone with the plugin.

#include "platform/linux/dbus/night_light_gnome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/testing/bus/color_plugin_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

TEST(NightLightGnomeTest, FollowsAndSwitchesTheColourPluginsNightLight) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    NightLightGnome nightLight(bus.address());
    int changes = 0;
    const Subscription watching = nightLight.observe([&] { ++changes; });
    EXPECT_EQ(nightLight.reading(), std::nullopt) << "no plugin runs";
    nightLight.setOn(true);  // nothing to switch

    auto plugin = std::make_unique<testing::ColorPluginStandIn>(bus.address(), true);
    ASSERT_TRUE(plugin->ready() && bus.waitForOwner("org.gnome.SettingsDaemon.Color"));
    ASSERT_TRUE(testing::processEventsUntil([&] { return nightLight.reading().has_value(); }));
    EXPECT_TRUE(nightLight.reading()->isOn);
    EXPECT_EQ(plugin->sets(), 0) << "the switch before the plugin came changed nothing";
    // Without GNOME's settings installed, its default schedule: until the sunrise.
    EXPECT_EQ(nightLight.reading()->ends, NightLightReading::Ends::atSunrise);

    nightLight.setOn(false);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !nightLight.reading()->isOn; }));
    EXPECT_TRUE(plugin->disabledUntilTomorrow());
    nightLight.setOn(true);
    ASSERT_TRUE(testing::processEventsUntil([&] { return nightLight.reading()->isOn; }));
    EXPECT_FALSE(plugin->disabledUntilTomorrow());

    // The schedule's hours end: heard through PropertiesChanged.
    const int before = changes;
    plugin->setScheduled(false);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !nightLight.reading()->isOn; }));
    EXPECT_GT(changes, before);

    plugin.reset();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !nightLight.reading().has_value(); }));
}

}  // namespace
}  // namespace korvane::platform
