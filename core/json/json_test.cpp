#include "core/json/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

namespace korvane {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

const json kRecord = json::parse(R"({
    "flag": true,
    "count": 42,
    "negative": -7,
    "big": 5000000000,
    "whole": 3.0,
    "fraction": 2.5,
    "name": "Straße",
    "nothing": null,
    "tags": ["a", "b"],
    "mixed": ["a", 1],
    "numbers": [1, 2, 3],
    "id": "e621e1f8-c36c-495a-93fc-0c247a3e6e5f",
    "date": "2026-01-31T12:00:00.5Z",
    "nested": {"inner": 1}
})");

TEST(JsonTest, ReadsValuesOfTheRightKind) {
    EXPECT_EQ(jsonGet<bool>(kRecord, "flag"), true);
    EXPECT_EQ(jsonGet<int>(kRecord, "count"), 42);
    EXPECT_EQ(jsonGet<int>(kRecord, "negative"), -7);
    EXPECT_EQ(jsonGet<std::int64_t>(kRecord, "big"), 5000000000);
    EXPECT_EQ(jsonGet<int>(kRecord, "whole"), 3);
    EXPECT_EQ(jsonGet<double>(kRecord, "fraction"), 2.5);
    EXPECT_EQ(jsonGet<double>(kRecord, "count"), 42.0);
    EXPECT_EQ(jsonGet<std::string>(kRecord, "name"), "Straße");
    EXPECT_EQ(jsonGet<std::vector<std::string>>(kRecord, "tags"),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(jsonGet<std::vector<int>>(kRecord, "numbers"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(jsonGet<Uuid>(kRecord, "id"), Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(jsonGet<WallTime>(kRecord, "date"),
              std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + 12h + 500ms);
    EXPECT_EQ(jsonGet<json>(kRecord, "nested"), json({{"inner", 1}}));
    EXPECT_EQ(jsonGet<json>(kRecord, "nothing"), json(nullptr));
}

TEST(JsonTest, WrongKindsMissingKeysAndLossyNumbersReadAsNothing) {
    struct Case {
        const char* what;
        bool read;  // whether a value came back
    };
    const Case cases[] = {
        {"missing key", jsonGet<int>(kRecord, "absent").has_value()},
        {"null as text", jsonGet<std::string>(kRecord, "nothing").has_value()},
        {"number as text", jsonGet<std::string>(kRecord, "count").has_value()},
        {"text as number", jsonGet<int>(kRecord, "name").has_value()},
        {"number as flag", jsonGet<bool>(kRecord, "count").has_value()},
        {"flag as number", jsonGet<int>(kRecord, "flag").has_value()},
        {"fraction as integer", jsonGet<int>(kRecord, "fraction").has_value()},
        {"too big for int", jsonGet<int>(kRecord, "big").has_value()},
        {"negative as unsigned", jsonGet<unsigned>(kRecord, "negative").has_value()},
        {"array with a wrong element",
         jsonGet<std::vector<std::string>>(kRecord, "mixed").has_value()},
        {"object as array", jsonGet<std::vector<int>>(kRecord, "nested").has_value()},
        {"text that is no UUID", jsonGet<Uuid>(kRecord, "name").has_value()},
        {"text that is no date", jsonGet<WallTime>(kRecord, "name").has_value()},
        {"key of an array", jsonGet<int>(json::array({1}), "0").has_value()},
        {"key of a number", jsonGet<int>(json(5), "count").has_value()},
        {"huge float as integer", jsonAs<std::int64_t>(json(1e19)).has_value()},
        {"2^63 as int64", jsonAs<std::int64_t>(json(9223372036854775808.0)).has_value()},
        {"uint64 max as int64",
         jsonAs<std::int64_t>(json(std::uint64_t{18446744073709551615ULL})).has_value()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.read) << c.what;
    // The edges that do fit.
    EXPECT_EQ(jsonAs<std::int64_t>(json(-9223372036854775808.0)), INT64_MIN);
    EXPECT_EQ(jsonAs<std::uint8_t>(json(255)), 255);
    EXPECT_FALSE(jsonAs<std::uint8_t>(json(256)).has_value());
}

TEST(JsonTest, ParsingBadTextIsAnErrorThatSaysWhere) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        ""sv,
        "{"sv,
        "{\"a\": 1,}"sv,
        "[1, 2"sv,
        "{\"a\": tru}"sv,
        "{\"a\": 1} trailing"sv,
        "{\"a\": \"\xC3\x28\"}"sv,  // invalid UTF-8 inside a string
        // Whatever follows a NUL byte would otherwise be dropped unseen.
        "{\"a\": 1}\0{\"b\": 2}"sv,
        "{\"a\": 1}\0"sv,
        "{\"a\": \"x\0y\"}"sv,
    };
    for (const std::string_view text : cases) {
        const auto parsed = parseJson(text);
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_EQ(parsed.error().code, "invalid-json");
        EXPECT_NE(parsed.error().message.find("not valid JSON"), std::string::npos);
        EXPECT_EQ(parsed.error().message.find("json.exception"), std::string::npos);
        // The message never quotes the document: it is logged, and the bytes may not be UTF-8.
        EXPECT_EQ(parsed.error().message.find("last read"), std::string::npos);
    }
    EXPECT_NE(parseJson("{\"a\": 1,}").error().message.find("line 1, column 9"), std::string::npos);
    EXPECT_EQ(parseJson(R"({"a": [1, "two"]})").value(), json::parse(R"({"a": [1, "two"]})"));
}

TEST(JsonTest, RefusesNestingThatWouldOverflowTheStackLater) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth)).ok());
    const auto tooDeep = parseJson(nested(kMaxJsonDepth + 1));
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_NE(tooDeep.error().message.find("nested deeper"), std::string::npos);
    // A hostile file: parsing alone would succeed, but writing or copying the value would crash.
    EXPECT_FALSE(parseJson(nested(200000)).ok());
    EXPECT_FALSE(parseJson(std::string(200000, '{')).ok());
}

TEST(JsonTest, MembersAFilterRefusesAreReadPastHoweverDeep) {
    std::vector<std::vector<std::string>> asked;
    const JsonMemberFilter takes = [&](std::span<const std::string> path) {
        asked.emplace_back(path.begin(), path.end());
        return path.back() != "skip";
    };
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const auto parsed =
        parseJson(R"({"phase": {"running": {"endsAt": 1, "skip": )" + deep +
                      R"(}}, "list": [{"a": 2}, {"skip": {"b": 3}}], "skip": 4, "z": [[5]]})",
                  takes);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_EQ(*parsed, json::parse(R"({"phase": {"running": {"endsAt": 1}},
                                      "list": [{"a": 2}, {}], "z": [[5]]})"));
    // Keys of members only, arrays adding none; nothing is asked inside a skipped value.
    const std::vector<std::vector<std::string>> paths{
        {"phase"},        {"phase", "running"}, {"phase", "running", "endsAt"},
        {"phase", "running", "skip"},           {"list"},
        {"list", "a"},    {"list", "skip"},     {"skip"},
        {"z"},
    };
    EXPECT_EQ(asked, paths);

    // The rest holds as for parseJson: the text is valid JSON throughout, and what is built is
    // bounded in depth.
    const auto takeAll = [](std::span<const std::string>) { return true; };
    EXPECT_FALSE(parseJson(R"({"skip": [1, }, "a": 1})", takes).ok());
    EXPECT_FALSE(parseJson(R"({"a": 1} {"b": 2})", takes).ok());
    EXPECT_FALSE(parseJson(R"({"a": )" + deep + "}", takes).ok());
    EXPECT_TRUE(parseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'),
                          takeAll)
                    .ok());
}

TEST(JsonTest, WritesCompactOrPrettyAndReplacesInvalidUtf8) {
    const json value = {{"b", 1}, {"a", "x"}};
    EXPECT_EQ(dumpJson(value), R"({"a":"x","b":1})");
    EXPECT_EQ(dumpJson(value, true), "{\n  \"a\": \"x\",\n  \"b\": 1\n}");

    const json broken = {{"text", std::string("ok \xFF end")}};
    const std::string written = dumpJson(broken);
    EXPECT_EQ(written, "{\"text\":\"ok \xEF\xBF\xBD end\"}");
    EXPECT_TRUE(parseJson(written).ok());
}

}  // namespace
}  // namespace korvane
