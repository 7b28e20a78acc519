#include "capture/recording/screen_recording_values.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "capture/recording/screen_recording_file_name.h"
#include "core/localized.h"

namespace korvane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const WallTime kRecordingNow = sys_days(2025y / 3 / 4) + 14h + 5min + 3s;

TEST(ScreenRecordingClock, CountsRunningStretchesButNeverBackwards) {
    struct Case {
        const char* name;
        ScreenRecordingClock clock;
        double elapsed;       // at kRecordingNow
        double bankedPaused;  // after pause(kRecordingNow)
    };
    const Case cases[] = {
        {"running ten seconds on 4.5 banked", {kRecordingNow - 10s, 4.5}, 14.5, 14.5},
        {"paused", {std::nullopt, 7.25}, 7.25, 7.25},
        // The system clock was set back: the running part counts nothing.
        {"started after now", {kRecordingNow + 30s, 2.0}, 2.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.clock.elapsed(kRecordingNow), c.elapsed);
        ScreenRecordingClock paused = c.clock;
        paused.pause(kRecordingNow);
        EXPECT_TRUE(paused.isPaused());
        EXPECT_DOUBLE_EQ(paused.banked, c.bankedPaused);
        EXPECT_DOUBLE_EQ(paused.elapsed(kRecordingNow + 1h), c.bankedPaused);
    }
}

TEST(ScreenRecordingClock, ResumeRunsAPausedClockAndLeavesARunningOne) {
    ScreenRecordingClock clock{std::nullopt, 3.0};
    clock.resume(kRecordingNow);
    EXPECT_EQ(clock, (ScreenRecordingClock{kRecordingNow, 3.0}));
    EXPECT_DOUBLE_EQ(clock.elapsed(kRecordingNow + 2s), 5.0);
    clock.resume(kRecordingNow + 1min);
    EXPECT_EQ(clock, (ScreenRecordingClock{kRecordingNow, 3.0}));
}

TEST(ScreenRecordingValues, EqualityComparesEveryPayloadExactly) {
    using Target = ScreenRecordingTarget;
    const Target area{Target::Area{1, Rect{10, 20, 300, 200}}};
    EXPECT_EQ(area, (Target{Target::Area{1, Rect{10, 20, 300, 200}}}));
    EXPECT_NE(area, (Target{Target::Area{1, Rect{10, 20, 300, 200.5}}}));
    EXPECT_NE(area, (Target{Target::Area{2, Rect{10, 20, 300, 200}}}));
    EXPECT_NE((Target{Target::Window{7}}), (Target{Target::Screen{7}}));

    ScreenRecordingResult result{Uuid::random(),
                                 "/home/ana/Videos/a.mp4",
                                 kRecordingNow,
                                 ScreenRecordingMode::window,
                                 12.5,
                                 1280,
                                 720,
                                 4096};
    ScreenRecordingResult bigger = result;
    bigger.byteCount += 1;
    EXPECT_NE(ScreenRecordingPreview{result}, ScreenRecordingPreview{bigger});
    EXPECT_EQ(ScreenRecordingPreview{result}, ScreenRecordingPreview{result});

    using Failure = ScreenRecordingFailure;
    EXPECT_NE((Failure{Failure::Kind::folder, "Videos"}),
              (Failure{Failure::Kind::folder, "Desktop"}));
    EXPECT_EQ((Failure{Failure::Kind::permission}), (Failure{Failure::Kind::permission}));
    EXPECT_NE(ScreenRecordingPreview{Failure{Failure::Kind::failed}},
              ScreenRecordingPreview{ScreenRecordingPreview::Gif{"/home/ana/Videos/a.gif"}});
}

TEST(ScreenRecordingMode, RawTextsTitlesAndHelpInListOrder) {
    struct Case {
        ScreenRecordingMode mode;
        const char* raw;
        const char* title;
        const char* help;
    };
    const Case cases[] = {
        {ScreenRecordingMode::area, "area", "Area", "Drag across the part of the screen to record"},
        {ScreenRecordingMode::window, "window", "Window", "Click the window to record"},
        {ScreenRecordingMode::screen, "screen", "Screen", "Record the whole screen"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(allScreenRecordingModes[i], c.mode);
        EXPECT_EQ(rawValue(c.mode), c.raw);
        EXPECT_EQ(screenRecordingModeFromRawValue(c.raw), c.mode);
        EXPECT_EQ(screenRecordingModeTitle(c.mode), c.title);
        EXPECT_EQ(screenRecordingModeHelpText(c.mode), c.help);
    }
    EXPECT_FALSE(screenRecordingModeFromRawValue("Area"));
    EXPECT_FALSE(screenRecordingModeFromRawValue(""));
}

TEST(ScreenRecordingFileName, DateInAFixedPatternAndTheLocalesTimeWithDots) {
    EXPECT_EQ(screenRecordingFileName(kRecordingNow, "en_GB", "UTC"),
              "Screen Recording 2025-03-04 at 14.05.03");
    const WallTime morning = sys_days(2025y / 3 / 4) + 9h + 5min + 3s;
    const std::string twelveHour = screenRecordingFileName(morning, "en_US", "UTC");
    EXPECT_EQ(twelveHour, "Screen Recording 2025-03-04 at 9.05.03\u202FAM");
    EXPECT_EQ(twelveHour.find(':'), std::string::npos);
    // The zone moves the day.
    EXPECT_EQ(screenRecordingFileName(kRecordingNow, "de_DE", "Pacific/Kiritimati"),
              "Screen Recording 2025-03-05 at 04.05.03");
}

// A translation whose date pattern writes slashes, or whose name holds a NUL, still gives one
// file name inside the chosen folder.
std::string screenRecordingSlashedCatalogue(const char* context, const char* sourceText) {
    const std::string text = sourceText;
    if (text == "yyyy-MM-dd")
        return "dd/MM/yyyy";
    if (std::string(context) == "ScreenRecordingFileName")
        return std::string("Bildschirmaufnahme {} um {}\0x", 29);
    return text;
}

TEST(ScreenRecordingFileName, SlashesAndNulFromATranslationBecomeHyphens) {
    const Localizer previous = installLocalizer(&screenRecordingSlashedCatalogue);
    const std::string name = screenRecordingFileName(kRecordingNow, "de_DE", "UTC");
    installLocalizer(previous);
    EXPECT_EQ(name, std::string("Bildschirmaufnahme 04-03-2025 um 14.05.03-x"));
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find('\0'), std::string::npos);
}

}  // namespace
}  // namespace korvane
