#include "island/actions/shortcuts/island_shortcut_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/testing/ask_bar_controller_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/notices/island_notice.h"
#include "island/testing/island_action_stage_fake.h"
#include "tools/system/testing/microphone_service_sim.h"

namespace korvane {
namespace {

constexpr IslandShortcut kAllShortcuts[] = {
    IslandShortcut::island,      IslandShortcut::quickPanel,     IslandShortcut::askBar,
    IslandShortcut::screenshot,  IslandShortcut::screenshotText, IslandShortcut::screenRecording,
    IslandShortcut::colorPicker, IslandShortcut::microphoneMute, IslandShortcut::cameraMirror,
};

// Writes each tool press the shortcuts make into `effects` by its name.
class ShortcutToolsLog final : public IslandShortcutTools {
public:
    explicit ShortcutToolsLog(std::vector<std::string>& effects) : effects_(effects) {}
    void pressScreenRecording() override { effects_.push_back("pressScreenRecording"); }
    void pickColor() override { effects_.push_back("pickColor"); }
    void toggleCameraMirror() override { effects_.push_back("toggleCameraMirror"); }

private:
    std::vector<std::string>& effects_;
};

class IslandShortcutActionsTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::AskBarControllerSim askBar;
    testing::ScreenshotServiceSim screenshots;
    testing::MicrophoneServiceSim microphone;
    std::vector<std::string> effects;
    std::vector<IslandNotice> posted;
    ShortcutToolsLog tools{effects};
    IslandShortcutActions actions{
        model,      stage,
        askBar,     screenshots,
        microphone, {[this](const IslandNotice& notice) { posted.push_back(notice); }, &tools},
    };
};

TEST_F(IslandShortcutActionsTest, PageShortcutsFoldWhenTheirPageIsUpAndOpenItOtherwise) {
    struct Case {
        const char* name;
        IslandShortcut shortcut;
        IslandPresentation shown;
        IslandTab tab;
        bool askBarIsKey;
        const char* step;
    } cases[] = {
        {"island, open", IslandShortcut::island, IslandPresentation::expanded, IslandTab::music,
         false, "fold"},
        {"island, resting", IslandShortcut::island, IslandPresentation::compact, IslandTab::music,
         false, "open music active"},
        {"island, peek", IslandShortcut::island, IslandPresentation::peek, IslandTab::timer, false,
         "open timer active"},
        {"quick panel, on it", IslandShortcut::quickPanel, IslandPresentation::expanded,
         IslandTab::quickControls, false, "fold"},
        {"quick panel, other page", IslandShortcut::quickPanel, IslandPresentation::expanded,
         IslandTab::home, false, "quickControls"},
        {"quick panel, resting on it", IslandShortcut::quickPanel, IslandPresentation::hidden,
         IslandTab::quickControls, false, "quickControls"},
        {"ask bar, up", IslandShortcut::askBar, IslandPresentation::expanded, IslandTab::chat, true,
         "fold"},
        {"ask bar, put aside", IslandShortcut::askBar, IslandPresentation::expanded,
         IslandTab::chat, false, "chat"},
        {"ask bar, other page", IslandShortcut::askBar, IslandPresentation::expanded,
         IslandTab::home, true, "chat"},
        {"ask bar, resting", IslandShortcut::askBar, IslandPresentation::compact, IslandTab::chat,
         true, "chat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.steps.clear();
        stage.shownPresentation = c.shown;
        model.tab.set(c.tab);
        askBar.key = c.askBarIsKey;
        actions.handle(c.shortcut);
        EXPECT_EQ(stage.steps, std::vector<std::string>{c.step});
    }
}

TEST_F(IslandShortcutActionsTest, TheIslandShortcutFoldsAndReopensTheSamePage) {
    model.tab.set(IslandTab::weather);
    actions.handle(IslandShortcut::island);
    actions.handle(IslandShortcut::island);
    actions.handle(IslandShortcut::island);
    EXPECT_EQ(stage.steps, (std::vector<std::string>{"fold", "open weather active", "fold"}));
}

TEST_F(IslandShortcutActionsTest, CaptureAndToolShortcutsCloseMenusAndPressTheirTool) {
    model.isRecordMenuOpen.set(true);
    actions.handle(IslandShortcut::screenshot);
    EXPECT_FALSE(model.isRecordMenuOpen.get());
    actions.handle(IslandShortcut::screenshotText);
    actions.handle(IslandShortcut::screenRecording);
    actions.handle(IslandShortcut::colorPicker);
    actions.handle(IslandShortcut::cameraMirror);
    EXPECT_EQ(screenshots.calls, (std::vector<std::string>{"take selection", "take text"}));
    EXPECT_EQ(effects, (std::vector<std::string>{"pressScreenRecording", "pickColor",
                                                 "toggleCameraMirror"}));
    EXPECT_TRUE(stage.steps.empty());
}

TEST_F(IslandShortcutActionsTest, TogglingTheMicrophoneTwiceShowsMutedThenNotMuted) {
    actions.handle(IslandShortcut::microphoneMute);
    actions.toggleMicrophoneMute();
    EXPECT_EQ(microphone.calls, (std::vector<std::string>{"mute", "unmute"}));
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].content, IslandNotice::Content{IslandNotice::Microphone{true}});
    EXPECT_EQ(posted[1].content, IslandNotice::Content{IslandNotice::Microphone{false}});
    EXPECT_NE(posted[0].id, posted[1].id);
}

TEST_F(IslandShortcutActionsTest, NothingHappensBeforeTheIslandHasStarted) {
    stage.isStarted = false;
    model.isRecordMenuOpen.set(true);
    for (IslandShortcut shortcut : kAllShortcuts)
        actions.handle(shortcut);
    actions.toggleMicrophoneMute();
    EXPECT_TRUE(stage.steps.empty());
    EXPECT_TRUE(screenshots.calls.empty());
    EXPECT_TRUE(microphone.calls.empty());
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(model.isRecordMenuOpen.get());
}

}  // namespace
}  // namespace korvane
