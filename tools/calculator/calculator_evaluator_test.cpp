// The evaluator over lines written as words: completion, precedence, the percentage rule,
// cancellation, roots of negative numbers, exact trigonometry and every error with its cause.

#include "tools/calculator/calculator_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/calculator/testing/calculator_lines.h"

namespace korvane {
namespace {

using korvane::testing::calculatorLine;
using EvaluatorRun = CalculatorEvaluator::Run;
using Unit = CalculatorAngleUnit;

struct Case {
    const char* line;
    Unit unit;
    double value;  // when no error
    std::optional<CalculatorError> error;
};

TEST(CalculatorEvaluatorTest, EvaluatesEachLineToItsValueOrItsError) {
    const double nan = std::nan("");
    const auto undefined = CalculatorError::undefined;
    const auto overflow = CalculatorError::overflow;
    const auto byZero = CalculatorError::divisionByZero;
    const auto incomplete = CalculatorError::incomplete;
    const Case cases[] = {
        {"2 * ( 3 + 4 )", Unit::degrees, 14, {}},
        {"~ 2 ^ 2", Unit::degrees, -4, {}},
        {"( ~ 2 ) ^ 2", Unit::degrees, 4, {}},
        {"2 ^ ~ 2", Unit::degrees, 0.25, {}},
        {"2 ^ 3 ^ 2", Unit::degrees, 512, {}},
        {"2 ^ 3 !", Unit::degrees, 64, {}},
        {"~ 3 sq", Unit::degrees, -9, {}},
        {"~ 3 !", Unit::degrees, -6, {}},
        {"3 ! !", Unit::degrees, 720, {}},
        {"0.1 + 0.2 - 0.3", Unit::degrees, 0, {}},
        {"1e15 + 1 - 1e15", Unit::degrees, 1, {}},
        {"50 + 10 %", Unit::degrees, 55, {}},
        {"80 - 25 %", Unit::degrees, 60, {}},
        {"50 - ~ 10 %", Unit::degrees, 55, {}},
        {"50 * 10 %", Unit::degrees, 5, {}},
        {"50 + ( 10 % )", Unit::degrees, 50.1, {}},
        {"10 %", Unit::degrees, 0.1, {}},
        {"170 !", Unit::degrees, 7.257415615307994e306, {}},
        {"171 !", Unit::degrees, nan, overflow},
        {"2.5 !", Unit::degrees, nan, undefined},
        {"( ~ 1 ) !", Unit::degrees, nan, undefined},
        {"0 !", Unit::degrees, 1, {}},
        {"1 / 0", Unit::degrees, nan, byZero},
        {"0 inv", Unit::degrees, nan, byZero},
        {"0 ^ ~ 1", Unit::degrees, nan, byZero},
        {"0 ^ 0", Unit::degrees, 1, {}},
        {"( ~ 8 ) ^ ( 1 / 3 )", Unit::degrees, -2, {}},
        {"( ~ 8 ) ^ 0.5", Unit::degrees, nan, undefined},
        {"( ~ 2 ) ^ 3", Unit::degrees, -8, {}},
        {"sin( 180 )", Unit::degrees, 0, {}},
        {"sin( 30 )", Unit::degrees, 0.5, {}},
        {"cos( 90 )", Unit::degrees, 0, {}},
        {"cos( 180 )", Unit::degrees, -1, {}},
        {"tan( 45 )", Unit::degrees, 1, {}},
        {"tan( 135 )", Unit::degrees, -1, {}},
        {"sin( 390 )", Unit::degrees, 0.5, {}},
        {"cos( ~ 720 )", Unit::degrees, 1, {}},
        {"tan( 90 )", Unit::degrees, nan, undefined},
        {"tan( 270 )", Unit::degrees, nan, undefined},
        {"tan( 180 )", Unit::degrees, 0, {}},
        {"asin( 2 )", Unit::degrees, nan, undefined},
        {"acos( ~ 1 )", Unit::degrees, 180, {}},
        {"sin( pi )", Unit::radians, 0, {}},
        {"tan( pi / 2 )", Unit::radians, nan, undefined},
        {"ln( 0 )", Unit::degrees, nan, undefined},
        {"log( ~ 1 )", Unit::degrees, nan, undefined},
        {"log( 1000 )", Unit::degrees, 3, {}},
        {"sqrt( ~ 4 )", Unit::degrees, nan, undefined},
        {"cbrt( ~ 27 )", Unit::degrees, -3, {}},
        {"10 ^ 400", Unit::degrees, nan, overflow},
        {"~ 0", Unit::degrees, 0, {}},
        {"2 )", Unit::degrees, nan, incomplete},
        {"2 +", Unit::degrees, nan, incomplete},
        {"( 2", Unit::degrees, nan, incomplete},
        {"1.2.3", Unit::degrees, nan, incomplete},
        {"1e999", Unit::degrees, nan, incomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = CalculatorEvaluator::run(calculatorLine(c.line), c.unit);
        if (c.error) {
            ASSERT_TRUE(std::holds_alternative<CalculatorError>(result));
            EXPECT_EQ(std::get<CalculatorError>(result), *c.error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<EvaluatorRun>(result));
        const double value = std::get<EvaluatorRun>(result).value;
        if (c.value == 0 || c.value == 1 || c.value == -1 || std::abs(c.value) > 1e300)
            EXPECT_EQ(value, c.value);  // exact where the rules make it so
        else
            EXPECT_NEAR(value, c.value, std::abs(c.value) * 1e-12);
        EXPECT_FALSE(std::signbit(value) && value == 0) << "−0 comes back as 0";
    }
}

TEST(CalculatorEvaluatorTest, ANegativeAngleInDegreesHasTheNegatedSineAndTangentOfItsSize) {
    const auto value = [](const std::string& line) {
        return std::get<EvaluatorRun>(CalculatorEvaluator::run(calculatorLine(line), Unit::degrees))
            .value;
    };
    for (const char* angle : {"0.0000001", "0.001", "1.5", "30.000001", "179.99", "400.25"}) {
        SCOPED_TRACE(angle);
        for (const char* function : {"sin", "tan"}) {
            const std::string positive = std::string(function) + "( " + angle + " )";
            const std::string negative = std::string(function) + "( ~ " + angle + " )";
            EXPECT_EQ(value(negative), -value(positive)) << function;
        }
    }
    // sin(x) = x for so small an angle in radians, to the last bit.
    EXPECT_DOUBLE_EQ(value("sin( ~ 0.0000001 )"), -0.0000001 * std::numbers::pi / 180);
}

TEST(CalculatorEvaluatorTest, TheRootOperatorIsWhereARepeatedEqualsStarts) {
    const auto root = [](const char* line) {
        return std::get<EvaluatorRun>(CalculatorEvaluator::run(calculatorLine(line), Unit::degrees))
            .rootOperator;
    };
    EXPECT_EQ(root("2 + 3"), 1u);
    EXPECT_EQ(root("2 * 3 + 4"), 3u);
    EXPECT_EQ(root("( 2 + 3 )"), std::nullopt);
    EXPECT_EQ(root("~ 5"), std::nullopt);
    EXPECT_EQ(root("sqrt( 4 )"), std::nullopt);
}

TEST(CalculatorEvaluatorTest, CompletesAnUnfinishedLineAndCountsItsBrackets) {
    EXPECT_EQ(CalculatorEvaluator::completed(calculatorLine("2 * ( 3 + 4")),
              calculatorLine("2 * ( 3 + 4 )"));
    EXPECT_EQ(CalculatorEvaluator::completed(calculatorLine("5 + ( ~")), calculatorLine("5"));
    EXPECT_TRUE(CalculatorEvaluator::completed(calculatorLine("sin(")).empty());
    EXPECT_TRUE(CalculatorEvaluator::completed(calculatorLine("~")).empty());
    EXPECT_EQ(CalculatorEvaluator::openBracketCount(calculatorLine("2 )")), 0);
    EXPECT_EQ(CalculatorEvaluator::openBracketCount(calculatorLine("sin( ( 2 ) + (")), 2);

    EXPECT_EQ(CalculatorEvaluator::evaluate(calculatorLine("2 * ( 3 + 4"), Unit::degrees), 14);
    EXPECT_EQ(CalculatorEvaluator::evaluate(calculatorLine("~"), Unit::degrees), std::nullopt);
    EXPECT_EQ(CalculatorEvaluator::evaluate(calculatorLine("1 / 0"), Unit::degrees), std::nullopt);
}

TEST(CalculatorEvaluatorTest, AnExpressionIsMoreThanALoneNumber) {
    EXPECT_FALSE(CalculatorEvaluator::isExpression({}));
    EXPECT_FALSE(CalculatorEvaluator::isExpression(calculatorLine("5")));
    EXPECT_FALSE(CalculatorEvaluator::isExpression(calculatorLine("~ 5")));
    EXPECT_FALSE(CalculatorEvaluator::isExpression(calculatorLine("~")));
    EXPECT_TRUE(CalculatorEvaluator::isExpression(calculatorLine("pi")));
    EXPECT_TRUE(CalculatorEvaluator::isExpression(calculatorLine("2 +")));
}

}  // namespace
}  // namespace korvane
