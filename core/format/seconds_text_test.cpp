#include "core/format/seconds_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(SecondsTextTest, OneDecimalInTheLocalesShortUnitHalvesToEven) {
    struct Case {
        double seconds;
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {.seconds = 2, .locale = "en_US", .text = "2.0 sec"},
        {.seconds = 0.5, .locale = "en_US", .text = "0.5 sec"},
        {.seconds = 0.25, .locale = "en_US", .text = "0.2 sec"},
        {.seconds = 0.35, .locale = "en_US", .text = "0.4 sec"},
        {.seconds = 0, .locale = "en_US", .text = "0.0 sec"},
        {.seconds = std::numeric_limits<double>::quiet_NaN(), .locale = "en_US", .text = "0.0 sec"},
        {.seconds = 1.5, .locale = "de_DE", .text = "1,5 Sek."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSecondsWithOneDecimal(c.seconds, c.locale), c.text)
            << c.seconds << " in " << c.locale;
}

}  // namespace
}  // namespace korvane
