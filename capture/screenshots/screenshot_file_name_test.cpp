#include "capture/screenshots/screenshot_file_name.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvane {
namespace {

using namespace std::chrono;

TEST(ScreenshotFileName, DateInAFixedPatternAndTheLocalesTimeWithDots) {
    // 14:05:09 UTC on 3 January 2025.
    const WallTime taken = sys_days(2025y / 1 / 3) + hours(14) + minutes(5) + seconds(9);
    EXPECT_EQ(screenshotFileName(taken, "en_GB", "UTC"), "Screenshot 2025-01-03 at 14.05.09");
    EXPECT_EQ(screenshotFileName(taken, "en_US", "UTC"),
              "Screenshot 2025-01-03 at 2.05.09\u202FPM");
    // The zone moves the day; Arabic digits of the locale never reach the date part.
    EXPECT_EQ(screenshotFileName(taken, "de_DE", "Pacific/Kiritimati"),
              "Screenshot 2025-01-04 at 04.05.09");
    const std::string arabic = screenshotFileName(taken, "ar_EG", "UTC");
    EXPECT_EQ(arabic.rfind("Screenshot 2025-01-03 at ", 0), 0u) << arabic;
}

TEST(ScreenshotFileName, PathSeparatorsAndNulBecomeHyphens) {
    EXPECT_EQ(withoutPathSeparators(std::string("a/b\0c", 5)), "a-b-c");
    EXPECT_EQ(withoutPathSeparators("plain"), "plain");
}

}  // namespace
}  // namespace korvane
