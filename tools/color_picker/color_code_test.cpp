#include "tools/color_picker/color_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

struct CodeCase {
    ColorValue color;
    ColorFormat format;
    const char* code;
};

TEST(ColorCodeTest, EachFormatWritesTheColourAsItsNotationDoes) {
    const ColorValue red{1, 0, 0};
    const ColorValue steel{0.2, 0.4, 0.6};
    const ColorValue grey{0.5, 0.5, 0.5};
    const ColorValue white{1, 1, 1};
    const ColorValue wide{1.05, -0.02, 0.3};
    const CodeCase cases[] = {
        {red, ColorFormat::hex, "#FF0000"},
        {red, ColorFormat::rgb, "rgb(255 0 0)"},
        {red, ColorFormat::hsl, "hsl(0 100% 50%)"},
        {red, ColorFormat::hsb, "hsb(0 100% 100%)"},
        {red, ColorFormat::oklch, "oklch(62.8% 0.258 29.2)"},
        {red, ColorFormat::displayP3, "color(display-p3 0.917 0.2 0.139)"},
        {red, ColorFormat::swiftUI, "Color(red: 1, green: 0, blue: 0)"},
        {red, ColorFormat::nsColor, "NSColor(red: 1, green: 0, blue: 0, alpha: 1)"},
        {red, ColorFormat::uiColor, "UIColor(red: 1, green: 0, blue: 0, alpha: 1)"},
        {steel, ColorFormat::hex, "#336699"},
        {steel, ColorFormat::rgb, "rgb(51 102 153)"},
        {steel, ColorFormat::hsl, "hsl(210 50% 40%)"},
        {steel, ColorFormat::hsb, "hsb(210 67% 60%)"},
        {steel, ColorFormat::oklch, "oklch(49.9% 0.099 250.4)"},
        {steel, ColorFormat::displayP3, "color(display-p3 0.25 0.395 0.584)"},
        {steel, ColorFormat::swiftUI, "Color(red: 0.2, green: 0.4, blue: 0.6)"},
        {grey, ColorFormat::hex, "#808080"},
        {grey, ColorFormat::hsl, "hsl(0 0% 50%)"},
        {grey, ColorFormat::oklch, "oklch(60% 0 0)"},
        {grey, ColorFormat::displayP3, "color(display-p3 0.502 0.502 0.502)"},
        {grey, ColorFormat::nsColor, "NSColor(red: 0.502, green: 0.502, blue: 0.502, alpha: 1)"},
        {white, ColorFormat::hsb, "hsb(0 0% 100%)"},
        {white, ColorFormat::oklch, "oklch(100% 0 0)"},
        {white, ColorFormat::displayP3, "color(display-p3 1 1 1)"},
        // Outside sRGB: the nearest sRGB colour, or the colour itself in Display P3.
        {wide, ColorFormat::hex, "#FF004D"},
        {wide, ColorFormat::rgb, "rgb(255 0 77)"},
        {wide, ColorFormat::hsl, "hsl(342 100% 50%)"},
        {wide, ColorFormat::hsb, "hsb(342 100% 100%)"},
        {wide, ColorFormat::oklch, "oklch(65.6% 0.264 18.7)"},
        {wide, ColorFormat::displayP3, "color(display-p3 0.963 0.208 0.324)"},
        {wide, ColorFormat::swiftUI, "Color(.displayP3, red: 0.963, green: 0.208, blue: 0.324)"},
        {wide, ColorFormat::nsColor,
         "NSColor(displayP3Red: 0.963, green: 0.208, blue: 0.324, alpha: 1)"},
        {wide, ColorFormat::uiColor,
         "UIColor(displayP3Red: 0.963, green: 0.208, blue: 0.324, alpha: 1)"},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(colorCode(c.format, c.color, false), c.code) << colorFormatTitle(c.format);
    }
}

TEST(ColorCodeTest, LowerCaseChangesTheHexTextAlone) {
    const ColorValue wide{1.05, -0.02, 0.3};
    EXPECT_EQ(colorCode(ColorFormat::hex, wide, true), "#ff004d");
    for (ColorFormat format : allColorFormats) {
        if (format != ColorFormat::hex) {
            EXPECT_EQ(colorCode(format, wide, true), colorCode(format, wide, false))
                << colorFormatTitle(format);
        }
    }
}

TEST(ColorCodeTest, DecimalsDropTrailingZerosAndNeverShowMinusZero) {
    EXPECT_EQ(decimalText(0.25, 3), "0.25");
    EXPECT_EQ(decimalText(100.0, 1), "100");
    EXPECT_EQ(decimalText(-0.0004, 3), "0");
    EXPECT_EQ(decimalText(-0.5, 1), "-0.5");
}

TEST(ColorCodeTest, QuickFormatsStartWithThePreferredOne) {
    using F = ColorFormat;
    EXPECT_EQ(quickColorFormats(F::hex, 5),
              (std::vector<F>{F::hex, F::rgb, F::hsl, F::oklch, F::swiftUI}));
    EXPECT_EQ(quickColorFormats(F::nsColor, 4),
              (std::vector<F>{F::nsColor, F::hex, F::rgb, F::hsl}));
    EXPECT_EQ(quickColorFormats(F::oklch, 3), (std::vector<F>{F::oklch, F::hex, F::rgb}));
    EXPECT_TRUE(quickColorFormats(F::hex, 0).empty());
}

TEST(ColorValueTest, SRGBAllowsHalfAnEightBitStepOnEachSide) {
    EXPECT_TRUE((ColorValue{1.0019607843137255, 0, 0}.isInSRGB()));
    EXPECT_FALSE((ColorValue{std::nextafter(1.0019607843137255, 2.0), 0, 0}.isInSRGB()));
    EXPECT_TRUE((ColorValue{-0.001, 0, 0}.isInSRGB()));
    EXPECT_FALSE((ColorValue{std::numeric_limits<double>::quiet_NaN(), 0, 0}.isInSRGB()));
    EXPECT_EQ((ColorValue{std::numeric_limits<double>::quiet_NaN(), 2, -1}.components255()),
              (std::array<int, 3>{0, 255, 0}));
}

TEST(ColorValueTest, HistoryKeysAndLuminance) {
    EXPECT_EQ((ColorValue{1, 0, 0}.historyKey()), "FF0000");
    EXPECT_EQ((ColorValue{1.05, -0.02, 0.3}.historyKey()), "1.050 -0.020 0.300");
    EXPECT_DOUBLE_EQ((ColorValue{1, 0, 0}.luminance()), 0.2126);
    EXPECT_DOUBLE_EQ((ColorValue{1, 1, 1}.luminance()), 1);
    EXPECT_DOUBLE_EQ((ColorValue{0, 0, 0}.luminance()), 0);
    EXPECT_DOUBLE_EQ(contrastRatio({1, 1, 1}, {0, 0, 0}), 21);
}

}  // namespace
}  // namespace korvane
