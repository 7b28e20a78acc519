#pragma once

// Calculator lines and key sequences written as words, for tests: "2 + ~ 3" is the tokens 2, plus,
// a sign, 3; "8 root 3 =" the keys 8, root, 3, equals. Words are split at spaces. Test code only.

#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/calculator/calculator_key.h"
#include "tools/calculator/calculator_tokens.h"

namespace korvane::testing {

// Tokens: numbers as written; + - * / ^; "~" a sign; "(" and ")"; a function name followed by "("
// ("sin(", "sqrt("); "pi", "e"; postfixes "%", "!", "sq", "cube", "inv".
inline CalculatorTokens calculatorLine(const std::string& words) {
    CalculatorTokens tokens;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        if (word == "+")
            tokens.emplace_back(CalculatorOperator::add);
        else if (word == "-")
            tokens.emplace_back(CalculatorOperator::subtract);
        else if (word == "*")
            tokens.emplace_back(CalculatorOperator::multiply);
        else if (word == "/")
            tokens.emplace_back(CalculatorOperator::divide);
        else if (word == "^")
            tokens.emplace_back(CalculatorOperator::power);
        else if (word == "~")
            tokens.emplace_back(CalculatorSign{});
        else if (word == "(")
            tokens.emplace_back(CalculatorOpen{});
        else if (word == ")")
            tokens.emplace_back(CalculatorClose{});
        else if (word == "pi")
            tokens.emplace_back(CalculatorConstant::pi);
        else if (word == "e")
            tokens.emplace_back(CalculatorConstant::e);
        else if (word == "%")
            tokens.emplace_back(CalculatorPostfix::percent);
        else if (word == "!")
            tokens.emplace_back(CalculatorPostfix::factorial);
        else if (word == "sq")
            tokens.emplace_back(CalculatorPostfix::square);
        else if (word == "cube")
            tokens.emplace_back(CalculatorPostfix::cube);
        else if (word == "inv")
            tokens.emplace_back(CalculatorPostfix::reciprocal);
        else if (word.back() == '(') {
            auto function =
                calculatorCaseNamed<CalculatorFunction>(word.substr(0, word.size() - 1));
            if (!function)
                throw std::invalid_argument("no function " + word);
            tokens.emplace_back(*function);
        } else
            tokens.emplace_back(CalculatorNumber{word});
    }
    return tokens;
}

// Keys: each character of a word of digits or symbols is a key as typed ("12.5", "+", "(");
// named keys: "root", "neg" (change sign), "del", "clear", "e^", "10^", "pi", "sq", "inv" and
// function names ("sin", "sqrt").
inline std::vector<CalculatorKey> calculatorKeys(const std::string& words) {
    std::vector<CalculatorKey> keys;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        if (word == "root")
            keys.emplace_back(CalculatorCommandKey::root);
        else if (word == "neg")
            keys.emplace_back(CalculatorCommandKey::changeSign);
        else if (word == "del")
            keys.emplace_back(CalculatorCommandKey::backspace);
        else if (word == "clear")
            keys.emplace_back(CalculatorCommandKey::clear);
        else if (word == "e^")
            keys.emplace_back(CalculatorCommandKey::exponential);
        else if (word == "10^")
            keys.emplace_back(CalculatorCommandKey::powerOfTen);
        else if (word == "pi")
            keys.emplace_back(CalculatorConstant::pi);
        else if (word == "sq")
            keys.emplace_back(CalculatorPostfix::square);
        else if (word == "inv")
            keys.emplace_back(CalculatorPostfix::reciprocal);
        else if (auto function = calculatorCaseNamed<CalculatorFunction>(word))
            keys.emplace_back(*function);
        else
            for (const char c : word) {
                auto key = calculatorKeyForCharacter(std::string(1, c));
                if (!key)
                    throw std::invalid_argument(std::string("no key ") + c);
                keys.push_back(*key);
            }
    }
    return keys;
}

}  // namespace korvane::testing
