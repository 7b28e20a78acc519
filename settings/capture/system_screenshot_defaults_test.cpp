#include "settings/capture/system_screenshot_defaults.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using platform::PlistDictionary;

TEST(SystemScreenshotDefaults, ReadsTheScreenCaptureDomain) {
    const std::filesystem::path home = "/home/ana";
    const std::filesystem::path desktop = "/home/ana/Schreibtisch";
    struct Case {
        const char* name;
        std::optional<PlistDictionary> domain;
        SystemScreenshotDefaults expected;
    };
    const Case cases[] = {
        {"no domain", std::nullopt, {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"empty domain", PlistDictionary{}, {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"clipboard target",
         PlistDictionary{{"target", "clipboard"}},
         {false, desktop, ScreenshotFileFormat::png, true, true}},
        {"target-screenshot wins over target",
         PlistDictionary{{"target-screenshot", "file"}, {"target", "clipboard"}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"a target that is no text is ignored",
         PlistDictionary{{"target-screenshot", std::int64_t{1}}, {"target", "preview"}},
         {false, desktop, ScreenshotFileFormat::png, true, true}},
        {"tilde location",
         PlistDictionary{{"location", "~/Pictures/Shots"}},
         {true, "/home/ana/Pictures/Shots", ScreenshotFileFormat::png, true, true}},
        {"bare tilde",
         PlistDictionary{{"location", "~"}},
         {true, "/home/ana", ScreenshotFileFormat::png, true, true}},
        {"absolute location",
         PlistDictionary{{"location", "/srv/shots"}},
         {true, "/srv/shots", ScreenshotFileFormat::png, true, true}},
        {"empty location",
         PlistDictionary{{"location", ""}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"JPG in capitals",
         PlistDictionary{{"type", "JPG"}},
         {true, desktop, ScreenshotFileFormat::jpeg, true, true}},
        {"jpeg",
         PlistDictionary{{"type", "jpeg"}},
         {true, desktop, ScreenshotFileFormat::jpeg, true, true}},
        {"other type",
         PlistDictionary{{"type", "heic"}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"thumbnail off as text",
         PlistDictionary{{"show-thumbnail", "no"}},
         {true, desktop, ScreenshotFileFormat::png, false, true}},
        {"thumbnail as YES",
         PlistDictionary{{"show-thumbnail", "YES"}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"thumbnail as number 0",
         PlistDictionary{{"show-thumbnail", std::int64_t{0}}},
         {true, desktop, ScreenshotFileFormat::png, false, true}},
        {"unreadable thumbnail",
         PlistDictionary{{"show-thumbnail", platform::PlistArray{}}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
        {"shadow disabled",
         PlistDictionary{{"disable-shadow", true}},
         {true, desktop, ScreenshotFileFormat::png, true, false}},
        {"shadow disabled as text 1",
         PlistDictionary{{"disable-shadow", "1"}},
         {true, desktop, ScreenshotFileFormat::png, true, false}},
        {"shadow not disabled",
         PlistDictionary{{"disable-shadow", "off"}},
         {true, desktop, ScreenshotFileFormat::png, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(systemScreenshotDefaults(c.domain, home, desktop), c.expected) << c.name;
}

}  // namespace
}  // namespace korvane
