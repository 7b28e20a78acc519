#include "platform/linux/files/defaults/plist_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

PlistDate dateAt(std::chrono::nanoseconds sinceEpoch) {
    return PlistDate(sinceEpoch);
}

// The JSON written for one value, as parsed JSON.
Json encodedForm(const PlistValue& value) {
    return Json::parse(encodeDefaultsJson({{"v", value}}))["v"];
}

TEST(PlistJsonTest, WritesPlainJsonWhereJsonHasTheKindAndTagsTheRest) {
    struct Case {
        const char* what;
        PlistValue value;
        const char* json;
    };
    const Case cases[] = {
        {"flag", true, "true"},
        {"integer", -42, "-42"},
        {"largest integer", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {"number", 0.1, "0.1"},
        {"text", "Grüße ✓ \"quoted\"", R"("Grüße ✓ \"quoted\"")"},
        {"data", PlistData{0x00, 0xff, 0x10}, R"({"$data": "AP8Q"})"},
        {"data of one byte", PlistData{'M'}, R"({"$data": "TQ=="})"},
        {"empty data", PlistData{}, R"({"$data": ""})"},
        {"date", dateAt(1'767'225'600s), R"({"$date": "2026-01-01T00:00:00Z"})"},
        {"date with nanoseconds", dateAt(1'767'225'600'000'000'001ns),
         R"({"$date": "2026-01-01T00:00:00.000000001Z"})"},
        {"date before 1970", dateAt(-1'500'000'000ns), R"({"$date": "1969-12-31T23:59:58.5Z"})"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), R"({"$number": "NaN"})"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), R"({"$number": "-Infinity"})"},
        {"array", PlistArray{1, "a", PlistArray{}}, R"([1, "a", []])"},
        {"dictionary", PlistDictionary{{"$a", 1}, {"b", 2}}, R"({"$a": 1, "b": 2})"},
        {"dictionary that looks like a tag", PlistDictionary{{"$data", "AP8Q"}},
         R"({"$dictionary": {"$data": "AP8Q"}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodedForm(c.value), Json::parse(c.json)) << c.what;
    }
}

TEST(PlistJsonTest, KeepsIntegersAndNumbersApart) {
    const std::string text = encodeDefaultsJson({{"integer", 2}, {"number", 2.0}, {"zero", -0.0}});
    const auto decoded = decodeDefaultsJson(text);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->at("integer").kind(), PlistKind::Integer);
    EXPECT_EQ(decoded->at("number").kind(), PlistKind::Number);
    ASSERT_NE(decoded->at("zero").as<double>(), nullptr);
    EXPECT_TRUE(std::signbit(*decoded->at("zero").as<double>()));
}

TEST(PlistJsonTest, ReadsHandWrittenForms) {
    struct Case {
        const char* json;
        PlistValue expected;
    };
    const Case cases[] = {
        {R"({"$date": "2026-01-01T02:00:00+02:00"})", dateAt(1'767'225'600s)},
        {R"({"$date": "2026-01-01T00:00:00.1234567899Z"})", dateAt(1'767'225'600'123'456'789ns)},
        {R"({"$data": "AQID"})", PlistData{1, 2, 3}},
        {R"({"$data": "AQI="})", PlistData{1, 2}},
        {R"({"$number": "Infinity"})", std::numeric_limits<double>::infinity()},
        // An unknown tag is just a dictionary.
        {R"({"$color": "red"})", PlistDictionary{{"$color", "red"}}},
        // Too large for an integer: the nearest number.
        {"18446744073709551615", 18446744073709551615.0},
        {"1e3", 1000.0},
    };
    for (const auto& c : cases) {
        const auto decoded = decodeDefaultsJson(std::string(R"({"v": )") + c.json + "}");
        ASSERT_TRUE(decoded.ok()) << c.json << ": " << decoded.error().message;
        EXPECT_EQ(decoded->at("v"), c.expected) << c.json;
    }
}

TEST(PlistJsonTest, RefusesFilesWithoutAPropertyListReading) {
    const char* cases[] = {
        "",
        "{not json",
        "[1, 2]",
        R"("text")",
        R"({"v": null})",
        R"({"v": [1, null]})",
        R"({"v": {"$data": "A"}})",
        R"({"v": {"$data": "A===" }})",
        R"({"v": {"$data": "AQ=D"}})",
        R"({"v": {"$data": 12}})",
        R"({"v": {"$date": "yesterday"}})",
        R"({"v": {"$date": "2026-02-30T00:00:00Z"}})",
        R"({"v": {"$date": "2026-01-01T00:00:00"}})",
        // Beyond what the clock can hold.
        R"({"v": {"$date": "9999-01-01T00:00:00Z"}})",
        R"({"v": {"$number": "lots"}})",
        R"({"v": {"$dictionary": [1]}})",
    };
    for (const char* text : cases) {
        const auto decoded = decodeDefaultsJson(text);
        ASSERT_FALSE(decoded.ok()) << text;
        EXPECT_EQ(decoded.error().code, "undecodable") << text;
    }
}

TEST(PlistJsonTest, WritesInvalidUtf8AsReplacementCharacters) {
    const auto decoded = decodeDefaultsJson(encodeDefaultsJson({{"v", std::string("a\xff"
                                                                                  "b")}}));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->at("v"), PlistValue("a\xef\xbf\xbd"
                                           "b"));
}

TEST(PlistJsonTest, ADomainsTextIsAsLongAsTheEmptyDomainAndItsMembersTogether) {
    const PlistDictionary domains[] = {
        {},
        {{"one", 1}},
        {{"text", "Grüße \"q\" \n\x01 a\xff"}, {"flag", false}},
        {{"nested", PlistDictionary{{"inner", PlistArray{1, PlistArray{}, PlistDictionary{}}},
                                    {"$only", PlistDictionary{{"$data", "x"}}}}},
         {"data", PlistData{0, 1, 2, 3}},
         {"date", dateAt(1'767'225'600'000'000'001ns)},
         {"nan", std::numeric_limits<double>::quiet_NaN()},
         {"key with \"quotes\" and \xc3", 0.1}},
    };
    for (const auto& domain : domains) {
        std::size_t members = 0;
        for (const auto& [key, value] : domain)
            members += encodedDefaultsMemberSize(key, value);
        EXPECT_EQ(encodeDefaultsJson(domain).size(), kEncodedEmptyDefaultsSize + members)
            << encodeDefaultsJson(domain);
    }
}

}  // namespace
}  // namespace korvane::platform
