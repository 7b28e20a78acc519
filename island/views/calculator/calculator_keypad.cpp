#include "island/views/calculator/calculator_keypad.h"

#include "core/localized.h"

namespace korvane {

namespace {

constexpr double kScientificFace = 14;
constexpr double kDigitFace = 18;
constexpr double kClearFace = 16;

// One scientific key as the table reads: face, name, help (none: the name), what it sends.
struct ScientificFace {
    const char* id;
    const char* face;
    const char* name;
    const char* help;
    CalculatorKey sends;
};

// A key of rows 2 to 4 with its secondary function.
struct ScientificPair {
    ScientificFace first;
    ScientificFace second;
};

const ScientificPair kSecondaryRows[3][3] = {
    {
        {{"square", "x²", localizable("IslandCalculatorKeypad", "X Squared"), nullptr,
          CalculatorPostfix::square},
         {"cube", "x³", localizable("IslandCalculatorKeypad", "X Cubed"), nullptr,
          CalculatorPostfix::cube}},
        {{"power", "xʸ", localizable("IslandCalculatorKeypad", "X to the Y"),
          localizable("IslandCalculatorKeypad",
                      "Calculate a first value to the power of a second value (or press ^)"),
          CalculatorOperator::power},
         {"root", "ʸ√x", localizable("IslandCalculatorKeypad", "Y root of X"), nullptr,
          CalculatorCommandKey::root}},
        {{"sqrt", "√x", localizable("IslandCalculatorKeypad", "Square Root"),
          localizable("IslandCalculatorKeypad",
                      "Calculate the square root of a value (or press Alt-V)"),
          CalculatorFunction::sqrt},
         {"cbrt", "∛x", localizable("IslandCalculatorKeypad", "Cube Root"), nullptr,
          CalculatorFunction::cbrt}},
    },
    {
        {{"sin", "sin", localizable("IslandCalculatorKeypad", "Sine"), nullptr,
          CalculatorFunction::sin},
         {"asin", "sin⁻¹", localizable("IslandCalculatorKeypad", "Inverse Sine"), nullptr,
          CalculatorFunction::asin}},
        {{"cos", "cos", localizable("IslandCalculatorKeypad", "Cosine"), nullptr,
          CalculatorFunction::cos},
         {"acos", "cos⁻¹", localizable("IslandCalculatorKeypad", "Inverse Cosine"), nullptr,
          CalculatorFunction::acos}},
        {{"tan", "tan", localizable("IslandCalculatorKeypad", "Tangent"), nullptr,
          CalculatorFunction::tan},
         {"atan", "tan⁻¹", localizable("IslandCalculatorKeypad", "Inverse Tangent"), nullptr,
          CalculatorFunction::atan}},
    },
    {
        {{"ln", "ln", localizable("IslandCalculatorKeypad", "Natural Log"), nullptr,
          CalculatorFunction::ln},
         {"exp", "eˣ", localizable("IslandCalculatorKeypad", "e to the X"), nullptr,
          CalculatorCommandKey::exponential}},
        {{"log", "log", localizable("IslandCalculatorKeypad", "Log Base 10"), nullptr,
          CalculatorFunction::log},
         {"tenPower", "10ˣ", localizable("IslandCalculatorKeypad", "10 to the X"), nullptr,
          CalculatorCommandKey::powerOfTen}},
        {{"reciprocal", "1/x", localizable("IslandCalculatorKeypad", "Reciprocal"), nullptr,
          CalculatorPostfix::reciprocal},
         {"factorial", "x!", localizable("IslandCalculatorKeypad", "X Factorial"),
          localizable("IslandCalculatorKeypad", "Calculate the factorial of a value (or press !)"),
          CalculatorPostfix::factorial}},
    },
};

CalculatorKeypadKey scientificKey(const ScientificFace& face) {
    const std::string name = localized("IslandCalculatorKeypad", face.name);
    return {
        .id = face.id,
        .face = CalculatorKeyFace::text,
        .faceText = face.face,
        .faceSize = kScientificFace,
        .style = CalculatorKeyStyle::scientific,
        .width = kCalculatorScientificKeyWidth,
        .name = name,
        .tooltip = face.help ? localized("IslandCalculatorKeypad", face.help) : name,
        .role = CalculatorKeyRole::press,
        .sends = face.sends,
    };
}

CalculatorKeypadKey symbolKey(const char* id, const char* symbol, const char* name,
                              const char* help, CalculatorKeyStyle style, CalculatorKey sends) {
    return {
        .id = id,
        .face = CalculatorKeyFace::symbol,
        .faceText = symbol,
        .style = style,
        .width = kCalculatorBasicKeyWidth,
        .name = localized("IslandCalculatorKeypad", name),
        .tooltip = localized("IslandCalculatorKeypad", help),
        .role = CalculatorKeyRole::press,
        .sends = sends,
    };
}

CalculatorKeypadKey textKey(std::string id, std::string face, std::string name, CalculatorKey sends,
                            double width) {
    std::string tooltip = name;
    return {
        .id = std::move(id),
        .face = CalculatorKeyFace::text,
        .faceText = std::move(face),
        .faceSize = kDigitFace,
        .style = CalculatorKeyStyle::digit,
        .width = width,
        .name = std::move(name),
        .tooltip = std::move(tooltip),
        .role = CalculatorKeyRole::press,
        .sends = sends,
    };
}

CalculatorKeypadKey digitKey(int digit) {
    // ASCII digits whatever the locale's numbering system.
    const std::string face(1, static_cast<char>('0' + digit));
    return textKey("digit" + face, face, face, CalculatorDigit{digit},
                   digit == 0 ? kCalculatorZeroKeyWidth : kCalculatorBasicKeyWidth);
}

CalculatorKeypadKey deleteKey(bool showsClear) {
    CalculatorKeypadKey key{
        .id = "delete",
        .style = CalculatorKeyStyle::function,
        .width = kCalculatorBasicKeyWidth,
        .role = CalculatorKeyRole::deleteKey,
    };
    if (showsClear) {
        key.faceText = "AC";
        key.faceSize = kClearFace;
        key.name = localized("IslandCalculatorKeypad", "All Clear");
        key.tooltip = localized("IslandCalculatorKeypad", "Clear all (or press Esc)");
        key.sends = CalculatorCommandKey::clear;
    } else {
        key.face = CalculatorKeyFace::symbol;
        key.faceText = "delete.left";
        key.name = localized("IslandCalculatorKeypad", "Delete");
        key.tooltip = localized("IslandCalculatorKeypad",
                                "Delete the last digit or operation entered (long press to delete "
                                "all)");
        key.sends = CalculatorCommandKey::backspace;
    }
    return key;
}

}  // namespace

CalculatorKeypadRows calculatorScientificRows(bool secondFunctions, CalculatorAngleUnit unit) {
    CalculatorKeypadRows rows(5);
    const std::string secondName = localized("IslandCalculatorKeypad", "Secondary Functions");
    rows[0].push_back({
        .id = "second",
        .faceText = "2ⁿᵈ",
        .faceSize = kScientificFace,
        .style = secondFunctions ? CalculatorKeyStyle::toggleOn : CalculatorKeyStyle::toggleOff,
        .width = kCalculatorScientificKeyWidth,
        .name = secondName,
        .tooltip = localized("IslandCalculatorKeypad", "Show alternate functions for some buttons"),
        .role = CalculatorKeyRole::secondFunctions,
    });
    rows[0].push_back(
        scientificKey({"open", "(", localizable("IslandCalculatorKeypad", "Open Parenthesis"),
                       nullptr, CalculatorCommandKey::open}));
    rows[0].push_back(
        scientificKey({"close", ")", localizable("IslandCalculatorKeypad", "Close Parenthesis"),
                       nullptr, CalculatorCommandKey::close}));
    for (int row = 0; row < 3; ++row)
        for (const ScientificPair& pair : kSecondaryRows[row])
            rows[row + 1].push_back(scientificKey(secondFunctions ? pair.second : pair.first));
    rows[4].push_back(
        scientificKey({"pi", "π", localizable("IslandCalculatorKeypad", "Pi"),
                       localizable("IslandCalculatorKeypad", "Enter pi (3.14159…) (or press p)"),
                       CalculatorConstant::pi}));
    rows[4].push_back(
        scientificKey({"e", "e", localizable("IslandCalculatorKeypad", "Enter 𝑒 (2.71828…)"),
                       nullptr, CalculatorConstant::e}));
    const bool degrees = unit == CalculatorAngleUnit::degrees;
    rows[4].push_back({
        .id = "units",
        .face = CalculatorKeyFace::units,
        .style = CalculatorKeyStyle::scientific,
        .width = kCalculatorScientificKeyWidth,
        .name = degrees ? localized("IslandCalculatorKeypad", "Degrees")
                        : localized("IslandCalculatorKeypad", "Radians"),
        .tooltip = degrees ? localized("IslandCalculatorKeypad", "Change angular units to radians")
                           : localized("IslandCalculatorKeypad", "Change angular units to degrees"),
        .role = CalculatorKeyRole::units,
    });
    return rows;
}

CalculatorKeypadRows calculatorBasicRows(bool showsClear, const std::string& decimalSeparator) {
    using S = CalculatorKeyStyle;
    CalculatorKeypadRows rows(5);
    rows[0] = {
        deleteKey(showsClear),
        symbolKey("changeSign", "plusminus", localizable("IslandCalculatorKeypad", "Change Sign"),
                  localizable("IslandCalculatorKeypad",
                              "Change sign of a value (or press Alt-Minus [-])"),
                  S::function, CalculatorCommandKey::changeSign),
        symbolKey("percent", "percent", localizable("IslandCalculatorKeypad", "Percent"),
                  localizable("IslandCalculatorKeypad", "Percent (or press %)"), S::function,
                  CalculatorPostfix::percent),
        symbolKey("divide", "divide", localizable("IslandCalculatorKeypad", "Divide"),
                  localizable("IslandCalculatorKeypad", "Divide (or press /)"), S::operation,
                  CalculatorOperator::divide),
    };
    const struct {
        int digits[3];
        CalculatorKeypadKey operation;
    } digitRows[3] = {
        {{7, 8, 9},
         symbolKey("multiply", "multiply", localizable("IslandCalculatorKeypad", "Multiply"),
                   localizable("IslandCalculatorKeypad", "Multiply (or press *)"), S::operation,
                   CalculatorOperator::multiply)},
        {{4, 5, 6},
         symbolKey("subtract", "minus", localizable("IslandCalculatorKeypad", "Subtract"),
                   localizable("IslandCalculatorKeypad", "Subtract (or press -)"), S::operation,
                   CalculatorOperator::subtract)},
        {{1, 2, 3},
         symbolKey("add", "plus", localizable("IslandCalculatorKeypad", "Add"),
                   localizable("IslandCalculatorKeypad", "Add (or press +)"), S::operation,
                   CalculatorOperator::add)},
    };
    for (int row = 0; row < 3; ++row) {
        for (int digit : digitRows[row].digits)
            rows[row + 1].push_back(digitKey(digit));
        rows[row + 1].push_back(digitRows[row].operation);
    }
    rows[4] = {
        digitKey(0),
        textKey("point", decimalSeparator.empty() ? "." : decimalSeparator,
                localized("IslandCalculatorKeypad", "Point"), CalculatorCommandKey::point,
                kCalculatorBasicKeyWidth),
        symbolKey("equals", "equal", localizable("IslandCalculatorKeypad", "Equals"),
                  localizable("IslandCalculatorKeypad", "Equals (or press Enter)"), S::operation,
                  CalculatorCommandKey::equals),
    };
    return rows;
}

bool calculatorKeyFlashes(const CalculatorKeypadKey& key, const CalculatorKey& typed) {
    if (key.role == CalculatorKeyRole::deleteKey)
        return typed == CalculatorKey{CalculatorCommandKey::backspace} ||
               typed == CalculatorKey{CalculatorCommandKey::clear};
    return key.sends && *key.sends == typed;
}

}  // namespace korvane
