#include "island/actions/settings/island_settings_links.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/actions/settings/island_settings_link.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "platform/sim/windows/workspace_sim.h"

namespace korvane {
namespace {

using platform::SystemSettingsPane;

class IslandSettingsLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each step notes how many settings pages had been asked for by then.
        stage.onStep = [this](const std::string& step) {
            journal.push_back(step + " after " +
                              std::to_string(workspace.settingsRequests().size()));
        };
        screenshots.preview.set(
            ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
        recordings.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{}});
    }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    platform::WorkspaceSim workspace;
    testing::ScreenshotServiceSim screenshots;
    testing::ScreenRecordingServiceSim recordings;
    std::vector<std::string> journal;
    std::vector<SettingsDestination> windowOpenedAt;
    IslandSettingsLinkEffects effects{
        .openSettingsWindow =
            [this](const SettingsDestination& destination) {
                windowOpenedAt.push_back(destination);
                journal.push_back("settings window");
            },
        .settingsWindowHas = {},
        .openRemindersApp = [this] { journal.push_back("reminders app"); },
        .hasRemindersApp = {},
        .showRemindersAccess = {},
    };
    IslandSettingsLinks links{model, stage, workspace, screenshots, recordings, effects};
};

TEST_F(IslandSettingsLinksTest, SettingsOfThePageOnShowOpenAfterEvenAPinnedIslandFolds) {
    model.tab.set(IslandTab::music);
    model.isPinned.set(true);
    // Folding may take the island back to another page; the link is the page the user saw.
    stage.onStep = [this](const std::string& step) {
        journal.push_back(step);
        model.tab.set(IslandTab::home);
    };
    links.openSettings();
    EXPECT_EQ(journal, (std::vector<std::string>{"fold", "settings window"}));
    EXPECT_EQ(windowOpenedAt,
              std::vector{IslandSettingsLink::forPage(IslandTab::music).destination});
}

TEST_F(IslandSettingsLinksTest, SettingsAtAPlaceFoldFirstOnlyWhileTheIslandRuns) {
    const SettingsDestination calendar{SettingsPane::calendar, std::nullopt};
    const SettingsDestination dictation{SettingsPane::dictation,
                                        DictationSettingsPage::speechModel};
    stage.onStep = [this](const std::string& step) { journal.push_back(step); };

    links.openSettingsAt(dictation);
    links.openCalendarSettings();
    stage.isStarted = false;
    links.openSettingsAt(dictation);
    links.openSettings();

    EXPECT_EQ(journal,
              (std::vector<std::string>{"fold", "settings window", "fold", "settings window",
                                        "settings window", "settings window"}));
    EXPECT_EQ(windowOpenedAt, (std::vector<SettingsDestination>{
                                  dictation, calendar, dictation,
                                  IslandSettingsLink::forPage(IslandTab::home).destination}));
}

// The settings of a page whose place the window does not have yet open the window at its first
// pane, never at a place it has not got.
TEST_F(IslandSettingsLinksTest, SettingsOfAPageWithoutAPlaceOpenTheWindowAsItIs) {
    IslandSettingsLinkEffects onlyAssistant = effects;
    onlyAssistant.settingsWindowHas = [](const SettingsDestination& destination) {
        return destination.pane == SettingsPane::assistant;
    };
    IslandSettingsLinks partial{model, stage, workspace, screenshots, recordings, onlyAssistant};
    EXPECT_FALSE(partial.hasSettingsAt(IslandSettingsLink::forPage(IslandTab::music).destination));
    EXPECT_TRUE(partial.hasSettingsAt(IslandSettingsLink::forPage(IslandTab::chat).destination));
    EXPECT_TRUE(links.hasSettingsAt(IslandSettingsLink::forPage(IslandTab::music).destination))
        << "without the window's answer every place counts";
    model.tab.set(IslandTab::music);
    partial.openSettings();
    model.tab.set(IslandTab::chat);
    partial.openSettings();
    EXPECT_EQ(windowOpenedAt,
              (std::vector<SettingsDestination>{{SettingsPane::general, std::nullopt},
                                                {SettingsPane::assistant, std::nullopt}}));
}

TEST_F(IslandSettingsLinksTest, WithoutASettingsWindowTheLinksOnlyFold) {
    IslandSettingsLinks bare{model, stage, workspace, screenshots, recordings, {}};
    bare.openSettings();
    bare.openSettingsAt({SettingsPane::history, std::nullopt});
    EXPECT_EQ(stage.steps, (std::vector<std::string>{"fold", "fold"}));
}

TEST_F(IslandSettingsLinksTest, DesktopPagesOpenWithTheirFoldAroundThem) {
    struct Case {
        const char* link;
        std::function<void(IslandSettingsLinks&)> press;
        SystemSettingsPane pane;
        // The fold comes after the page was asked for (else before).
        bool foldsAfterOpening;
    };
    const Case cases[] = {
        {"files privacy", [](auto& l) { l.openFilesPrivacy(); }, SystemSettingsPane::filesPrivacy,
         true},
        {"displays", [](auto& l) { l.openDisplaySettings(); }, SystemSettingsPane::displays, false},
        {"wallpaper", [](auto& l) { l.openWallpaperSettings(); }, SystemSettingsPane::wallpaper,
         false},
        {"screenshot privacy", [](auto& l) { l.openScreenshotPrivacy(); },
         SystemSettingsPane::screenCapturePrivacy, true},
        {"recording permission", [](auto& l) { l.openRecordingPrivacy(); },
         SystemSettingsPane::screenCapturePrivacy, true},
        {"reminders privacy", [](auto& l) { l.openRemindersPrivacy(); },
         SystemSettingsPane::remindersPrivacy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        for (bool pinned : {false, true}) {
            platform::WorkspaceSim desktop;
            IslandSettingsLinks links{model, stage, desktop, screenshots, recordings, effects};
            model.isPinned.set(pinned);
            stage.steps.clear();
            std::vector<std::size_t> asksBeforeFold;
            stage.onStep = [&](const std::string&) {
                asksBeforeFold.push_back(desktop.settingsRequests().size());
            };
            c.press(links);
            EXPECT_EQ(desktop.settingsRequests(), std::vector{c.pane});
            if (pinned) {
                EXPECT_TRUE(stage.steps.empty());
            } else {
                EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});
                EXPECT_EQ(asksBeforeFold, std::vector<std::size_t>{c.foldsAfterOpening ? 1u : 0u});
            }
        }
    }
}

TEST_F(IslandSettingsLinksTest, CapturePrivacyLinksPutTheirOwnFailurePreviewAway) {
    links.openScreenshotPrivacy();
    EXPECT_FALSE(screenshots.preview.get().has_value());
    EXPECT_TRUE(recordings.preview.get().has_value());

    screenshots.preview.set(
        ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
    links.openRecordingPrivacy();
    EXPECT_FALSE(recordings.preview.get().has_value());
    EXPECT_TRUE(screenshots.preview.get().has_value());
}

// A folder a recording could not be saved to is mended where the folder is set: the settings
// window opens there after the island folds, asks the desktop for no privacy page, and the
// failure goes.
TEST_F(IslandSettingsLinksTest, TheRecordingFolderSettingOpensInTheSettingsWindow) {
    stage.onStep = [this](const std::string& step) { journal.push_back(step); };
    recordings.preview.set(ScreenRecordingPreview{
        ScreenRecordingFailure{ScreenRecordingFailure::Kind::folder, "Locked", "/srv/Locked"}});
    links.openRecordingFolderSettings();
    EXPECT_EQ(windowOpenedAt, (std::vector<SettingsDestination>{
                                  {SettingsPane::island, IslandSettingsPage::screenRecording}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"fold", "settings window"}));
    EXPECT_TRUE(workspace.settingsRequests().empty());
    EXPECT_FALSE(recordings.preview.get().has_value());
}

TEST_F(IslandSettingsLinksTest, RemindersAppOpensAfterTheFoldUnlessPinned) {
    stage.onStep = [this](const std::string& step) { journal.push_back(step); };
    links.openRemindersApp();
    model.isPinned.set(true);
    links.openRemindersApp();
    EXPECT_EQ(journal, (std::vector<std::string>{"fold", "reminders app", "reminders app"}));
}

TEST_F(IslandSettingsLinksTest, TheDesktopSaysWhetherItHasARemindersAppAndWhereAccessIsGiven) {
    EXPECT_TRUE(links.hasRemindersApp()) << "an app that is always there";
    bool installed = false;
    IslandSettingsLinkEffects own = effects;
    own.hasRemindersApp = [&] { return installed; };
    own.showRemindersAccess = [this] { journal.push_back("reminders folder"); };
    IslandSettingsLinks desktopLinks{model, stage, workspace, screenshots, recordings, own};
    EXPECT_FALSE(desktopLinks.hasRemindersApp());
    installed = true;
    EXPECT_TRUE(desktopLinks.hasRemindersApp());
    desktopLinks.openRemindersPrivacy();
    EXPECT_EQ(journal, (std::vector<std::string>{"fold after 0", "reminders folder"}))
        << "the island folds first, as for the privacy pages";
    EXPECT_TRUE(workspace.settingsRequests().empty()) << "no privacy page asked for";
    IslandSettingsLinks noApp{model,       stage,      workspace,
                              screenshots, recordings, IslandSettingsLinkEffects{}};
    EXPECT_FALSE(noApp.hasRemindersApp());
}

TEST_F(IslandSettingsLinksTest, TheDesktopsSettingsPagesAreOfferedAsTheDesktopHadThemAtTheStart) {
    EXPECT_TRUE(links.hasSystemSettings(SystemSettingsPane::displays));
    EXPECT_FALSE(links.hasSystemSettings(SystemSettingsPane::screenCapturePrivacy))
        << "a page the desktop has none of";
    platform::WorkspaceSim withoutSettings;
    withoutSettings.setSettingsUnavailable(true);
    const IslandSettingsLinks bare{model, stage, withoutSettings, screenshots, recordings, effects};
    EXPECT_FALSE(bare.hasSystemSettings(SystemSettingsPane::displays));
    EXPECT_FALSE(bare.hasSystemSettings(SystemSettingsPane::locationPrivacy));
    // Read once: what the workspace says later does not reach the views (they ask up to the end).
    withoutSettings.setSettingsUnavailable(false);
    EXPECT_FALSE(bare.hasSystemSettings(SystemSettingsPane::displays));
}

}  // namespace
}  // namespace korvane
