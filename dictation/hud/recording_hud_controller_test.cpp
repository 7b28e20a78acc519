#include "dictation/hud/recording_hud_controller.h"

#include <gtest/gtest.h>

#include "dictation/hud/testing/hud_panel_probe.h"
#include "dictation/indicator/dictation_indicator.h"
#include "platform/sim/display/screens_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using PhaseKind = DictationIndicator::Phase::Kind;
using ModeKind = RecordingHUDMode::Kind;

class RecordingHUDControllerTest : public ::testing::Test {
protected:
    RecordingHUDControllerTest() : settings(harness.load()) {}

    // The island shows dictation messages and answers with `islandTakes`.
    void islandCarries(bool carries) {
        indicator.postMessage = [this](const std::string& text, IslandNoticeTint tint) {
            islandMessages.emplace_back(text, tint);
            return islandTakes;
        };
        indicator.ridudCarries.set(carries);
        queue().runPending();
    }
    ManualScheduler& queue() { return harness.mainQueue; }

    testing::SettingsHarness harness;
    AppSettings& settings;
    DictationIndicator indicator{queue()};
    platform::ScreensSim screens;
    testing::HudPanelProbe panel;
    RecordingHUDController hud{queue(), indicator, screens, settings, panel.makePanel()};
    std::vector<std::pair<std::string, IslandNoticeTint>> islandMessages;
    bool islandTakes = true;
};

TEST_F(RecordingHUDControllerTest, ARecordingIsLabelledByTheFirstKindThatApplies) {
    struct Case {
        const char* what;
        std::optional<std::string> language;
        std::optional<std::string> target;
        bool editing;
        bool reminding;
        bool cleanupSetting;
        HUDStyle expected;
    };
    HUDStyle german;
    german.label = "German";
    HUDStyle autoWithCleanup;
    autoWithCleanup.label = "Detect Automatically";
    autoWithCleanup.cleanup = true;
    HUDStyle toFrench;
    toFrench.translating = true;
    toFrench.label = "French";
    toFrench.sourceLabel = "Detect Automatically";
    HUDStyle germanToFrench = toFrench;
    germanToFrench.sourceLabel = "German";
    const Case cases[] = {
        {"editing wins over everything", "de", "fr", true, true, true, HUDStyle::editingStyle()},
        {"reminding wins over a translation", "de", "fr", false, true, true,
         HUDStyle::remindingStyle()},
        {"a translation without a source", std::nullopt, "fr", false, false, true, toFrench},
        {"a translation from the spoken language", "de", "fr", false, false, false,
         germanToFrench},
        {"a language", "de", std::nullopt, false, false, false, german},
        {"no language, clean-up on", std::nullopt, std::nullopt, false, false, true,
         autoWithCleanup},
    };
    for (const Case& test : cases) {
        settings.cleanupEnabled.set(test.cleanupSetting);
        hud.showRecording(test.language, test.target, test.editing, test.reminding);
        EXPECT_EQ(hud.style.get(), test.expected) << test.what;
        EXPECT_EQ(hud.mode.get(), RecordingHUDMode::recording()) << test.what;
        EXPECT_EQ(indicator.style.get(), test.expected) << test.what;
        EXPECT_EQ(indicator.phase.get().kind, PhaseKind::recording) << test.what;
        EXPECT_TRUE(panel.visible && hud.isActive()) << test.what;
    }
    EXPECT_EQ(panel.made, 1) << "the panel is made once and kept";
}

TEST_F(RecordingHUDControllerTest, ThePanelSitsAtTheBottomCentreOfTheDisplayTheUserWorksOn) {
    const platform::Screen left{{0, 0, 1440, 900}, {0, 0, 1440, 840}};
    const platform::Screen right{{1440, 0, 1920, 1080}, {1440, 30, 1920, 1050}};
    screens.setScreens({left, right});
    // The focused window on the right display decides, wherever the pointer is.
    screens.setPointerLocation(platform::ScreenPoint{100, 100});
    screens.setFocusedWindowFrame(platform::ScreenRect{1600, 200, 800, 600});
    hud.showRecording(std::nullopt, std::nullopt, false, false);
    // Centre 142 above the visible bottom (30 + 1050 - 142 = 938), halfway across.
    EXPECT_EQ(panel.origin, (platform::ScreenPoint{1440 + 960 - 250, 938 - 62}));

    screens.setFocusedWindowFrame(std::nullopt);
    hud.showProcessing(HUDStyle{});
    EXPECT_EQ(panel.origin, (platform::ScreenPoint{720 - 250, 840 - 142 - 62}))
        << "no focused window: the pointer's display";

    // Processing after a recording stays where it is, even when the user moved on.
    screens.setPointerLocation(platform::ScreenPoint{2000, 500});
    const int fronts = panel.fronts;
    hud.markProcessing();
    EXPECT_EQ(panel.origin, (platform::ScreenPoint{470, 636}));
    EXPECT_EQ(panel.fronts, fronts + 1);

    screens.setScreens({});
    hud.showMessage("No speech detected.", 2600ms);
    EXPECT_EQ(panel.origin, (platform::ScreenPoint{470, 636})) << "no display: not moved";
    EXPECT_TRUE(panel.visible);
}

TEST_F(RecordingHUDControllerTest, MarkProcessingSwitchesTheModeWithoutAShowOrANewPanel) {
    const std::int64_t generation = hud.generation();
    hud.markProcessing();
    EXPECT_FALSE(hud.hasPanel()) << "no panel exists before the first show";
    EXPECT_EQ(hud.mode.get(), RecordingHUDMode::processing());
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::processing);
    EXPECT_EQ(hud.generation(), generation);
    EXPECT_FALSE(hud.isActive());
}

TEST_F(RecordingHUDControllerTest, AMessageShowsWhiteForItsTimeUnlessALaterShowComes) {
    hud.showRecording("de", "fr", false, false);
    hud.showMessage("The translation came back empty.", 2600ms);
    EXPECT_EQ(panel.mode(), RecordingHUDMode::message("The translation came back empty."));
    EXPECT_EQ(panel.style(), HUDStyle{}) << "a message is drawn white";
    EXPECT_FALSE(hud.isActive());
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::idle);
    queue().advanceBy(2599ms);
    EXPECT_TRUE(panel.visible);
    queue().advanceBy(1ms);
    EXPECT_FALSE(panel.visible) << "hidden after its time";

    // A recording that starts within the message's time stays.
    hud.showMessage("Microphone access is required to record.", 2600ms);
    queue().advanceBy(1s);
    hud.showRecording(std::nullopt, std::nullopt, false, false);
    queue().advanceBy(5s);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.mode(), RecordingHUDMode::recording());
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::recording);
}

TEST_F(RecordingHUDControllerTest, TheIslandTakesMessagesInTheDictationsTintAndHidesThePanel) {
    hud.showProcessing(HUDStyle::editingStyle());
    islandCarries(true);
    ASSERT_FALSE(panel.visible) << "a change of the island's flag hides an active panel";
    hud.showMessage("The edit gave nothing.", 2600ms);
    ASSERT_EQ(islandMessages.size(), 1u);
    EXPECT_EQ(islandMessages[0], std::make_pair(std::string("The edit gave nothing."),
                                                IslandNoticeTint::edit));
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(hud.mode.get(), RecordingHUDMode::processing()) << "the mode does not change";

    // When the island turns the text down, the panel shows it.
    hud.showProcessing(HUDStyle{});
    EXPECT_FALSE(panel.visible);
    islandTakes = false;
    hud.showMessage("Cleanup server unreachable.", 2600ms);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(islandMessages.back().second, IslandNoticeTint::failure)
        << "a message of a plain style goes as a failure";
}

TEST_F(RecordingHUDControllerTest, TheIslandFlagHidesAndShowsOnlyAnActiveRecording) {
    hud.showRecording(std::nullopt, std::nullopt, false, false);
    islandCarries(true);
    EXPECT_FALSE(panel.visible);
    screens.setPointerLocation(platform::ScreenPoint{100, 100});
    indicator.ridudCarries.set(false);
    queue().runPending();
    EXPECT_TRUE(panel.visible) << "shown again when the island lets go";

    // With the island carrying, a show keeps the panel out; the indicator still follows.
    islandCarries(true);
    hud.showRecording("de", std::nullopt, false, false);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::recording);

    // A message on the panel is not hidden by the flag.
    indicator.ridudCarries.set(false);
    queue().runPending();
    islandTakes = false;
    hud.showMessage("Dictation discarded.", 2600ms);
    islandCarries(true);
    EXPECT_TRUE(panel.visible);
}

TEST_F(RecordingHUDControllerTest, TheFlagsFirstValueIsNotAChange) {
    DictationIndicator carrying{queue()};
    carrying.ridudCarries.set(true);
    testing::HudPanelProbe probe;
    RecordingHUDController controller{queue(), carrying, screens, settings, probe.makePanel()};
    queue().runPending();
    EXPECT_EQ(probe.made, 0);
    controller.showProcessing(HUDStyle{});
    EXPECT_FALSE(probe.visible) << "the island carries from the start";
}

TEST_F(RecordingHUDControllerTest, HideEndsTheIndicatorAndOrdersThePanelOut) {
    hud.showProcessing(HUDStyle::language("de", true));
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::processing);
    const std::int64_t generation = hud.generation();
    hud.hide();
    EXPECT_EQ(hud.generation(), generation + 1);
    EXPECT_FALSE(panel.visible);
    EXPECT_FALSE(hud.isActive());
    queue().runPending();
    EXPECT_EQ(indicator.phase.get().kind, PhaseKind::idle);
}

}  // namespace
}  // namespace korvane
