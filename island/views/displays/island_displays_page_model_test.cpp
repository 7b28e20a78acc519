#include "island/views/displays/island_displays_page_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "core/time/iso8601.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

class RecordedDisplayRequests final : public IslandDisplayRequests {
public:
    void setBrightness(std::uint32_t id, double level) override { levels.emplace_back(id, level); }
    void turnOff(std::uint32_t id) override { calls.push_back("off " + std::to_string(id)); }
    void turnOn(std::uint32_t id) override { calls.push_back("on " + std::to_string(id)); }
    void keepOff(std::uint32_t id) override { calls.push_back("keep " + std::to_string(id)); }
    void sleepDisplays() override { calls.push_back("sleep"); }
    void setNightShift(bool on) override { calls.push_back(on ? "night on" : "night off"); }
    void setTrueTone(bool) override {}
    std::vector<std::pair<std::uint32_t, double>> levels;
    std::vector<std::string> calls;
};

DisplayEntry shownDisplay(std::uint32_t id, std::string name, std::optional<double> brightness) {
    DisplayEntry display;
    display.id = id;
    display.name = std::move(name);
    display.frame = {0, 0, 2560, 1440};
    display.isMain = id == 1;
    if (brightness)
        display.control = DisplayBrightnessControl::dimming;
    display.brightness = brightness;
    return display;
}

class IslandDisplaysPageModelTest : public ::testing::Test {
protected:
    QVariantMap row(int index) const { return page.rows().at(index).toMap(); }

    korvane::testing::DisplaysServiceSim displays;
    RecordedDisplayRequests requests;
    testing::IslandAssistantRequestsFake settings;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{
        IslandActions{.handlers = {.settings = &settings, .displays = &requests}, .alive = alive}};
    IslandDisplaysPageModel page{displays, actions, [] { return std::string("en_US"); }};
};

// The Night Shift row shows where the desktop has a night light, its caption read at the clock's
// minute as the page refreshes; its press asks for the other state.
TEST_F(IslandDisplaysPageModelTest, TheNightShiftRowFollowsTheNightLightAndTheClock) {
    const korvane::testing::ScopedIcuDefaults utc("en_US", "UTC");
    ManualScheduler clock(*parseIso8601("2026-06-12T06:59:10Z"));
    IslandDisplaysPageModel timed{displays, actions, [] { return std::string("en_US"); },
                                  &clock.clock()};
    EXPECT_FALSE(timed.nightShiftShown());
    timed.toggleNightShift();
    EXPECT_TRUE(requests.calls.empty()) << "no night light to switch";

    displays.nightShift.set(NightShiftStatus{true, NightShiftStatus::Schedule::custom, 7, 0});
    EXPECT_TRUE(timed.nightShiftShown());
    EXPECT_TRUE(timed.nightShiftOn());
    EXPECT_EQ(timed.nightShiftCaption(), "On Until Later Today");
    clock.advanceBy(std::chrono::seconds(50));
    timed.refresh();
    EXPECT_EQ(timed.nightShiftCaption(), "On Until Tomorrow") << "7:00";
    timed.toggleNightShift();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"night off"});
}

TEST_F(IslandDisplaysPageModelTest, RowsFollowTheServicesDisplays) {
    EXPECT_TRUE(page.empty());
    // Without a display the page says so, where it showed only the side column.
    EXPECT_EQ(page.emptyTitle(), "No Displays Found");
    EXPECT_FALSE(page.emptyMessage().isEmpty());
    displays.displays.set(
        {shownDisplay(1, "DELL U2720Q", 0.5), shownDisplay(2, "HDMI-1", std::nullopt)});
    ASSERT_EQ(page.rows().size(), 2);
    EXPECT_EQ(row(0).value("name").toString(), "DELL U2720Q");
    EXPECT_EQ(row(0).value("detail").toString(), "Main display \u00B7 2560 \u00D7 1440");
    EXPECT_TRUE(row(0).value("adjustable").toBool());
    EXPECT_DOUBLE_EQ(row(0).value("level").toDouble(), 0.5);
    EXPECT_EQ(row(0).value("percent").toString(), "50%");
    EXPECT_EQ(row(0).value("sliderName").toString(), "Brightness of DELL U2720Q");
    // A display without a control (a mirror) shows no bar.
    EXPECT_FALSE(row(1).value("adjustable").toBool());
    EXPECT_FALSE(row(1).value("hasLevel").toBool());
    EXPECT_EQ(row(1).value("percent").toString(), "\u2014");
    EXPECT_EQ(page.emptyTitle(), "");
    EXPECT_EQ(page.emptyMessage(), "");
}

TEST_F(IslandDisplaysPageModelTest, MovingABarAsksForThatDisplaysLevel) {
    displays.displays.set({shownDisplay(7, "A", 1.0), shownDisplay(9, "B", std::nullopt)});
    page.setLevel(0, 0.25);
    page.setLevel(1, 0.25);  // no control
    page.setLevel(5, 0.25);  // no such row
    page.setLevel(-1, 0.25);
    EXPECT_EQ(requests.levels, (std::vector<std::pair<std::uint32_t, double>>{{7, 0.25}}));
    alive.reset();
    page.setLevel(0, 0.75);
    EXPECT_EQ(requests.levels.size(), 1u);
}

TEST_F(IslandDisplaysPageModelTest, MonitorsAreReadAgainOnlyWhenThePageStartsShowing) {
    page.startWatching();
    EXPECT_EQ(displays.refreshes, 1);
    EXPECT_EQ(displays.ddcPolls, 1);
    // The page's ticks while it shows read the displays, not the monitors' slow DDC lines.
    page.refresh();
    page.refresh();
    EXPECT_EQ(displays.refreshes, 3);
    EXPECT_EQ(displays.ddcPolls, 1);
}

TEST_F(IslandDisplaysPageModelTest, CardsTellWhatCanBeSetAndWhyADisplayStaysOn) {
    auto mirror = shownDisplay(2, "HDMI-1", 0.4);
    mirror.control.reset();  // a level known but not settable
    displays.displays.set({shownDisplay(1, "Only", 0.5), mirror});
    EXPECT_TRUE(row(0).value("dimmed").toBool());
    EXPECT_TRUE(row(0).value("settable").toBool());
    EXPECT_FALSE(row(1).value("dimmed").toBool()) << "no shade";
    EXPECT_TRUE(row(1).value("hasLevel").toBool());
    EXPECT_FALSE(row(1).value("adjustable").toBool());
    EXPECT_FALSE(row(1).value("settable").toBool());
    EXPECT_EQ(row(1).value("percent").toString(), "40%");
    // The sim cannot switch displays: every display says so.
    EXPECT_TRUE(row(0).value("refused").toBool());
    EXPECT_EQ(row(0).value("turnOffHelp").toString(), "This desktop can't turn a display off.");
    EXPECT_EQ(row(0).value("turnOffName").toString(), "Turn Off Only");

    displays.switchable = true;
    displays.displays.set({shownDisplay(1, "Only", 0.5), shownDisplay(3, "Second", 1.0)});
    EXPECT_FALSE(row(0).value("refused").toBool());
    EXPECT_TRUE(row(0).value("turnOffHelp").toString().startsWith("Turn Off \u2014 its windows"));
    auto off = shownDisplay(3, "Second", std::nullopt);
    off.isOn = false;
    displays.displays.set({shownDisplay(1, "Only", 0.5), off});
    EXPECT_EQ(row(0).value("turnOffHelp").toString(),
              "The only display that's on can't be turned off.");
    EXPECT_EQ(row(1).value("detail").toString(), "Off");
    EXPECT_EQ(row(1).value("turnOnName").toString(), "Turn On Second");
}

// A shade dims only below full brightness: at 100 % (or what rounds to it) the card says nothing
// of dimming.
TEST_F(IslandDisplaysPageModelTest, ADisplayIsDimmedOnlyBelowFullBrightness) {
    const struct {
        double level;
        bool dimmed;
    } cases[] = {{1.0, false}, {0.996, false}, {0.99, true}, {0.3, true}};
    for (const auto& c : cases) {
        displays.displays.set({shownDisplay(1, "Only", c.level)});
        EXPECT_EQ(row(0).value("dimmed").toBool(), c.dimmed) << c.level;
    }
}

TEST_F(IslandDisplaysPageModelTest, TheKeepOffQuestionShowsOnlyOnItsDisplaysCard) {
    auto first = shownDisplay(1, "A", std::nullopt);
    auto second = shownDisplay(2, "B", std::nullopt);
    first.isOn = second.isOn = false;
    displays.displays.set({first, second});
    const WallTime deadline = WallTime(std::chrono::seconds(1'800'000'000));
    displays.awaitingKeepOff.set(IslandDisplayAlert{2, "B", DisplayKind::external, deadline});
    EXPECT_EQ(row(0).value("askedUntil").toDouble(), 0);
    EXPECT_EQ(row(1).value("askedUntil").toDouble(), 1'800'000'000'000.0);
    displays.awaitingKeepOff.set(std::nullopt);
    EXPECT_EQ(row(1).value("askedUntil").toDouble(), 0);
}

TEST_F(IslandDisplaysPageModelTest, CardAndColumnControlsAskTheIslandForTheirDisplay) {
    displays.displays.set({shownDisplay(4, "A", 1.0), shownDisplay(6, "B", 1.0)});
    page.turnOff(1);
    page.turnOn(0);
    page.keepOff(1);
    page.turnOff(2);  // no such row
    page.sleepDisplays();
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"off 6", "on 4", "keep 6", "sleep"}));
}

TEST_F(IslandDisplaysPageModelTest, TheSettingsLinkShowsOnlyWhereTheDesktopHasSettings) {
    EXPECT_TRUE(page.hasDisplaySettings());
    // Without a settings application the link would open nothing, so it is not offered.
    settings.systemSettings = false;
    EXPECT_FALSE(page.hasDisplaySettings());
}

}  // namespace
}  // namespace korvane
