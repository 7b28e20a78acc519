#include "tools/calculator/calculator_tokens.h"

#include <array>

namespace korvane {

namespace {

constexpr std::array<std::string_view, 5> kOperatorNames{"add", "subtract", "multiply", "divide",
                                                         "power"};
constexpr std::array<std::string_view, 10> kFunctionNames{"sin",  "cos", "tan", "asin", "acos",
                                                          "atan", "ln",  "log", "sqrt", "cbrt"};
constexpr std::array<std::string_view, 5> kPostfixNames{"percent", "factorial", "square", "cube",
                                                        "reciprocal"};
constexpr std::array<std::string_view, 2> kConstantNames{"pi", "e"};
constexpr std::array<std::string_view, 2> kAngleUnitNames{"degrees", "radians"};

template <typename Case, std::size_t N>
std::optional<Case> caseNamed(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Case>(i);
    return std::nullopt;
}

}  // namespace

std::string_view calculatorName(CalculatorOperator value) {
    return kOperatorNames[static_cast<std::size_t>(value)];
}
std::string_view calculatorName(CalculatorFunction value) {
    return kFunctionNames[static_cast<std::size_t>(value)];
}
std::string_view calculatorName(CalculatorPostfix value) {
    return kPostfixNames[static_cast<std::size_t>(value)];
}
std::string_view calculatorName(CalculatorConstant value) {
    return kConstantNames[static_cast<std::size_t>(value)];
}
std::string_view calculatorName(CalculatorAngleUnit value) {
    return kAngleUnitNames[static_cast<std::size_t>(value)];
}

template <>
std::optional<CalculatorOperator> calculatorCaseNamed(std::string_view name) {
    return caseNamed<CalculatorOperator>(kOperatorNames, name);
}
template <>
std::optional<CalculatorFunction> calculatorCaseNamed(std::string_view name) {
    return caseNamed<CalculatorFunction>(kFunctionNames, name);
}
template <>
std::optional<CalculatorPostfix> calculatorCaseNamed(std::string_view name) {
    return caseNamed<CalculatorPostfix>(kPostfixNames, name);
}
template <>
std::optional<CalculatorConstant> calculatorCaseNamed(std::string_view name) {
    return caseNamed<CalculatorConstant>(kConstantNames, name);
}
template <>
std::optional<CalculatorAngleUnit> calculatorCaseNamed(std::string_view name) {
    return caseNamed<CalculatorAngleUnit>(kAngleUnitNames, name);
}

bool calculatorIsValue(const CalculatorToken& token) {
    return calculatorIs<CalculatorNumber>(token) || calculatorIs<CalculatorConstant>(token) ||
           calculatorIs<CalculatorPostfix>(token) || calculatorIs<CalculatorClose>(token);
}

bool calculatorIsOpener(const CalculatorToken& token) {
    return calculatorIs<CalculatorOpen>(token) || calculatorIs<CalculatorFunction>(token);
}

bool calculatorEndsInValue(const CalculatorTokens& tokens) {
    return !tokens.empty() && calculatorIsValue(tokens.back());
}

}  // namespace korvane
