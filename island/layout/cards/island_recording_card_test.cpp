// What the recording card, peek and strip show: the content for each status and preview, the
// controls while running and paused, the target captions, the failure texts, the saved
// recording's summary and GIF button, the strip's countdown, clock and dot, and the poster's fit.

#include "island/layout/cards/island_recording_card.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/format/byte_count_format.h"
#include "core/time/iso8601.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

using Status = ScreenRecordingService::Status;
using CardContent = IslandRecordingContentKind;

WallTime cardAt(double seconds) {
    return *parseIso8601("2026-06-11T09:30:00Z") +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

Status cardStatus(Status::Kind kind) {
    Status status;
    status.kind = kind;
    return status;
}

ScreenRecordingClock runningClock(double since, double banked) {
    ScreenRecordingClock clock;
    clock.runningSince = cardAt(since);
    clock.banked = banked;
    return clock;
}

ScreenRecordingClock pausedClock(double banked) {
    ScreenRecordingClock clock;
    clock.banked = banked;
    return clock;
}

ScreenRecordingResult resultOf(double duration, std::int64_t bytes) {
    ScreenRecordingResult result;
    result.url = "/home/ada/Videos/Screen Recording.mp4";
    result.duration = duration;
    result.byteCount = bytes;
    return result;
}

TEST(IslandRecordingCardTest, StatusComesBeforeThePreview) {
    const ScreenRecordingPreview saved{resultOf(10, 100)};
    const ScreenRecordingPreview failed{ScreenRecordingFailure{}};
    const ScreenRecordingPreview gif{ScreenRecordingPreview::Gif{"/tmp/a.gif"}};
    struct Case {
        Status::Kind status;
        std::optional<ScreenRecordingPreview> preview;
        CardContent shown;
    } cases[] = {
        {Status::Kind::recording, saved, CardContent::controls},
        {Status::Kind::recording, std::nullopt, CardContent::controls},
        {Status::Kind::finishing, saved, CardContent::saving},
        {Status::Kind::finishing, std::nullopt, CardContent::saving},
        {Status::Kind::countingDown, std::nullopt, CardContent::empty},
        {Status::Kind::countingDown, saved, CardContent::result},
        {Status::Kind::idle, std::nullopt, CardContent::empty},
        {Status::Kind::idle, saved, CardContent::result},
        {Status::Kind::idle, failed, CardContent::failure},
        {Status::Kind::idle, gif, CardContent::gif},
    };
    for (const Case& c : cases)
        EXPECT_EQ(islandRecordingContentKind(cardStatus(c.status), c.preview), c.shown)
            << static_cast<int>(c.status) << " " << static_cast<int>(c.shown);
}

TEST(IslandRecordingCardTest, TargetsAreCaptionedByModeAndDetail) {
    const ScreenRecordingTarget area{ScreenRecordingTarget::Area{0, {10, 20, 1279.6, 720.2}}};
    const ScreenRecordingTarget window{ScreenRecordingTarget::Window{7}};
    const ScreenRecordingTarget screen{ScreenRecordingTarget::Screen{1}};
    struct Case {
        ScreenRecordingTarget target;
        std::optional<std::string> detail;
        std::string caption;
        std::string_view symbol;
    } cases[] = {
        // An area names its own size; a detail handed to it is not used.
        {area, std::nullopt, "Area · 1280 × 720", "rectangle.dashed.badge.record"},
        {area, "Mousepad", "Area · 1280 × 720", "rectangle.dashed.badge.record"},
        {window, "Mousepad", "Window · Mousepad", "macwindow.badge.plus"},
        {window, std::nullopt, "Window", "macwindow.badge.plus"},
        {window, "", "Window", "macwindow.badge.plus"},
        {screen, "HDMI-1", "Screen · HDMI-1", "record.circle"},
        {screen, std::nullopt, "Screen", "record.circle"},
        // A detail that only repeats the mode's word is left out.
        {screen, "screen", "Screen", "record.circle"},
        {window, "WINDOW", "Window", "macwindow.badge.plus"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(islandRecordingTargetCaption(c.target, c.detail), c.caption);
        EXPECT_EQ(islandRecordingTargetSymbol(c.target), c.symbol) << c.caption;
    }
}

TEST(IslandRecordingCardTest, ControlsFollowTheClockAndTheOptions) {
    const ScreenRecordingTarget window{ScreenRecordingTarget::Window{7}};
    ScreenRecordingOptions both;
    both.microphone = true;
    both.systemAudio = true;

    const IslandRecordingControlsLook running = islandRecordingControlsLook(
        runningClock(100, 12.4), window, both, "Mousepad", cardAt(100.61), "en_US");
    EXPECT_FALSE(running.paused);
    EXPECT_EQ(running.clock, clockDurationText(13.01, "en_US"));
    EXPECT_EQ(running.statusWord, "Recording…");
    EXPECT_EQ(running.pauseTitle, "Pause");
    EXPECT_EQ(running.pauseSymbol, "pause.fill");
    EXPECT_EQ(running.microphoneSymbol, "mic.fill");
    EXPECT_EQ(running.microphoneHelp, "Microphone: On");
    EXPECT_EQ(running.systemAudioSymbol, "speaker.wave.2.fill");
    EXPECT_EQ(running.systemAudioHelp, "System Audio: On");
    EXPECT_EQ(running.caption, "Window · Mousepad");

    // Paused, the clock stands at the banked seconds whatever the moment.
    const IslandRecordingControlsLook paused =
        islandRecordingControlsLook(pausedClock(75.9), std::nullopt, ScreenRecordingOptions{},
                                    std::nullopt, cardAt(500), "en_US");
    EXPECT_TRUE(paused.paused);
    EXPECT_EQ(paused.clock, "1:15");
    EXPECT_EQ(paused.statusWord, "Paused");
    EXPECT_EQ(paused.pauseTitle, "Resume");
    EXPECT_EQ(paused.pauseSymbol, "play.fill");
    EXPECT_EQ(paused.microphoneSymbol, "mic.slash");
    EXPECT_EQ(paused.microphoneHelp, "Microphone: Off");
    EXPECT_EQ(paused.systemAudioSymbol, "speaker.slash");
    EXPECT_EQ(paused.systemAudioHelp, "System Audio: Off");
    EXPECT_TRUE(paused.targetSymbol.empty());
    EXPECT_TRUE(paused.caption.empty());
}

TEST(IslandRecordingCardTest, EachFailureHasItsTextsIconAndButtons) {
    using F = ScreenRecordingFailure::Kind;
    const IslandRecordingFailureLinks everywhere{.privacySettings = true, .folderSettings = true};
    struct Case {
        ScreenRecordingFailure failure;
        std::string title;
        std::string_view symbol;
        bool privacy;
        bool folder;
    } cases[] = {
        {{F::permission, {}},
         "Korvane Needs Screen Recording",
         "exclamationmark.triangle",
         true,
         false},
        {{F::microphone, {}}, "Korvane Can't Use the Microphone", "mic.slash", false, false},
        {{F::failed, {}}, "Couldn't Record the Screen", "exclamationmark.triangle", false, false},
        {{F::folder, "Movies", "/home/ada/Movies"},
         "Korvane Can't Save to Movies",
         "exclamationmark.triangle",
         false,
         true},
        {{F::folder, "/home/ada/Movies/", "/home/ada/Movies/"},
         "Korvane Can't Save to Movies",
         "exclamationmark.triangle",
         false,
         true},
    };
    for (const Case& c : cases) {
        const IslandRecordingFailureLook look = islandRecordingFailureLook(c.failure, everywhere);
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.symbol, c.symbol) << c.title;
        EXPECT_EQ(look.offersPrivacySettings, c.privacy) << c.title;
        EXPECT_EQ(look.offersFolderSettings, c.folder) << c.title;
        EXPECT_EQ(look.offersFolder, c.folder) << c.title;
        EXPECT_FALSE(look.message.empty()) << c.title;
    }
    EXPECT_EQ(islandRecordingFailureLook({F::failed, {}}, everywhere).message,
              "Something went wrong while recording. Nothing was saved.");
}

// A folder that may not be written is mended at the folder: its setting and the folder itself
// are offered, never a privacy page, which grants nothing here. A link the desktop or the
// settings window lacks is not offered, nor named in the message.
TEST(IslandRecordingCardTest, AFailureOffersOnlyTheWaysOnThisDesktopHas) {
    using F = ScreenRecordingFailure::Kind;
    const ScreenRecordingFailure folder{F::folder, "Movies", "/home/ada/Movies"};
    const IslandRecordingFailureLook withSettings =
        islandRecordingFailureLook(folder, {.privacySettings = true, .folderSettings = true});
    EXPECT_FALSE(withSettings.offersPrivacySettings);
    EXPECT_TRUE(withSettings.offersFolderSettings);
    EXPECT_TRUE(withSettings.offersFolder);
    EXPECT_EQ(withSettings.message,
              "Give your user write access to that folder, or choose another in Settings "
              "\u25b8 Island \u25b8 Screen Recording. Nothing was recorded.");

    const IslandRecordingFailureLook bare = islandRecordingFailureLook(folder, {});
    EXPECT_FALSE(bare.offersFolderSettings);
    EXPECT_TRUE(bare.offersFolder) << "the folder itself is always there to show";
    EXPECT_EQ(bare.message,
              "Give your user write access to that folder, then try again. Nothing was recorded.");
    EXPECT_FALSE(islandRecordingFailureLook({F::folder, "Movies"}, {}).offersFolder)
        << "no folder to show without its path";

    EXPECT_FALSE(islandRecordingFailureLook({F::permission, {}}, {.folderSettings = true})
                     .offersPrivacySettings)
        << "no privacy page on this desktop";
}

TEST(IslandRecordingCardTest, ResultSummaryFolderAndGifButton) {
    struct Case {
        double duration;
        std::int64_t bytes;
        bool makingGIF;
        double clockSeconds;
        bool offersGif;
        std::string_view gifSymbol;
    } cases[] = {
        {59.5, 3'400'000, false, 60, true, "photo.stack"},
        {60.0, 10, false, 60, true, "photo.stack"},
        {60.01, 10, false, 60, false, "photo.stack"},
        {3599.4, 10, false, 3599, false, "photo.stack"},
        {3725, 10, true, 3725, false, "ellipsis"},
        {12, 10, true, 12, true, "ellipsis"},
    };
    for (const Case& c : cases) {
        const IslandRecordingResultLook look =
            islandRecordingResultLook(resultOf(c.duration, c.bytes), c.makingGIF, "en_US");
        EXPECT_EQ(look.summary,
                  clockDurationText(c.clockSeconds, "en_US") + " · " + formatFileSize(c.bytes))
            << c.duration;
        EXPECT_EQ(look.offersGif, c.offersGif) << c.duration;
        EXPECT_EQ(look.gifSymbol, c.gifSymbol) << c.duration;
        EXPECT_EQ(look.folderName, "Videos");
        EXPECT_EQ(look.folderHelp, "Recording saved to Videos");
    }
    EXPECT_EQ(islandRecordingResultLook(resultOf(59.5, 3'400'000), false, "en_US").summary,
              "1:00 · 3.4 MB");
    EXPECT_EQ(islandRecordingResultLook(resultOf(3725, 1), false, "en_US").summary.substr(0, 7),
              "1:02:05");
}

TEST(IslandRecordingCardTest, StripCountsDownThenShowsTheClockAndDot) {
    const ScreenRecordingStripState countdown{ScreenRecordingStripState::Countdown{cardAt(10)}};
    struct Case {
        const char* name;
        ScreenRecordingStripState state;
        double height;
        bool reduceMotion;
        double now;
        IslandRecordingStripLook look;
    } cases[] = {
        {"2.01 s ahead", countdown, 32, false, 7.99, {true, false, "record.circle", 13, true, "3"}},
        {"0.5 s ahead", countdown, 32, false, 9.5, {true, false, "record.circle", 13, true, "1"}},
        {"passed", countdown, 32, false, 12, {true, false, "record.circle", 13, true, "0"}},
        {"short strip", countdown, 24, false, 9.5, {true, false, "record.circle", 9, true, "1"}},
        {"7.2 s dims", {runningClock(0, 0)}, 32, false, 7.2, {false, false, "", 0, false, "0:07"}},
        {"8.0 s lit", {runningClock(0, 0)}, 32, false, 8.0, {false, false, "", 0, true, "0:08"}},
        {"reduce motion", {runningClock(0, 0)}, 32, true, 7.2, {false, false, "", 0, true, "0:07"}},
        {"banked 4.3 at T + 0.71",
         {runningClock(0, 4.3)},
         32,
         false,
         0.71,
         {false, false, "", 0, false, "0:05"}},
        {"paused",
         {pausedClock(7.2)},
         32,
         false,
         99,
         {false, true, "pause.fill", 11, true, "0:07"}},
        {"paused short",
         {pausedClock(7.2)},
         24,
         false,
         99,
         {false, true, "pause.fill", 8, true, "0:07"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            islandRecordingStripLook(c.state, c.height, c.reduceMotion, cardAt(c.now), "en_US"),
            c.look)
            << c.name;
}

TEST(IslandRecordingCardTest, PosterPicturesFitTheirBox) {
    struct Case {
        Size picture;
        Size box;
        Size shown;
    } cases[] = {
        {{1920, 1080}, {188, 124}, {188, 106}}, {{1080, 1920}, {188, 124}, {70, 124}},
        {{188, 124}, {188, 124}, {188, 124}},   {{0, 1080}, {188, 124}, {0, 0}},
        {{1920, 1080}, {0, 124}, {0, 0}},       {{1920, -5}, {188, 124}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Size shown = islandRecordingPosterFit(c.picture, c.box);
        EXPECT_EQ(shown, c.shown) << c.picture.width << "x" << c.picture.height << " -> "
                                  << shown.width << "x" << shown.height;
    }
}

}  // namespace
}  // namespace korvane
