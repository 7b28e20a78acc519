#include "tools/focus/banner_switch_focus_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim/display/desktop_banner_switch_sim.h"

namespace korvane {
namespace {

FocusOutcome outcomeOf(FocusService& focus, FocusService::Intent intent) {
    std::optional<FocusOutcome> outcome;
    int answers = 0;
    focus.serialized(intent, [&](FocusOutcome o) {
        outcome = o;
        ++answers;
    });
    EXPECT_EQ(answers, 1);
    return outcome.value_or(FocusOutcome{FocusOutcome::Quiet{}});
}

TEST(BannerSwitchFocusServiceTest, DoNotDisturbHidesTheDesktopsBannersAndThePressTurnsItOver) {
    platform::DesktopBannerSwitchSim banners;
    BannerSwitchFocusService focus(banners);

    EXPECT_EQ(outcomeOf(focus, FocusService::Intent::select(FocusMode::doNotDisturb)),
              FocusOutcome{FocusOutcome::On{"Do Not Disturb"}});
    EXPECT_EQ(banners.bannersShown(), false);

    focus.waitingActions.set(1);  // as the island counts a press before it queues it
    EXPECT_EQ(outcomeOf(focus, FocusService::Intent::press()), FocusOutcome{FocusOutcome::Off{}});
    EXPECT_EQ(focus.waitingActions.get(), 0);
    EXPECT_EQ(banners.bannersShown(), true);
    EXPECT_EQ(outcomeOf(focus, FocusService::Intent::press()),
              FocusOutcome{FocusOutcome::On{"Do Not Disturb"}});
    EXPECT_EQ(banners.bannersShown(), false);
}

TEST(BannerSwitchFocusServiceTest, OtherModesAndADesktopWithoutTheSwitchAreNotAvailable) {
    platform::DesktopBannerSwitchSim banners;
    BannerSwitchFocusService focus(banners);
    for (const FocusMode mode : kAllFocusModes) {
        if (mode == FocusMode::doNotDisturb)
            continue;
        EXPECT_EQ(outcomeOf(focus, FocusService::Intent::select(mode)),
                  FocusOutcome{FocusOutcome::Missing{mode}})
            << focusModeTitle(mode);
    }
    EXPECT_EQ(banners.bannersShown(), true) << "another mode touched the banners";

    platform::DesktopBannerSwitchSim absent(false);
    BannerSwitchFocusService without(absent);
    EXPECT_EQ(outcomeOf(without, FocusService::Intent::select(FocusMode::doNotDisturb)),
              FocusOutcome{FocusOutcome::Missing{FocusMode::doNotDisturb}});
    EXPECT_EQ(outcomeOf(without, FocusService::Intent::press()),
              FocusOutcome{FocusOutcome::Failed{}});
}

TEST(BannerSwitchFocusServiceTest, StateFollowsTheSwitchAndOnlyDoNotDisturbIsListed) {
    platform::DesktopBannerSwitchSim banners;
    BannerSwitchFocusService focus(banners);
    EXPECT_EQ(focus.state.get(), FocusStatus::off());
    EXPECT_EQ(focus.directory.get().availableModes(),
              std::vector<FocusMode>{FocusMode::doNotDisturb});
    EXPECT_EQ(focus.directory.get().of(FocusMode::doNotDisturb), FocusAvailability::available);

    outcomeOf(focus, FocusService::Intent::select(FocusMode::doNotDisturb));
    EXPECT_EQ(focus.state.get(), FocusStatus::on(FocusMode::doNotDisturb, "Do Not Disturb"));

    // The desktop's own settings show the banners again: a refresh reads it.
    ASSERT_TRUE(banners.showBanners(true));
    EXPECT_TRUE(focus.state.get().isOn()) << "read before the refresh";
    focus.refresh();
    EXPECT_EQ(focus.state.get(), FocusStatus::off());

    platform::DesktopBannerSwitchSim absent(false);
    BannerSwitchFocusService without(absent);
    EXPECT_EQ(without.state.get().kind, FocusStatus::Kind::unknown);
    EXPECT_EQ(without.directory.get().of(FocusMode::doNotDisturb), FocusAvailability::missing);
}

}  // namespace
}  // namespace korvane
