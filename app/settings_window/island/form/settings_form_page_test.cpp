#include "app/settings_window/island/form/settings_form_page.h"

#include <gtest/gtest.h>

#include "app/settings_window/island/testing/island_settings_rig.h"

namespace korvane {
namespace {

// A page of one switch over a setting, a second switch greyed while the first is off, and a
// button that turns the first one off.
class TwoSwitchPage final : public SettingsFormPage {
public:
    explicit TwoSwitchPage(AppSettings& settings) : settings_(settings) {
        follow(settings.islandNowPlayingEnabled);
        follow(settings.islandCoverArtEnabled);
    }
    void build(SettingsForm& form) override {
        ++builds;
        form.section("Header", "Footer");
        form.toggle("first", "First", "", settings_.islandNowPlayingEnabled.get(),
                    [this](bool on) { settings_.islandNowPlayingEnabled.set(on); });
        form.toggle(
            "second", "Second", "", settings_.islandCoverArtEnabled.get(),
            [this](bool on) { settings_.islandCoverArtEnabled.set(on); },
            settings_.islandNowPlayingEnabled.get());
        form.button("off", "Off", [this] {
            // Two changes in one act rebuild the form once, after the act.
            settings_.islandNowPlayingEnabled.set(false);
            settings_.islandCoverArtEnabled.set(false);
        });
    }
    int builds = 0;

private:
    AppSettings& settings_;
};

TEST(SettingsFormHostTest, FollowsItsSettingsAndRedrawsOnlyWhenTheFormChanged) {
    testing::IslandSettingsRig rig;
    int redraws = 0;
    auto owned = std::make_unique<TwoSwitchPage>(rig.settings);
    TwoSwitchPage& page = *owned;
    SettingsFormHost host(std::move(owned), [&] { ++redraws; });
    EXPECT_TRUE(testing::rowOf(host, "first").on);

    rig.settings.islandNowPlayingEnabled.set(false);
    EXPECT_FALSE(testing::rowOf(host, "first").on);
    EXPECT_FALSE(testing::rowOf(host, "second").enabled);
    EXPECT_EQ(redraws, 1);
    // The same value again builds the same form: nothing to redraw.
    rig.settings.islandNowPlayingEnabled.set(false);
    EXPECT_EQ(redraws, 1);

    rig.settings.islandNowPlayingEnabled.set(true);
    rig.settings.islandCoverArtEnabled.set(true);
    const int before = page.builds;
    host.press("off");
    EXPECT_EQ(page.builds, before + 1);
    EXPECT_FALSE(testing::rowOf(host, "first").on);
    EXPECT_FALSE(rig.settings.islandCoverArtEnabled.get());
}

TEST(SettingsFormHostTest, AGreyedRowAndAnUnknownIdChangeNothing) {
    testing::IslandSettingsRig rig;
    rig.settings.islandNowPlayingEnabled.set(false);
    rig.settings.islandCoverArtEnabled.set(true);
    SettingsFormHost host(std::make_unique<TwoSwitchPage>(rig.settings));
    host.toggle("second", false);
    EXPECT_TRUE(rig.settings.islandCoverArtEnabled.get());
    host.toggle("nothing", true);
    host.press("first");
    host.choose("first", 3);
    host.commit("first", "text");
    EXPECT_FALSE(rig.settings.islandNowPlayingEnabled.get());
    host.toggle("first", true);
    EXPECT_TRUE(rig.settings.islandNowPlayingEnabled.get());
    EXPECT_TRUE(testing::rowOf(host, "second").enabled);
}

}  // namespace
}  // namespace korvane
