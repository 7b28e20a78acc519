// The record button's look for each status of the recording service, the countdown's seconds
// left, the clock's pulse and the moments at which the running clock is drawn again.

#include "island/layout/buttons/island_record_button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Status = ScreenRecordingService::Status;

WallTime at(double seconds) {
    return *parseIso8601("2026-06-11T09:30:00Z") +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

Status recording(std::optional<double> runningSince, double banked) {
    Status status;
    status.kind = Status::Kind::recording;
    if (runningSince)
        status.clock.runningSince = at(*runningSince);
    status.clock.banked = banked;
    return status;
}

TEST(IslandRecordButtonTest, EachStatusHasItsSymbolCapsuleHelpAndValue) {
    Status countingDown;
    countingDown.kind = Status::Kind::countingDown;
    countingDown.endsAt = at(102.5);
    Status finishing;
    finishing.kind = Status::Kind::finishing;
    struct Case {
        const char* name;
        Status status;
        IslandRecordButtonLook look;
    };
    const Case cases[] = {
        {"idle",
         Status{},
         {"record.circle", std::nullopt, IslandRecordCapsule::none,
          "Record the Screen — hold for more options", std::nullopt, 1, false}},
        {"counting down",
         countingDown,
         {"record.circle", "3", IslandRecordCapsule::recordingRed,
          "Starting to record — click to cancel", "3", 1, false}},
        // 65 s banked and 60 s running: 2:05, an odd second, so the symbol is dim.
        {"recording",
         recording(40, 65),
         {"record.circle.fill", "2:05", IslandRecordCapsule::recordingRed,
          "Recording — click to stop and save", "2:05", 0.55, true}},
        {"recording, even second",
         recording(40, 64),
         {"record.circle.fill", "2:04", IslandRecordCapsule::recordingRed,
          "Recording — click to stop and save", "2:04", 1, true}},
        // Paused on an odd second: the clock stands and nothing pulses.
        {"paused",
         recording(std::nullopt, 125.7),
         {"pause.fill", "2:05", IslandRecordCapsule::orange,
          "Recording paused — click to stop and save", "2:05", 1, false}},
        {"finishing",
         finishing,
         {"ellipsis", std::nullopt, IslandRecordCapsule::recordingRed, "Saving the recording…", "",
          1, false}},
    };
    for (const Case& item : cases)
        EXPECT_EQ(islandRecordButtonLook(item.status, at(100), "en_US"), item.look) << item.name;
}

TEST(IslandRecordButtonTest, TheSecondsLeftRoundUpAndNeverGoBelowZero) {
    const struct {
        double ahead;
        const char* text;
    } cases[] = {{2.2, "3"}, {2.0, "2"}, {1.01, "2"}, {0.1, "1"}, {0, "0"}, {-0.5, "0"}, {-4, "0"}};
    for (const auto& item : cases)
        EXPECT_EQ(islandRecordSecondsLeftText(at(10 + item.ahead), at(10)), item.text)
            << item.ahead << " s ahead";
}

TEST(IslandRecordButtonTest, TheClockStandsWhilePausedAndNeverRunsBackwards) {
    const Status paused = recording(std::nullopt, 3.4);
    EXPECT_EQ(islandRecordButtonLook(paused, at(0), "en_US").text, "0:03");
    EXPECT_EQ(islandRecordButtonLook(paused, at(500), "en_US").text, "0:03");
    // A system clock set back before the start adds nothing to the banked time.
    const Status running = recording(100, 7.2);
    EXPECT_DOUBLE_EQ(islandRecordElapsedSeconds(running.clock, at(90)), 7.2);
    EXPECT_EQ(islandRecordButtonLook(running, at(90), "en_US").text, "0:07");
}

TEST(IslandRecordButtonTest, TheRunningClockIsDrawnJustAfterEachWholeElapsedSecond) {
    const auto secondsAfter = [](WallTime moment, WallTime from) {
        return std::chrono::duration<double>(moment - from).count();
    };
    const struct {
        const char* name;
        double runningSince;
        double banked;
        double now;
        // The next redraw, in seconds after `now`.
        double next;
    } cases[] = {
        // Whole seconds banked: 0.01 s after each second of running.
        {"fresh start", 10, 0, 10, 0.01},
        {"mid second", 10, 0, 12.5, 0.51},
        // 0.7 s banked: the whole seconds pass at runningSince + 0.3 + n.
        {"after a pause", 10, 0.7, 10, 0.31},
        {"after a pause, later", 10, 0.7, 14.9, 0.41},
    };
    for (const auto& item : cases) {
        const Status status = recording(item.runningSince, item.banked);
        const WallTime next = islandRecordClockNextRedraw(status.clock, at(item.now));
        EXPECT_NEAR(secondsAfter(next, at(item.now)), item.next, 1e-6) << item.name;
        // At that moment the elapsed time is 0.01 s past a whole second.
        const double elapsed = islandRecordElapsedSeconds(status.clock, next);
        EXPECT_NEAR(elapsed - std::floor(elapsed), 0.01, 1e-6) << item.name;
    }
    // Drawn at a redraw moment, the next one is a whole second later.
    const Status running = recording(10, 0.7);
    const WallTime first = islandRecordClockNextRedraw(running.clock, at(10));
    EXPECT_EQ(islandRecordClockNextRedraw(running.clock, first), first + 1s);

    const Status paused = recording(std::nullopt, 2.5);
    EXPECT_NEAR(secondsAfter(islandRecordClockNextRedraw(paused.clock, at(3)), at(3)), 1, 1e-9);
}

}  // namespace
}  // namespace korvane
