#include "tools/calculator/calculator_evaluator.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "tools/calculator/calculator_trigonometry.h"

namespace korvane::CalculatorEvaluator {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// One node of the parsed line; each owns its children.
struct Node {
    enum class Kind { number, group, negate, binary, postfix, function };
    Kind kind = Kind::number;
    double number = 0;
    CalculatorOperator op = CalculatorOperator::add;
    CalculatorPostfix postfix = CalculatorPostfix::percent;
    CalculatorFunction function = CalculatorFunction::sin;
    std::size_t at = 0;                 // a binary node's operator position in the line
    std::unique_ptr<Node> left, right;  // one child in `left`, or both operands
};
using NodePointer = std::unique_ptr<Node>;

NodePointer makeNode(Node::Kind kind, NodePointer child = nullptr) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->left = std::move(child);
    return node;
}

// Reads a number token's text: decimal, "." as point, an exponent allowed; none when the text is
// not one number or reads as infinite.
std::optional<double> numberOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || std::isinf(value) || std::isnan(value))
        return std::nullopt;
    return value;
}

// Recursive descent over the line, from the loosest binding to the tightest. Any rule that meets
// what it cannot read leaves `failed` set; the caller then reports the line incomplete.
class Parser {
public:
    explicit Parser(const CalculatorTokens& tokens) : tokens_(tokens) {}

    NodePointer parseSum() {
        return parseLeftToRight(&Parser::parseProduct, CalculatorOperator::add,
                                CalculatorOperator::subtract);
    }
    bool atEnd() const { return position_ == tokens_.size(); }
    bool failed() const { return failed_; }

private:
    NodePointer parseLeftToRight(NodePointer (Parser::*operand)(), CalculatorOperator first,
                                 CalculatorOperator second) {
        NodePointer left = (this->*operand)();
        while (!failed_ && !atEnd()) {
            const auto* op = std::get_if<CalculatorOperator>(&tokens_[position_]);
            if (!op || (*op != first && *op != second))
                break;
            auto node = makeNode(Node::Kind::binary, std::move(left));
            node->op = *op;
            node->at = position_++;
            node->right = (this->*operand)();
            left = std::move(node);
        }
        return left;
    }

    NodePointer parseProduct() {
        return parseLeftToRight(&Parser::parseUnary, CalculatorOperator::multiply,
                                CalculatorOperator::divide);
    }

    // A sign binds looser than a power and its postfixes: − 2 ^ 2 is −4.
    NodePointer parseUnary() {
        if (!atEnd() && calculatorIs<CalculatorSign>(tokens_[position_])) {
            ++position_;
            return makeNode(Node::Kind::negate, parseUnary());
        }
        return parsePower();
    }

    // Right-associative, and the exponent may carry signs: 2 ^ − 1 is 0.5.
    NodePointer parsePower() {
        NodePointer base = parsePostfix();
        if (failed_ || atEnd() || tokens_[position_] != CalculatorToken(CalculatorOperator::power))
            return base;
        auto node = makeNode(Node::Kind::binary, std::move(base));
        node->op = CalculatorOperator::power;
        node->at = position_++;
        node->right = parseUnary();
        return node;
    }

    NodePointer parsePostfix() {
        NodePointer term = parsePrimary();
        while (!failed_ && !atEnd()) {
            const auto* postfix = std::get_if<CalculatorPostfix>(&tokens_[position_]);
            if (!postfix)
                break;
            ++position_;
            term = makeNode(Node::Kind::postfix, std::move(term));
            term->postfix = *postfix;
        }
        return term;
    }

    NodePointer parsePrimary() {
        if (atEnd())
            return fail();
        const CalculatorToken& token = tokens_[position_++];
        if (const auto* number = std::get_if<CalculatorNumber>(&token)) {
            const auto value = numberOf(number->text);
            if (!value)
                return fail();
            auto node = makeNode(Node::Kind::number);
            node->number = *value;
            return node;
        }
        if (const auto* constant = std::get_if<CalculatorConstant>(&token)) {
            auto node = makeNode(Node::Kind::number);
            node->number = *constant == CalculatorConstant::pi ? kPi : kE;
            return node;
        }
        if (const auto* function = std::get_if<CalculatorFunction>(&token)) {
            auto node = makeNode(Node::Kind::function, parseSum());
            node->function = *function;
            expectClose();
            return node;
        }
        if (calculatorIs<CalculatorOpen>(token)) {
            auto node = makeNode(Node::Kind::group, parseSum());
            expectClose();
            return node;
        }
        return fail();
    }

    void expectClose() {
        if (failed_)
            return;
        if (atEnd() || !calculatorIs<CalculatorClose>(tokens_[position_])) {
            fail();
            return;
        }
        ++position_;
    }

    NodePointer fail() {
        failed_ = true;
        return makeNode(Node::Kind::number);
    }

    const CalculatorTokens& tokens_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

using Outcome = std::variant<double, CalculatorError>;

Outcome checkedResult(double value) {
    if (std::isnan(value))
        return CalculatorError::undefined;
    if (std::isinf(value))
        return CalculatorError::overflow;
    return value;
}

bool isWhole(double value) {
    return std::isfinite(value) && std::floor(value) == value;
}

Outcome applyOperator(CalculatorOperator op, double a, double b) {
    switch (op) {
        case CalculatorOperator::add:
        case CalculatorOperator::subtract: {
            const double sum = op == CalculatorOperator::add ? a + b : a - b;
            // A sum that cancels within rounding is exactly zero: 0.1 + 0.2 − 0.3 is 0.
            if (std::abs(sum) <= std::max(std::abs(a), std::abs(b)) * 0x1p-50)
                return 0.0;
            return sum;
        }
        case CalculatorOperator::multiply:
            return a * b;
        case CalculatorOperator::divide:
            if (b == 0)
                return CalculatorError::divisionByZero;
            return a / b;
        case CalculatorOperator::power: {
            if (a == 0 && b < 0)
                return CalculatorError::divisionByZero;
            if (!(a < 0) || isWhole(b))
                return std::pow(a, b);
            // An odd root of a negative number: (−8) ^ (1 ÷ 3) is −2.
            const double n = std::round(1 / b);
            if (std::abs(1 / b - n) <= 1e-9 && std::fmod(std::abs(n), 2.0) == 1)
                return -std::pow(-a, b);
            return CalculatorError::undefined;
        }
    }
    return CalculatorError::undefined;
}

Outcome applyPostfix(CalculatorPostfix postfix, double x) {
    switch (postfix) {
        case CalculatorPostfix::percent:
            return x / 100;
        case CalculatorPostfix::factorial: {
            if (!isWhole(x) || x < 0)
                return CalculatorError::undefined;
            if (x > 170)
                return CalculatorError::overflow;
            double product = 1;
            for (int i = 2; i <= static_cast<int>(x); ++i)
                product *= i;
            return product;
        }
        case CalculatorPostfix::square:
            return x * x;
        case CalculatorPostfix::cube:
            return x * (x * x);
        case CalculatorPostfix::reciprocal:
            if (x == 0)
                return CalculatorError::divisionByZero;
            return 1 / x;
    }
    return CalculatorError::undefined;
}

// The angle as a multiple of a quarter turn, in half turns, when it lies within rounding of one.
std::optional<double> snappedHalfTurns(double x, CalculatorAngleUnit unit) {
    const double halfTurns = unit == CalculatorAngleUnit::degrees ? x / 180 : x / kPi;
    const double twice = 2 * halfTurns;
    const double nearest = std::round(twice);
    const double off = std::abs(twice - nearest);
    if ((std::abs(nearest) < 1 && off <= 1e-12) ||
        (std::abs(nearest) >= 1 && off <= std::abs(nearest) * 1e-12))
        return nearest / 2;
    return std::nullopt;
}

Outcome applyFunction(CalculatorFunction function, double x, CalculatorAngleUnit unit) {
    const bool degrees = unit == CalculatorAngleUnit::degrees;
    const double toUnit = degrees ? 180 / kPi : 1;
    switch (function) {
        case CalculatorFunction::sin:
            if (const auto v = snappedHalfTurns(x, unit))
                return sinPi(*v);
            return degrees ? sinPi(x / 180) : std::sin(x);
        case CalculatorFunction::cos:
            if (const auto v = snappedHalfTurns(x, unit))
                return cosPi(*v);
            return degrees ? cosPi(x / 180) : std::cos(x);
        case CalculatorFunction::tan:
            if (const auto v = snappedHalfTurns(x, unit)) {
                if (std::fmod(std::abs(2 * *v), 2.0) == 1)
                    return CalculatorError::undefined;  // 90°, 270°, π/2
                return 0.0;
            }
            return degrees ? tanPi(x / 180) : std::tan(x);
        case CalculatorFunction::asin:
        case CalculatorFunction::acos:
            if (std::isnan(x) || std::abs(x) > 1)
                return CalculatorError::undefined;
            return (function == CalculatorFunction::asin ? std::asin(x) : std::acos(x)) * toUnit;
        case CalculatorFunction::atan:
            return std::atan(x) * toUnit;
        case CalculatorFunction::ln:
        case CalculatorFunction::log:
            if (!(x > 0))
                return CalculatorError::undefined;
            return function == CalculatorFunction::ln ? std::log(x) : std::log10(x);
        case CalculatorFunction::sqrt:
            if (x < 0)
                return CalculatorError::undefined;
            return std::sqrt(x);
        case CalculatorFunction::cbrt:
            return std::cbrt(x);
    }
    return CalculatorError::undefined;
}

// The X of a right operand X % or −(X %): a percentage of the left operand.
const Node* percentOperand(const Node& node, bool& negated) {
    negated = false;
    const Node* at = &node;
    if (at->kind == Node::Kind::negate) {
        negated = true;
        at = at->left.get();
    }
    if (at->kind == Node::Kind::postfix && at->postfix == CalculatorPostfix::percent)
        return at->left.get();
    return nullptr;
}

Outcome valueOf(const Node& node, CalculatorAngleUnit unit) {
    switch (node.kind) {
        case Node::Kind::number:
            return node.number;
        case Node::Kind::group:
            return valueOf(*node.left, unit);
        case Node::Kind::negate: {
            const Outcome child = valueOf(*node.left, unit);
            if (const auto* value = std::get_if<double>(&child))
                return -*value;
            return child;
        }
        case Node::Kind::binary: {
            const Outcome left = valueOf(*node.left, unit);
            if (!std::holds_alternative<double>(left))
                return left;
            const double l = std::get<double>(left);
            bool negated = false;
            const Node* percent =
                node.op == CalculatorOperator::add || node.op == CalculatorOperator::subtract
                    ? percentOperand(*node.right, negated)
                    : nullptr;
            const Outcome right = valueOf(percent ? *percent : *node.right, unit);
            if (!std::holds_alternative<double>(right))
                return right;
            double r = std::get<double>(right);
            if (percent)
                r = l * (negated ? -r : r) / 100;
            const Outcome result = applyOperator(node.op, l, r);
            if (const auto* value = std::get_if<double>(&result))
                return checkedResult(*value);
            return result;
        }
        case Node::Kind::postfix:
        case Node::Kind::function: {
            const Outcome child = valueOf(*node.left, unit);
            if (!std::holds_alternative<double>(child))
                return child;
            const double x = std::get<double>(child);
            const Outcome result = node.kind == Node::Kind::postfix
                                       ? applyPostfix(node.postfix, x)
                                       : applyFunction(node.function, x, unit);
            if (const auto* value = std::get_if<double>(&result))
                return checkedResult(*value);
            return result;
        }
    }
    return CalculatorError::incomplete;
}

}  // namespace

int openBracketCount(const CalculatorTokens& tokens) {
    int open = 0;
    for (const CalculatorToken& token : tokens) {
        if (calculatorIsOpener(token))
            ++open;
        else if (calculatorIs<CalculatorClose>(token) && open > 0)
            --open;
    }
    return open;
}

CalculatorTokens completed(const CalculatorTokens& tokens) {
    CalculatorTokens line = tokens;
    while (!line.empty() &&
           (calculatorIs<CalculatorOperator>(line.back()) ||
            calculatorIs<CalculatorSign>(line.back()) || calculatorIsOpener(line.back())))
        line.pop_back();
    for (int open = openBracketCount(line); open > 0; --open)
        line.emplace_back(CalculatorClose{});
    return line;
}

RunResult run(const CalculatorTokens& tokens, CalculatorAngleUnit angleUnit) {
    Parser parser(tokens);
    const NodePointer root = parser.parseSum();
    if (parser.failed() || !parser.atEnd())
        return CalculatorError::incomplete;
    const Outcome outcome = valueOf(*root, angleUnit);
    if (const auto* error = std::get_if<CalculatorError>(&outcome))
        return *error;
    Run result;
    result.value = std::get<double>(outcome) == 0 ? 0.0 : std::get<double>(outcome);
    if (root->kind == Node::Kind::binary)
        result.rootOperator = root->at;
    return result;
}

std::optional<double> evaluate(const CalculatorTokens& tokens, CalculatorAngleUnit angleUnit) {
    const CalculatorTokens line = completed(tokens);
    if (line.empty())
        return std::nullopt;
    const RunResult result = run(line, angleUnit);
    if (const auto* done = std::get_if<Run>(&result))
        return done->value;
    return std::nullopt;
}

bool isExpression(const CalculatorTokens& tokens) {
    std::size_t first = 0;
    if (!tokens.empty() && calculatorIs<CalculatorSign>(tokens.front()))
        first = 1;
    const std::size_t left = tokens.size() - std::min(first, tokens.size());
    if (left > 1)
        return true;
    return left == 1 && !calculatorIs<CalculatorNumber>(tokens[first]);
}

}  // namespace korvane::CalculatorEvaluator
