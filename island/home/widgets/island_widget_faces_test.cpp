#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "core/time/iso8601.h"
#include "island/home/widgets/system_tools/island_focus_widget_face.h"
#include "island/home/widgets/system_tools/island_timed_session_widget_faces.h"
#include "island/home/widgets/timers/island_stopwatch_widget_face.h"
#include "island/home/widgets/timers/island_timer_widget_face.h"
#include "island/home/widgets/tools/island_color_picker_widget_face.h"
#include "island/tools/focus_mode_colors.h"
#include "settings/capture/color_picker_preferences.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using FaceTone = IslandWidgetFace::Tone;

TEST(IslandWidgetFaces, TheStopwatchShowsItsTimeAndTheButtonForItsStanding) {
    const struct {
        Stopwatch stopwatch;
        double elapsed;
        const char* value;
        FaceTone tone;
        const char* caption;
        const char* button;
        bool on;
        const char* accessory;
        const char* heard;
    } cases[] = {
        {{}, 0, "0:00", FaceTone::dim, "", "Start", false, "", "Off"},
        {{65, std::nullopt},
         65,
         "1:05",
         FaceTone::tint,
         "Paused",
         "Resume",
         false,
         "arrow.counterclockwise",
         "Paused, 2 min"},
        {{0, 10.0},
         3725.4,
         "1:02:05",
         FaceTone::plain,
         "",
         "Pause",
         true,
         "",
         "Running, 1 hr, 3 min"},
    };
    for (const auto& c : cases) {
        const auto face = islandStopwatchWidgetFace(c.stopwatch, c.elapsed, "en_US");
        EXPECT_EQ(face.value, c.value);
        EXPECT_EQ(face.tone, c.tone) << c.value;
        EXPECT_EQ(face.caption, c.caption) << c.value;
        EXPECT_EQ(face.buttonLabel, c.button) << c.value;
        EXPECT_EQ(face.buttonOn, c.on) << c.value;
        EXPECT_EQ(face.accessorySymbol, c.accessory) << c.value;
        EXPECT_EQ(face.accessibilityValue, c.heard) << c.value;
    }
}

TEST(IslandWidgetFaces, TheTimerShowsWhatIsLeftAndTheButtonForItsStanding) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<Countdown> countdown;
        double lastLength;
        const char* value;
        FaceTone tone;
        const char* caption;
        const char* symbol;
        const char* button;
    } cases[] = {
        {std::nullopt, 300, "5:00", FaceTone::dim, "", "timer", "Start"},
        {std::nullopt, nan, "0:00", FaceTone::dim, "", "timer", "Start"},
        {Countdown{60, 60, Countdown::Running{now + 59s + 400ms}}, 300, "1:00", FaceTone::plain,
         "Ends at 9:30\u202fAM", "timer", "Pause"},
        {Countdown{60, 60, Countdown::Paused{12.2}}, 300, "0:13", FaceTone::tint, "Paused", "timer",
         "Resume"},
        {Countdown{60, 60, Countdown::Finished{now - 2s}}, 300, "0:00", FaceTone::tint, "Time's Up",
         "bell.fill", "Stop"},
    };
    for (const auto& c : cases) {
        const auto face = islandTimerWidgetFace(c.countdown, c.lastLength, now, "en_US", "UTC");
        EXPECT_EQ(face.value, c.value);
        EXPECT_EQ(face.tone, c.tone) << c.value;
        EXPECT_EQ(face.caption, c.caption) << c.value;
        EXPECT_EQ(face.symbol, c.symbol) << c.value;
        EXPECT_EQ(face.buttonLabel, c.button) << c.value;
    }
}

TEST(IslandWidgetFaces, KeepAwakeAndTheKeyboardLockCountDownOrStayOnUntilStopped) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    const KeepAwakeSession quarter{KeepAwakeDuration::fifteenMinutes, now, now + 15min};
    const KeepAwakeSession endless{KeepAwakeDuration::untilStopped, now, std::nullopt};
    const struct {
        std::optional<KeepAwakeSession> session;
        bool keepsActive;
        WallTime at;
        const char* value;
        const char* valueSymbol;
        const char* caption;
        const char* button;
    } keepAwake[] = {
        {std::nullopt, false, now, "Off", "", "", "Keep Awake"},
        {quarter, false, now, "15m", "", "", "Stop"},
        {quarter, false, now + 60s, "14m", "", "", "Stop"},
        {quarter, false, now + 20min, "0s", "", "", "Stop"},
        {endless, false, now, "", "infinity", "Until Stopped", "Stop"},
        {endless, true, now, "", "infinity", "Showing you as active", "Stop"},
    };
    for (const auto& c : keepAwake) {
        const auto face = islandKeepAwakeWidgetFace(c.session, c.keepsActive, c.at, "en_US");
        EXPECT_EQ(face.value, c.value) << c.caption;
        EXPECT_EQ(face.valueSymbol, c.valueSymbol) << c.value;
        EXPECT_EQ(face.caption, c.caption) << c.value;
        EXPECT_EQ(face.buttonLabel, c.button) << c.value;
        EXPECT_EQ(face.buttonOn, c.session.has_value()) << c.value;
    }

    const auto off = islandKeyboardLockWidgetFace(std::nullopt, now, "en_US");
    EXPECT_EQ(off.value, "Off");
    EXPECT_EQ(off.buttonSymbol, "lock.fill");
    EXPECT_EQ(off.buttonLabel, "Lock Keyboard");
    const auto locked = islandKeyboardLockWidgetFace(
        keyboardLockSession(KeyboardLockDuration::untilUnlocked, false, now), now, "en_US");
    EXPECT_EQ(locked.valueSymbol, "infinity");
    EXPECT_EQ(locked.caption, "Until Unlocked");
    EXPECT_EQ(locked.buttonSymbol, "lock.open.fill");
    EXPECT_TRUE(locked.buttonOn);
    const auto minute = islandKeyboardLockWidgetFace(
        keyboardLockSession(KeyboardLockDuration::oneMinute, false, now), now + 15s, "en_US");
    EXPECT_EQ(minute.value, "45s");
    EXPECT_EQ(minute.caption, "");
}

// On, the Focus shows its name in its mode's symbol and colour and offers to turn it off; a Focus
// the island does not know is a white moon; off and unreadable alike offer Do Not Disturb.
TEST(IslandWidgetFaces, TheFocusShowsItsModeOrOffersDoNotDisturb) {
    const auto colorOf = [](platform::RgbColor c) {
        return ColorValue{.red = c.red, .green = c.green, .blue = c.blue};
    };
    const struct {
        const char* name;
        FocusStatus status;
        const char* symbol;
        std::optional<ColorValue> tint;  // none: the kind's own, the Focus accent
        const char* value;
        FaceTone tone;
        const char* button;
    } cases[] = {
        {.name = "off",
         .status = FocusStatus::off(),
         .symbol = "moon.fill",
         .tint = std::nullopt,
         .value = "Off",
         .tone = FaceTone::dim,
         .button = "Do Not Disturb"},
        {.name = "unknown",
         .status = FocusStatus{},
         .symbol = "moon.fill",
         .tint = std::nullopt,
         .value = "Off",
         .tone = FaceTone::dim,
         .button = "Do Not Disturb"},
        {.name = "work",
         .status = FocusStatus::on(FocusMode::work, "Work"),
         .symbol = "lanyardcard.fill",
         .tint = colorOf(focusModeTint(FocusMode::work)),
         .value = "Work",
         .tone = FaceTone::plain,
         .button = "Turn off Work"},
        {.name = "a Focus of the user's own",
         .status = FocusStatus::on(std::nullopt, "Studying"),
         .symbol = "moon.fill",
         .tint = ColorValue{.red = 1, .green = 1, .blue = 1},
         .value = "Studying",
         .tone = FaceTone::plain,
         .button = "Turn off Studying"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool working : {false, true}) {
            const IslandWidgetFace face = islandFocusWidgetFace(c.status, working);
            EXPECT_EQ(face.symbol, c.symbol);
            EXPECT_EQ(face.tint, c.tint);
            EXPECT_EQ(face.value, c.value);
            EXPECT_EQ(face.tone, c.tone);
            EXPECT_EQ(face.buttonSymbol, "moon.fill") << "the button keeps its moon";
            EXPECT_EQ(face.buttonLabel, c.button);
            EXPECT_EQ(face.buttonOn, c.status.isOn());
            EXPECT_EQ(face.working, working);
        }
    }
}

TEST(IslandWidgetFaces, TheColourPickerShowsTheNewestColourAsASwatchAndThePreferredCode) {
    const ColorValue steel{0.2, 0.4, 0.6};
    const ColorValue teal{0.0, 0.5, 0.5};
    ColorHistory history;
    history.colors = {PickedColor{.id = Uuid::random(), .color = steel},
                      PickedColor{.id = Uuid::random(), .color = teal}};
    const struct {
        ColorFormat format;
        const char* caption;
    } cases[] = {
        {ColorFormat::hex, ""},
        {ColorFormat::rgb, "rgb(51 102 153)"},
        {ColorFormat::hsl, "hsl(210 50% 40%)"},
    };
    for (const auto& c : cases) {
        ColorPickerPreferences preferences;
        preferences.format = c.format;
        const auto face = islandColorPickerWidgetFace(history, false, preferences);
        ASSERT_TRUE(face.swatch.has_value());
        EXPECT_EQ(*face.swatch, steel) << "the newest colour, not the older one";
        EXPECT_EQ(face.swatchText, "#336699");
        EXPECT_EQ(face.caption, c.caption) << c.caption;
        EXPECT_EQ(face.accessibilityValue, face.swatchText);
        EXPECT_EQ(face.value, "");
    }

    ColorPickerPreferences lowercase;
    lowercase.lowercaseHex = true;
    history.colors.front().color = {1.0, 0.8, 0.0};
    EXPECT_EQ(islandColorPickerWidgetFace(history, false, lowercase).swatchText, "#ffcc00");

    // Before any pick: no swatch, the caption says so; the button still starts a pick and
    // lights while one runs.
    const auto empty = islandColorPickerWidgetFace({}, true, {});
    EXPECT_FALSE(empty.swatch.has_value());
    EXPECT_EQ(empty.caption, "No Colors Yet");
    EXPECT_EQ(empty.buttonSymbol, "eyedropper");
    EXPECT_EQ(empty.buttonLabel, "Pick Color");
    EXPECT_TRUE(empty.buttonOn);
    EXPECT_FALSE(islandColorPickerWidgetFace(history, false, {}).buttonOn);
}

}  // namespace
}  // namespace korvane
