#include "core/format/format_locale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/format/list_text.h"
#include "core/format/number_text.h"
#include "core/format/plural_text.h"
#include "core/format/seconds_text.h"
#include "core/format/spelled_number.h"
#include "core/testing/icu_defaults.h"

namespace korvane {
namespace {

// Every formatter of core that takes a locale writes in the user's format locale when handed an
// empty one, never in ICU's root locale; German differs from the root in each of them.
TEST(FormatLocaleTest, AnEmptyLocaleIsTheUsersFormatLocaleInEveryFormatter) {
    testing::ScopedIcuDefaults defaults("de_DE", "UTC");
    EXPECT_EQ(resolvedFormatLocale(""), "de_DE");
    EXPECT_EQ(resolvedFormatLocale("fr_FR"), "fr_FR");
    const struct {
        const char* name;
        std::function<std::string(std::string_view)> format;
    } formatters[] = {
        {"integer", [](std::string_view locale) { return formatInteger(12345, locale); }},
        {"decimal", [](std::string_view locale) { return formatDecimal(4.5, 1, locale); }},
        {"list",
         [](std::string_view locale) {
             return conjunctionList({"A", "B", "C"}, locale);
         }},
        {"spelled number",
         [](std::string_view locale) { return spelledOutNumber(21, locale).value_or(""); }},
        {"plural",
         [](std::string_view locale) {
             return pluralText("{count, plural, one {# word} other {# words}}", 12345, locale);
         }},
        {"seconds",
         [](std::string_view locale) { return formatSecondsWithOneDecimal(2.5, locale); }},
    };
    for (const auto& formatter : formatters) {
        EXPECT_EQ(formatter.format(""), formatter.format("de_DE")) << formatter.name;
        EXPECT_NE(formatter.format(""), formatter.format("en_US")) << formatter.name;
    }
}

// A formatter kept for the empty locale follows the user's locale when that changes.
TEST(FormatLocaleTest, FormattersKeptForTheEmptyLocaleFollowAChangeOfTheUsersLocale) {
    testing::ScopedIcuDefaults defaults("en_US", "UTC");
    EXPECT_EQ(formatInteger(12345, ""), "12,345");
    EXPECT_EQ(spelledOutNumber(21, ""), "twenty-one");
    testing::ScopedIcuDefaults::useLocale("de_DE");
    EXPECT_EQ(formatInteger(12345, ""), "12.345");
    EXPECT_EQ(spelledOutNumber(21, ""), spelledOutNumber(21, "de_DE"));
}

}  // namespace
}  // namespace korvane
