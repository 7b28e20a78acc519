#include "capture/screenshots/shelf/screenshot_record_json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/json/json.h"

namespace korvane {
namespace {

using namespace std::chrono;

ScreenshotRecord sampleRecord() {
    return ScreenshotRecord{
        .id = *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"),
        .date = sys_days(2025y / 1 / 2) + hours(3) + minutes(4) + seconds(5),
        .mode = ScreenshotMode::window,
        .pixelWidth = 2880,
        .pixelHeight = 1800,
        .scale = 2,
        .fileName = "Screenshot 2025-01-02 at 03.04.05.png",
        .savedPath = "/home/u/Desktop/Screenshot 2025-01-02 at 03.04.05.png",
        .revision = 2,
    };
}

TEST(ScreenshotRecordJson, WritesTheStoredKeysAndReadsThemBack) {
    const ScreenshotRecord record = sampleRecord();
    const nlohmann::json object = encodeScreenshotRecord(record);
    EXPECT_EQ(object["id"], "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(object["date"], "2025-01-02T03:04:05Z");
    EXPECT_EQ(object["mode"], "window");
    EXPECT_EQ(decodeScreenshotRecord(object).value(), record);

    ScreenshotRecord unsaved = record;
    unsaved.savedPath.reset();
    EXPECT_FALSE(encodeScreenshotRecord(unsaved).contains("savedPath"));
    EXPECT_EQ(decodeScreenshotRecord(encodeScreenshotRecord(unsaved)).value(), unsaved);
}

TEST(ScreenshotRecordJson, EveryKeyButTheSavedPathIsRequiredInItsExactForm) {
    const nlohmann::json good = encodeScreenshotRecord(sampleRecord());
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        bool reads;
    };
    const Case cases[] = {
        {"no saved path", [](auto& o) { o.erase("savedPath"); }, true},
        {"null saved path", [](auto& o) { o["savedPath"] = nullptr; }, true},
        {"lower-case id", [](auto& o) { o["id"] = "0f8fad5b-d9cb-469f-a165-70867728950e"; }, true},
        {"unknown key", [](auto& o) { o["colour"] = "red"; }, true},
        {"no revision", [](auto& o) { o.erase("revision"); }, false},
        {"no scale", [](auto& o) { o.erase("scale"); }, false},
        {"mode in capitals", [](auto& o) { o["mode"] = "Window"; }, false},
        {"fractional seconds", [](auto& o) { o["date"] = "2025-01-02T03:04:05.250Z"; }, false},
        {"offset date", [](auto& o) { o["date"] = "2025-01-02T04:04:05+01:00"; }, false},
        {"id that does not parse", [](auto& o) { o["id"] = "not-a-uuid"; }, false},
        {"width as text", [](auto& o) { o["pixelWidth"] = "2880"; }, false},
        {"saved path as number", [](auto& o) { o["savedPath"] = 3; }, false},
        {"file name leaving the folder", [](auto& o) { o["fileName"] = "../../.bashrc"; }, false},
        {"file name with a folder", [](auto& o) { o["fileName"] = "sub/a.png"; }, false},
        {"file name of two dots", [](auto& o) { o["fileName"] = ".."; }, false},
        {"empty file name", [](auto& o) { o["fileName"] = ""; }, false},
    };
    for (const Case& c : cases) {
        nlohmann::json object = good;
        c.change(object);
        EXPECT_EQ(static_cast<bool>(decodeScreenshotRecord(object)), c.reads) << c.what;
    }
}

TEST(ScreenshotRecordJson, ARecordThatDoesNotReadLeavesTheOthersOnTheShelf) {
    const ScreenshotRecord first = sampleRecord();
    ScreenshotRecord second = sampleRecord();
    second.id = Uuid::random();
    nlohmann::json array = nlohmann::json::array();
    array.push_back(encodeScreenshotRecord(first));
    nlohmann::json broken = encodeScreenshotRecord(second);
    broken.erase("revision");
    array.push_back(broken);
    array.push_back(encodeScreenshotRecord(second));

    const auto decoded = decodeShelfFile(dumpJson(array));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->records, (std::vector{first, second}));
    EXPECT_EQ(decoded->unreadable, 1u);

    EXPECT_FALSE(decodeShelfFile(R"({"records": []})"));
    EXPECT_FALSE(decodeShelfFile("[1, 2"));
    EXPECT_EQ(decodeShelfFile(encodeShelfFile({first, second}))->records,
              (std::vector{first, second}));
}

}  // namespace
}  // namespace korvane
