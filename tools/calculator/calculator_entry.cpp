#include "tools/calculator/calculator_entry.h"

#include <algorithm>

#include "tools/calculator/calculator_evaluator.h"
#include "tools/calculator/calculator_number_text.h"

namespace korvane {

namespace {

constexpr std::size_t kMostDigits = 15;

CalculatorNumber* lastEditableNumber(CalculatorTokens& tokens) {
    if (tokens.empty())
        return nullptr;
    auto* number = std::get_if<CalculatorNumber>(&tokens.back());
    return number && !number->hasExponent() ? number : nullptr;
}

void append(CalculatorTokens& tokens, const CalculatorTokens& more) {
    tokens.insert(tokens.end(), more.begin(), more.end());
}

}  // namespace

std::string calculatorAppendingDigit(int digit, const std::string& text) {
    const char typed = static_cast<char>('0' + digit);
    if (text == "0")
        return std::string(1, typed);
    std::size_t digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (text.rfind("0.", 0) == 0)
        --digits;
    if (digits >= kMostDigits)
        return text;
    return text + typed;
}

std::size_t calculatorOperandStart(const CalculatorTokens& tokens) {
    if (tokens.empty())
        return 0;
    std::size_t i = tokens.size() - 1;
    while (i > 0 && calculatorIs<CalculatorPostfix>(tokens[i]))
        --i;
    if (!calculatorIs<CalculatorClose>(tokens[i]))
        return i;
    int depth = 0;
    for (std::size_t at = i + 1; at-- > 0;) {
        if (calculatorIs<CalculatorClose>(tokens[at])) {
            ++depth;
        } else if (calculatorIsOpener(tokens[at])) {
            if (depth == 1)
                return at;
            --depth;
        }
    }
    return 0;
}

void CalculatorEntry::insertImplicitMultiply() {
    if (calculatorEndsInValue(tokens))
        tokens.emplace_back(CalculatorOperator::multiply);
}

void CalculatorEntry::apply(const CalculatorKey& key) {
    if (const auto* digit = std::get_if<CalculatorDigit>(&key)) {
        if (digit->value < 0 || digit->value > 9)
            return;
        if (CalculatorNumber* number = lastEditableNumber(tokens)) {
            number->text = calculatorAppendingDigit(digit->value, number->text);
            return;
        }
        insertImplicitMultiply();
        tokens.emplace_back(
            CalculatorNumber{std::string(1, static_cast<char>('0' + digit->value))});
    } else if (const auto* op = std::get_if<CalculatorOperator>(&key)) {
        applyOperator(*op);
    } else if (const auto* function = std::get_if<CalculatorFunction>(&key)) {
        insertImplicitMultiply();
        tokens.emplace_back(*function);
    } else if (const auto* postfix = std::get_if<CalculatorPostfix>(&key)) {
        if (calculatorEndsInValue(tokens))
            tokens.emplace_back(*postfix);
    } else if (const auto* constant = std::get_if<CalculatorConstant>(&key)) {
        insertImplicitMultiply();
        tokens.emplace_back(*constant);
    } else {
        switch (std::get<CalculatorCommandKey>(key)) {
            case CalculatorCommandKey::point:
                if (CalculatorNumber* number = lastEditableNumber(tokens)) {
                    if (number->text.find('.') == std::string::npos)
                        number->text += '.';
                    return;
                }
                insertImplicitMultiply();
                tokens.emplace_back(CalculatorNumber{"0."});
                break;
            case CalculatorCommandKey::open:
                insertImplicitMultiply();
                tokens.emplace_back(CalculatorOpen{});
                break;
            case CalculatorCommandKey::close:
                if (CalculatorEvaluator::openBracketCount(tokens) >= 1 &&
                    calculatorEndsInValue(tokens))
                    tokens.emplace_back(CalculatorClose{});
                break;
            case CalculatorCommandKey::exponential:
                insertImplicitMultiply();
                append(tokens,
                       {CalculatorConstant::e, CalculatorOperator::power, CalculatorOpen{}});
                break;
            case CalculatorCommandKey::powerOfTen:
                insertImplicitMultiply();
                append(tokens,
                       {CalculatorNumber{"10"}, CalculatorOperator::power, CalculatorOpen{}});
                break;
            case CalculatorCommandKey::root:
                // Typing n and equals then takes the value to the power 1 ÷ n: its n-th root.
                if (calculatorEndsInValue(tokens))
                    append(tokens, {CalculatorOperator::power, CalculatorOpen{},
                                    CalculatorNumber{"1"}, CalculatorOperator::divide});
                break;
            case CalculatorCommandKey::changeSign:
                changeSign();
                break;
            case CalculatorCommandKey::backspace:
                deleteBackward();
                break;
            case CalculatorCommandKey::clear:
            case CalculatorCommandKey::equals:
                break;
        }
    }
}

void CalculatorEntry::apply(const CalculatorKey& key, double shown) {
    const auto startOver = [this] {
        tokens.clear();
        answer.reset();
        repeated.reset();
    };
    const auto continueFromAnswer = [&] {
        tokens = calculatorTokens(shown);
        answer.reset();
        repeated.reset();
    };
    if (std::holds_alternative<CalculatorDigit>(key) ||
        std::holds_alternative<CalculatorConstant>(key)) {
        startOver();
        apply(key);
    } else if (std::holds_alternative<CalculatorOperator>(key) ||
               std::holds_alternative<CalculatorPostfix>(key)) {
        continueFromAnswer();
        apply(key);
    } else if (const auto* function = std::get_if<CalculatorFunction>(&key)) {
        tokens = {*function};
        append(tokens, calculatorTokens(shown));
        tokens.emplace_back(CalculatorClose{});
        answer.reset();
        repeated.reset();
    } else {
        switch (std::get<CalculatorCommandKey>(key)) {
            case CalculatorCommandKey::point:
            case CalculatorCommandKey::open:
            case CalculatorCommandKey::exponential:
            case CalculatorCommandKey::powerOfTen:
                startOver();
                apply(key);
                break;
            case CalculatorCommandKey::root:
            case CalculatorCommandKey::changeSign:
                continueFromAnswer();
                apply(key);
                break;
            case CalculatorCommandKey::backspace:
                startOver();
                break;
            case CalculatorCommandKey::close:
            case CalculatorCommandKey::clear:
            case CalculatorCommandKey::equals:
                break;
        }
    }
}

void CalculatorEntry::applyOperator(CalculatorOperator op) {
    const bool minus = op == CalculatorOperator::subtract;
    if (tokens.empty()) {
        if (minus)
            tokens.emplace_back(CalculatorSign{});
        else
            tokens = {CalculatorNumber{"0"}, op};
        return;
    }
    CalculatorToken& last = tokens.back();
    if (auto* previous = std::get_if<CalculatorOperator>(&last)) {
        // 5 × − 3 multiplies by −3; otherwise the last operator typed wins.
        if (minus &&
            (*previous == CalculatorOperator::multiply || *previous == CalculatorOperator::divide ||
             *previous == CalculatorOperator::power))
            tokens.emplace_back(CalculatorSign{});
        else
            *previous = op;
    } else if (calculatorIsOpener(last)) {
        if (minus)
            tokens.emplace_back(CalculatorSign{});
    } else if (calculatorIs<CalculatorSign>(last)) {
        if (minus)
            return;  // no double sign
        tokens.pop_back();
        if (!tokens.empty())
            applyOperator(op);
    } else {
        tokens.emplace_back(op);
    }
}

void CalculatorEntry::changeSign() {
    if (tokens.empty()) {
        tokens.emplace_back(CalculatorSign{});
    } else if (calculatorIs<CalculatorSign>(tokens.back())) {
        tokens.pop_back();
    } else if (!calculatorEndsInValue(tokens)) {
        tokens.emplace_back(CalculatorSign{});
    } else {
        const std::size_t start = calculatorOperandStart(tokens);
        if (start > 0 && calculatorIs<CalculatorSign>(tokens[start - 1]))
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(start - 1));
        else
            tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(start), CalculatorSign{});
    }
}

void CalculatorEntry::deleteBackward() {
    if (tokens.empty())
        return;
    if (CalculatorNumber* number = lastEditableNumber(tokens); number && number->text.size() >= 2) {
        number->text.pop_back();
        return;
    }
    tokens.pop_back();
}

std::optional<CalculatorRecord> CalculatorEntry::equals(CalculatorAngleUnit angleUnit,
                                                        WallTime date) {
    CalculatorTokens line;
    if (!answer) {
        line = CalculatorEvaluator::completed(tokens);
    } else {
        if (!repeated)
            return std::nullopt;
        line = calculatorTokens(*answer);
        append(line, *repeated);
    }
    if (line.empty())
        return std::nullopt;
    const CalculatorEvaluator::RunResult result = CalculatorEvaluator::run(line, angleUnit);
    if (const auto* failed = std::get_if<CalculatorError>(&result)) {
        error = *failed;
        return std::nullopt;
    }
    const auto& run = std::get<CalculatorEvaluator::Run>(result);
    tokens = line;
    answer = calculatorRounded(run.value);
    error.reset();
    if (run.rootOperator)
        repeated = CalculatorTokens(line.begin() + static_cast<std::ptrdiff_t>(*run.rootOperator),
                                    line.end());
    else
        repeated.reset();
    if (!CalculatorEvaluator::isExpression(line))
        return std::nullopt;
    return CalculatorRecord{Uuid::random(), line, *answer, date};
}

void CalculatorEntry::insert(double value) {
    error.reset();
    if (answer) {
        tokens.clear();
        answer.reset();
        repeated.reset();
    }
    if (!tokens.empty() && calculatorIs<CalculatorSign>(tokens.back()) && value < 0) {
        tokens.pop_back();
        append(tokens, calculatorTokens(-value));
        return;
    }
    if (!tokens.empty() && calculatorIs<CalculatorNumber>(tokens.back())) {
        tokens.pop_back();
        if (!tokens.empty() && calculatorIs<CalculatorSign>(tokens.back()))
            tokens.pop_back();
    }
    insertImplicitMultiply();
    append(tokens, calculatorTokens(value));
}

}  // namespace korvane
