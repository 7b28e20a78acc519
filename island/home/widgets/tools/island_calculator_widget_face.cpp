#include "island/home/widgets/tools/island_calculator_widget_face.h"

#include "core/localized.h"
#include "island/home/island_widget_catalogue.h"
#include "tools/calculator/calculator_evaluator.h"
#include "tools/calculator/calculator_number_text.h"

namespace korvane {
namespace {

// The line followed by " =", or nothing for an empty line.
std::string calculatorWidgetEquation(const CalculatorTokens& tokens, std::string_view locale) {
    if (tokens.empty())
        return {};
    return calculatorExpressionText(tokens, locale) + " =";
}

}  // namespace

IslandCalculatorReadout islandCalculatorReadout(const CalculatorEntry& entry,
                                                const std::vector<CalculatorRecord>& history,
                                                CalculatorAngleUnit angleUnit,
                                                std::string_view locale) {
    IslandCalculatorReadout readout;
    if (entry.answer) {
        readout.value = calculatorDisplayText(*entry.answer, locale);
        readout.caption = calculatorWidgetEquation(entry.tokens, locale);
        readout.copy = IslandCalculatorReadout::Copy::currentValue;
        return readout;
    }
    if (!entry.tokens.empty()) {
        readout.value = calculatorExpressionText(entry.tokens, locale);
        // A line in error, or one that does not evaluate yet, shows no preview.
        if (CalculatorEvaluator::isExpression(entry.tokens))
            if (const auto preview = CalculatorEvaluator::evaluate(entry.tokens, angleUnit))
                readout.caption = "= " + calculatorDisplayText(*preview, locale);
        readout.copy = IslandCalculatorReadout::Copy::currentValue;
        return readout;
    }
    if (!history.empty()) {
        const CalculatorRecord& newest = history.back();
        readout.value = calculatorDisplayText(newest.value, locale);
        readout.caption = calculatorWidgetEquation(newest.expression, locale);
        readout.copy = IslandCalculatorReadout::Copy::newestRecord;
        return readout;
    }
    readout.value = calculatorDisplayText(0, locale);
    readout.dimmed = true;
    return readout;
}

IslandWidgetFace islandCalculatorWidgetFace(const IslandCalculatorReadout& readout) {
    IslandWidgetFace face;
    face.value = readout.value;
    face.valueKeepsEnd = true;
    face.tone = readout.dimmed ? IslandWidgetFace::Tone::faint : IslandWidgetFace::Tone::plain;
    face.caption = readout.caption;
    face.accessibilityValue = readout.value;
    if (readout.copy != IslandCalculatorReadout::Copy::none) {
        face.buttonSymbol = "doc.on.doc";
        face.buttonLabel = localized("IslandCalculatorWidget", "Copy Result");
    }
    return face;
}

}  // namespace korvane
