// Calculator values as text in English and German: rounding, token text, the text shown, the
// plain text copied, scientific form, lines as shown, the pasted-number reader, and the stored
// history's JSON form with the records it refuses.

#include "tools/calculator/calculator_number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "tools/calculator/calculator_record.h"
#include "tools/calculator/testing/calculator_lines.h"

namespace korvane {
namespace {

using korvane::testing::calculatorLine;

constexpr const char* kEnglish = "en_US";
constexpr const char* kGerman = "de_DE";
const std::string kMinus = "\u2212";

TEST(CalculatorNumberTextTest, RoundsToFifteenDigitsAndWritesTokenText) {
    EXPECT_EQ(calculatorRounded(0.1 + 0.2), 0.3);
    EXPECT_EQ(calculatorRounded(1.0 / 3), 0.333333333333333);
    EXPECT_FALSE(std::signbit(calculatorRounded(-0.0)));
    EXPECT_TRUE(std::isinf(calculatorRounded(std::numeric_limits<double>::infinity())));

    EXPECT_EQ(calculatorTokenText(1e15), "1.00000000000000e+15");
    EXPECT_EQ(calculatorTokenText(999'999'999'999'999), "999999999999999");
    EXPECT_EQ(calculatorTokenText(1e-9), "0.000000001");
    EXPECT_EQ(calculatorTokenText(9.99e-10), "9.99000000000000e-10");
    EXPECT_EQ(calculatorTokenText(0.5), "0.5");
    EXPECT_EQ(calculatorTokenText(1234567.5), "1234567.5");
    EXPECT_EQ(calculatorTokens(-5), calculatorLine("~ 5"));
    EXPECT_EQ(calculatorTokens(0), calculatorLine("0"));
}

TEST(CalculatorNumberTextTest, ShowsAndCopiesValuesInTheLocale) {
    EXPECT_EQ(calculatorDisplayText(1234567.5, kEnglish), "1,234,567.5");
    EXPECT_EQ(calculatorDisplayText(1234567.5, kGerman), "1.234.567,5");
    EXPECT_EQ(calculatorDisplayText(-2, kEnglish), kMinus + "2");
    EXPECT_EQ(calculatorDisplayText(1e20, kEnglish), "1e20");
    EXPECT_EQ(calculatorDisplayText(1.5e-10, kEnglish), "1.5e" + kMinus + "10");
    EXPECT_EQ(calculatorDisplayText(std::numeric_limits<double>::infinity(), kEnglish), "");
    EXPECT_EQ(calculatorDisplayText(0.1 + 0.2, kEnglish), "0.3");

    EXPECT_EQ(calculatorPlainText(1234567.5, kEnglish), "1234567.5");
    EXPECT_EQ(calculatorPlainText(1234567.5, kGerman), "1234567,5");
    EXPECT_EQ(calculatorPlainText(-2, kEnglish), "-2");
    EXPECT_EQ(calculatorPlainText(1e20, kEnglish), "1e20");

    EXPECT_EQ(calculatorScientificText(1.5e20, kEnglish, true), "1.5e20");
    EXPECT_EQ(calculatorScientificText(-2.5e-12, kEnglish, true), kMinus + "2.5e" + kMinus + "12");
    EXPECT_EQ(calculatorScientificText(-2.5e-12, kEnglish, false), "-2.5e-12");
    EXPECT_EQ(calculatorScientificText(1.23456789012345e20, kEnglish, true), "1.23456789e20");
    EXPECT_EQ(calculatorScientificText(1.5e20, kGerman, true), "1,5e20");
}

TEST(CalculatorNumberTextTest, ShowsLinesAsTyped) {
    EXPECT_EQ(calculatorNumberTokenText("0.", kEnglish), "0.");
    EXPECT_EQ(calculatorNumberTokenText("1234.50", kEnglish), "1,234.50");
    EXPECT_EQ(calculatorNumberTokenText("1234.50", kGerman), "1.234,50");
    EXPECT_EQ(calculatorNumberTokenText(".5", kEnglish), "0.5");
    EXPECT_EQ(calculatorNumberTokenText("1.00000000000000e+20", kEnglish), "1e20");

    EXPECT_EQ(calculatorExpressionText(calculatorLine("~ 5 ^ 2"), kEnglish), kMinus + "5^2");
    EXPECT_EQ(calculatorExpressionText(calculatorLine("asin( 0.5 )"), kEnglish),
              "sin\u207b\u00b9(0.5)");
    EXPECT_EQ(calculatorExpressionText(calculatorLine("3 ! inv"), kEnglish), "3!\u207b\u00b9");
    EXPECT_EQ(calculatorExpressionText(calculatorLine("2 + ~ 3"), kEnglish), "2 + " + kMinus + "3");
    EXPECT_EQ(calculatorExpressionText(calculatorLine("sqrt( 2 ) * pi - e / 4 %"), kEnglish),
              "\u221a(2) \u00d7 \u03c0 " + kMinus + " e \u00f7 4%");
    EXPECT_EQ(calculatorExpressionText({}, kEnglish), "");
}

TEST(CalculatorNumberTextTest, ReadsPastedNumbersWhateverTheirSeparators) {
    struct Case {
        const char* text;
        const char* locale;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,234.56", kEnglish, 1234.56},
        {"1.234,56", kEnglish, 1234.56},
        {"1,234", kGerman, 1.234},
        {"1,234", kEnglish, 1234},
        {"1.234", kEnglish, 1.234},
        {"1.234", kGerman, 1234},
        {"0,125", kEnglish, 0.125},
        {"1 234 567", kEnglish, 1234567},
        {"1'234", kEnglish, 1234},
        {"\u22123.5", kEnglish, -3.5},
        {"+7", kEnglish, 7},
        {"2.5e3", kEnglish, 2500},
        {"1,5e3", kEnglish, std::nullopt},
        {"12abc", kEnglish, 12},
        {"Total: 42 EUR", kEnglish, 42},
        {"1.2.3", kEnglish, 123},
        {"1,5", kEnglish, 1.5},
        {"abc", kEnglish, std::nullopt},
        {".", kEnglish, std::nullopt},
        {"\uff11\uff12", kEnglish, 12},
        {"1\u2019234", kEnglish, std::nullopt},
        {"1e999", kEnglish, std::nullopt},
        {"--5", kEnglish, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calculatorNumber(c.text, c.locale), c.value);
    }
}

TEST(CalculatorRecordTest, TheHistoryKeepsItsStoredForm) {
    const CalculatorRecord record{*Uuid::parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"),
                                  calculatorLine("~ 2 + sqrt( 9 ) ! * pi"), 4,
                                  WallTime(std::chrono::seconds(978'307'200 + 90))};
    const nlohmann::json json = calculatorRecordsJson({record});
    EXPECT_EQ(json[0]["id"], "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_EQ(json[0]["date"], 90.0);
    EXPECT_EQ(json[0]["expression"][0], nlohmann::json::parse(R"({"sign": {}})"));
    EXPECT_EQ(json[0]["expression"][1], nlohmann::json::parse(R"({"number": {"_0": "2"}})"));
    EXPECT_EQ(json[0]["expression"][2], nlohmann::json::parse(R"({"op": {"_0": "add"}})"));
    EXPECT_EQ(json[0]["expression"][3], nlohmann::json::parse(R"({"function": {"_0": "sqrt"}})"));
    const auto back = calculatorRecordsFromJson(json);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back.value(), std::vector<CalculatorRecord>{record});

    // Lower-case identifiers read too.
    nlohmann::json lower = json;
    lower[0]["id"] = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
    EXPECT_TRUE(calculatorRecordsFromJson(lower));
}

TEST(CalculatorRecordTest, OneMalformedTokenMakesTheWholeHistoryUnreadable) {
    const char* good = R"({"id": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "value": 1, "date": 0,
                           "expression": [{"number": {"_0": "1"}}]})";
    const std::string bad[] = {
        R"([{"op": {"_0": "add"}, "sign": {}}])",
        R"([{}])",
        R"([{"op": {"_0": "modulo"}}])",
        R"([{"constant": {"_0": "tau"}}])",
        R"([{"number": {"_0": 5}}])",
        R"([{"number": "5"}])",
        R"(["5"])",
    };
    for (const std::string& expression : bad) {
        SCOPED_TRACE(expression);
        nlohmann::json history = nlohmann::json::array({nlohmann::json::parse(good)});
        nlohmann::json broken = nlohmann::json::parse(good);
        broken["expression"] = nlohmann::json::parse(expression);
        history.push_back(broken);
        EXPECT_FALSE(calculatorRecordsFromJson(history));
    }
    nlohmann::json twoKeys = nlohmann::json::parse(good);
    twoKeys["expression"] = nlohmann::json::parse(R"([{"open": {}, "close": {}}])");
    const auto refused = calculatorRecordsFromJson(nlohmann::json::array({twoKeys}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "Invalid number of keys found, expected one.");
    // Keys that are no case name are not counted.
    nlohmann::json extra = nlohmann::json::parse(good);
    extra["expression"] = nlohmann::json::parse(R"([{"close": {}, "note": 1}])");
    EXPECT_TRUE(calculatorRecordsFromJson(nlohmann::json::array({extra})));
    EXPECT_FALSE(calculatorRecordsFromJson(nlohmann::json::object()));
}

}  // namespace
}  // namespace korvane
