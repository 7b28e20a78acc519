#pragma once

// The values of a screen recording: what is recorded (ScreenRecordingTarget), its running time
// (ScreenRecordingClock), the saved result, and what the island shows of it (strip and preview).
// Plain values, any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/geometry.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "settings/storage/raw_value.h"

namespace korvane {

// The three ways to record, in the order the choices are listed. Stored and encoded as the case
// name ("area", "window", "screen").
enum class ScreenRecordingMode { area, window, screen };

inline constexpr RawValueTable<ScreenRecordingMode, 3> kScreenRecordingModeRawValues{{
    {ScreenRecordingMode::area, "area"},
    {ScreenRecordingMode::window, "window"},
    {ScreenRecordingMode::screen, "screen"},
}};

inline constexpr auto allScreenRecordingModes = allCasesIn(kScreenRecordingModeRawValues);

constexpr std::string_view rawValue(ScreenRecordingMode mode) {
    return rawValueIn(kScreenRecordingModeRawValues, mode);
}
// The mode named exactly `text` (letter case counts), else none.
constexpr std::optional<ScreenRecordingMode> screenRecordingModeFromRawValue(
    std::string_view text) {
    return caseForRawValue(kScreenRecordingModeRawValues, text);
}
// "Area", "Window", "Screen", in the interface language.
std::string screenRecordingModeTitle(ScreenRecordingMode mode);
// What the user does to record in that mode, in the interface language.
std::string screenRecordingModeHelpText(ScreenRecordingMode mode);

struct ScreenRecordingTarget {
    // A part of one display, in that display's own points from its top-left corner.
    struct Area {
        std::uint32_t display = 0;
        Rect rect{};
        bool operator==(const Area&) const = default;
    };
    struct Window {
        std::uint32_t id = 0;
        bool operator==(const Window&) const = default;
    };
    struct Screen {
        std::uint32_t display = 0;
        bool operator==(const Screen&) const = default;
    };

    std::variant<Area, Window, Screen> value;

    bool operator==(const ScreenRecordingTarget&) const = default;
};

// The running time of a recording that may be paused. A running stretch never counts less than
// zero, so a system clock set back while recording never takes recorded time away.
struct ScreenRecordingClock {
    std::optional<WallTime> runningSince{};  // absent while paused
    double banked = 0;                       // seconds recorded in finished stretches

    bool isPaused() const { return !runningSince; }
    // Seconds recorded up to `moment`.
    double elapsed(WallTime moment) const;
    // When running: banks the stretch up to `moment` and pauses.
    void pause(WallTime moment);
    // When paused: runs from `moment`; a running clock is left as it is.
    void resume(WallTime moment);

    bool operator==(const ScreenRecordingClock&) const = default;
};

struct ScreenRecordingResult {
    Uuid id{};
    std::filesystem::path url{};
    WallTime date{};
    ScreenRecordingMode mode = ScreenRecordingMode::area;
    double duration = 0;
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;
    std::int64_t byteCount = 0;

    bool operator==(const ScreenRecordingResult&) const = default;
};

// Why no recording was made; for `Kind::folder`, `folder` names the unwritable folder as the user
// reads it and `location` is its path, so the folder itself can be shown.
struct ScreenRecordingFailure {
    enum class Kind { folder, permission, microphone, failed };

    Kind kind = Kind::failed;
    std::string folder{};
    std::filesystem::path location{};

    bool operator==(const ScreenRecordingFailure&) const = default;
};

struct ScreenRecordingPreview {
    struct Gif {
        std::filesystem::path url{};
        bool operator==(const Gif&) const = default;
    };

    using Value = std::variant<ScreenRecordingResult, ScreenRecordingFailure, Gif>;

    // Made, copied, moved, compared and destroyed in screen_recording_values.cpp, so that the
    // files that pass a preview on do not each compile the variant's copies and comparisons.
    ScreenRecordingPreview();
    ScreenRecordingPreview(Value value);
    ScreenRecordingPreview(const ScreenRecordingPreview& other);
    ScreenRecordingPreview(ScreenRecordingPreview&& other) noexcept;
    ScreenRecordingPreview& operator=(const ScreenRecordingPreview& other);
    ScreenRecordingPreview& operator=(ScreenRecordingPreview&& other) noexcept;
    ~ScreenRecordingPreview();

    Value value;

    bool operator==(const ScreenRecordingPreview& other) const;
};

// What the island's strip shows while a recording counts down or runs.
struct ScreenRecordingStripState {
    struct Countdown {
        WallTime endsAt{};
        bool operator==(const Countdown&) const = default;
    };

    std::variant<Countdown, ScreenRecordingClock> value;

    bool operator==(const ScreenRecordingStripState&) const = default;
};

// The outcome of a recording action that the island turns into a short message (or a fold).
// `fallback` and `folder` are set for `savedElsewhere` only: where the recording went instead of
// the chosen folder.
struct ScreenRecordingReport {
    enum class Kind {
        savedElsewhere,
        copied,
        gifSaved,
        couldntMakeGIF,
        deleted,
        unavailable,
        discarded
    };

    Kind kind = Kind::copied;
    std::string fallback{};
    std::string folder{};

    bool operator==(const ScreenRecordingReport&) const = default;
};

}  // namespace korvane
