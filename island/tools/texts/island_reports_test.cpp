#include "island/tools/texts/island_reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_capture_stage_fake.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "tools/apps/testing/app_launcher_service_sim.h"
#include "tools/calculator/testing/calculator_service_sim.h"
#include "tools/emoji/testing/emoji_service_sim.h"
#include "tools/testing/focus_service_sim.h"

namespace korvane {
namespace {

using Log = std::vector<std::string>;
using Presentation = IslandPresentation;

struct ReportsHarness {
    ReportsHarness() {
        reports->installHooks({screenshots, recording, calculator, emoji, apps, focus, &files});
    }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandCaptureStageFake stage;
    testing::ScreenshotServiceSim screenshots;
    testing::ScreenRecordingServiceSim recording;
    testing::CalculatorServiceSim calculator;
    testing::EmojiServiceSim emoji;
    testing::AppLauncherServiceSim apps;
    testing::FocusServiceSim focus;
    platform::FileViewerSim files;
    std::unique_ptr<IslandReports> reports = std::make_unique<IslandReports>(model, stage);
};

// Each report through the hook its service calls: the toast it shows, else none.
TEST(IslandReportsTest, ReportsShowTheirMessages) {
    using Shot = ScreenshotReport::Kind;
    using Rec = ScreenRecordingReport::Kind;
    const std::string accessibility = "Copied — this desktop doesn't let Korvane type the paste";
    const struct {
        const char* name;
        std::function<void(ReportsHarness&)> report;
        std::optional<std::string> toast;
    } cases[] = {
        {"saved",
         [](ReportsHarness& t) {
             t.screenshots.report({Shot::saved, "Pictures"});
         },
         "Saved to Pictures"},
        {"save not allowed",
         [](ReportsHarness& t) {
             t.screenshots.report({Shot::saveNotAllowed, "Desktop"});
         },
         "Korvane isn't allowed to save to Desktop"},
        {"copied", [](ReportsHarness& t) { t.screenshots.report({Shot::copied}); }, "Copied"},
        {"copied without paste",
         [](ReportsHarness& t) { t.screenshots.report({Shot::copiedWithoutPaste}); },
         accessibility},
        {"save failed", [](ReportsHarness& t) { t.screenshots.report({Shot::saveFailed}); },
         "Couldn't save the screenshot"},
        {"text copied", [](ReportsHarness& t) { t.screenshots.report({Shot::textCopied}); },
         "Text copied"},
        {"no text", [](ReportsHarness& t) { t.screenshots.report({Shot::noText}); },
         "No text found in this picture"},
        {"copied by the system",
         [](ReportsHarness& t) { t.screenshots.report({Shot::copiedBySystem}); }, std::nullopt},
        {"screenshot gone", [](ReportsHarness& t) { t.screenshots.report({Shot::unavailable}); },
         "This screenshot can't be used any more"},
        {"saved elsewhere",
         [](ReportsHarness& t) {
             t.recording.report({Rec::savedElsewhere, "Videos", "/media/usb/Clips"});
         },
         "Saved to Videos instead of /media/usb/Clips"},
        {"recording copied", [](ReportsHarness& t) { t.recording.report({Rec::copied}); },
         "Copied"},
        {"gif saved", [](ReportsHarness& t) { t.recording.report({Rec::gifSaved}); },
         "GIF saved beside the recording"},
        {"no gif", [](ReportsHarness& t) { t.recording.report({Rec::couldntMakeGIF}); },
         "Couldn't make the GIF"},
        {"recording gone", [](ReportsHarness& t) { t.recording.report({Rec::unavailable}); },
         "This recording can't be found any more"},
        {"discarded", [](ReportsHarness& t) { t.recording.report({Rec::discarded}); },
         "Recording discarded"},
        {"calculator copied",
         [](ReportsHarness& t) { t.calculator.report(CalculatorReport::copied); }, "Copied"},
        {"nothing to copy",
         [](ReportsHarness& t) { t.calculator.report(CalculatorReport::nothingToCopy); },
         "Nothing to copy yet"},
        {"nothing to paste",
         [](ReportsHarness& t) { t.calculator.report(CalculatorReport::nothingToPaste); },
         "No number on the clipboard"},
        {"too long to paste",
         [](ReportsHarness& t) { t.calculator.report(CalculatorReport::tooLongToPaste); },
         "The number on the clipboard is too long"},
        {"calculator without accessibility",
         [](ReportsHarness& t) {
             t.calculator.report(CalculatorReport::copiedWithoutAccessibility);
         },
         accessibility},
        {"emoji copied", [](ReportsHarness& t) { t.emoji.report(EmojiReport::copied); }, "Copied"},
        {"emoji without accessibility",
         [](ReportsHarness& t) { t.emoji.report(EmojiReport::copiedWithoutAccessibility); },
         accessibility},
        {"app missing",
         [](ReportsHarness& t) { t.apps.report({AppLauncherReport::Missing{"Gimp"}}); },
         "Couldn't find Gimp"},
        {"focus on", [](ReportsHarness& t) { t.focus.report({FocusOutcome::On{"Work"}}); },
         "Work is on"},
        {"focus not set up",
         [](ReportsHarness& t) { t.focus.report({FocusOutcome::NotSetUp{FocusMode::reading}}); },
         "Set up Reading in system settings first"},
        {"focus missing",
         [](ReportsHarness& t) { t.focus.report({FocusOutcome::Missing{FocusMode::gaming}}); },
         "There's no Gaming Focus on this computer"},
        {"focus off", [](ReportsHarness& t) { t.focus.report({FocusOutcome::Off{}}); },
         "Focus is off"},
        {"focus failed", [](ReportsHarness& t) { t.focus.report({FocusOutcome::Failed{}}); },
         "Couldn't change Focus"},
        {"focus needs helper",
         [](ReportsHarness& t) { t.focus.report({FocusOutcome::NeedsHelper{}}); }, std::nullopt},
        {"focus quiet", [](ReportsHarness& t) { t.focus.report({FocusOutcome::Quiet{}}); },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportsHarness test;
        test.stage.shownPresentation = Presentation::expanded;
        c.report(test);
        EXPECT_EQ(test.model.toast.get(), c.toast);
        EXPECT_EQ(test.stage.log, Log{});
    }
}

// The reports that fold: when peeking, or when open and unpinned.
TEST(IslandReportsTest, ReportsFoldTheIslandOnlyInTheirState) {
    const auto deleted = [](ReportsHarness& t) {
        t.screenshots.report({ScreenshotReport::Kind::deleted});
    };
    const auto recordingDeleted = [](ReportsHarness& t) {
        t.recording.report({ScreenRecordingReport::Kind::deleted});
    };
    const auto inserted = [](ReportsHarness& t) {
        t.calculator.report(CalculatorReport::inserted);
    };
    const auto emojiDismissed = [](ReportsHarness& t) { t.emoji.report(EmojiReport::dismissed); };
    const auto opened = [](ReportsHarness& t) {
        t.apps.report({AppLauncherReport::Opened{false}});
    };
    const auto openedKeepOpen = [](ReportsHarness& t) {
        t.apps.report({AppLauncherReport::Opened{true}});
    };
    const auto revealed = [](ReportsHarness& t) { t.apps.report({AppLauncherReport::Revealed{}}); };
    const struct {
        const char* name;
        std::function<void(ReportsHarness&)> report;
        Presentation presentation;
        bool pinned;
        bool folds;
    } cases[] = {
        {"screenshot deleted while peeking", deleted, Presentation::peek, true, true},
        {"screenshot deleted while open", deleted, Presentation::expanded, false, false},
        {"recording deleted while peeking", recordingDeleted, Presentation::peek, false, true},
        {"calculator inserted, open and unpinned", inserted, Presentation::expanded, false, true},
        {"calculator inserted, pinned", inserted, Presentation::expanded, true, false},
        {"calculator inserted, peeking", inserted, Presentation::peek, false, false},
        {"emoji dismissed, open and unpinned", emojiDismissed, Presentation::expanded, false, true},
        {"app opened", opened, Presentation::expanded, false, true},
        {"app opened, keep open", openedKeepOpen, Presentation::expanded, false, false},
        {"app revealed, pinned", revealed, Presentation::expanded, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportsHarness test;
        test.stage.shownPresentation = c.presentation;
        test.model.isPinned.set(c.pinned);
        c.report(test);
        EXPECT_EQ(test.stage.log, c.folds ? Log{"fold"} : Log{});
        EXPECT_FALSE(test.model.toast.get().has_value());
    }
}

TEST(IslandReportsTest, AppThatCouldNotOpenIsAToastInTheOpenIslandElseAFailureNotice) {
    for (const Presentation presentation : {Presentation::expanded, Presentation::peek,
                                            Presentation::compact, Presentation::hidden}) {
        SCOPED_TRACE(testing::IslandCaptureStageFake::name(presentation));
        ReportsHarness test;
        test.stage.shownPresentation = presentation;
        test.apps.report({AppLauncherReport::CouldNotOpen{"Krita"}});
        if (presentation == Presentation::expanded) {
            EXPECT_EQ(test.model.toast.get(), "Couldn't open Krita");
            EXPECT_TRUE(test.stage.posted.empty());
            continue;
        }
        EXPECT_FALSE(test.model.toast.get().has_value());
        ASSERT_EQ(test.stage.posted.size(), 1u);
        const IslandNotice::Content failure =
            IslandNotice::Message{"Couldn't open Krita", IslandNoticeTint::failure};
        EXPECT_EQ(test.stage.posted[0].content, failure);
    }
}

// "Show in File Manager" on a desktop without a file manager: the island says why nothing opened,
// in the open island or, once it folded after the click, from the ridud.
TEST(IslandReportsTest, FilesNoFileManagerCouldShowAreSaidInTheIslandOrFromTheRidud) {
    const std::string noFileManager = "Nothing opened: no file manager is installed";
    for (const Presentation presentation : {Presentation::expanded, Presentation::compact}) {
        SCOPED_TRACE(testing::IslandCaptureStageFake::name(presentation));
        ReportsHarness test;
        test.stage.shownPresentation = presentation;
        ASSERT_TRUE(test.files.revealFiles({"/home/u/Desktop/Screenshot.png"}).ok());
        test.files.failLater();
        if (presentation == Presentation::expanded) {
            EXPECT_EQ(test.model.toast.get(), noFileManager);
            EXPECT_TRUE(test.stage.posted.empty());
            continue;
        }
        EXPECT_FALSE(test.model.toast.get().has_value());
        ASSERT_EQ(test.stage.posted.size(), 1u);
        const IslandNotice::Content failure =
            IslandNotice::Message{noFileManager, IslandNoticeTint::failure};
        EXPECT_EQ(test.stage.posted[0].content, failure);
    }
    // A file manager that is there but could not open the folder says so in other words.
    ReportsHarness test;
    test.stage.shownPresentation = Presentation::expanded;
    test.files.failed(Error{"failed", "The program that opens it gave up."});
    EXPECT_EQ(test.model.toast.get(), "The file manager couldn't open the folder");
}

TEST(IslandReportsTest, HooksDoNothingOnceTheReportsAreGone) {
    ReportsHarness test;
    test.reports.reset();
    test.screenshots.report({ScreenshotReport::Kind::copied});
    test.files.failLater();
    test.apps.report({AppLauncherReport::CouldNotOpen{"Krita"}});
    EXPECT_FALSE(test.model.toast.get().has_value());
    EXPECT_TRUE(test.stage.posted.empty());
}

}  // namespace
}  // namespace korvane
