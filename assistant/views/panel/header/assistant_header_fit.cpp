#include "assistant/views/panel/header/assistant_header_fit.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_measurer.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

// The fixed parts of a one-row header, in points: the model chip's face beside its name, the
// context label's gap, close, toggles, spacers and setup chip, the language chip's face, the
// Auto and Mic chips' faces, the gap before More, and More.
constexpr double kEngineFace = 34;
constexpr double kContextGap = 4;
constexpr double kLeadingControls = 148;
constexpr double kLanguageFace = 34;
constexpr double kStateChipFace = 30;
constexpr double kStateChipWordGap = 4;
constexpr double kMoreGap = 26;
constexpr double kMore = 60;
constexpr double kEngineCapWords = 150;
constexpr double kEngineCapGlyphs = 96;
// The panel's padding on both sides of the header.
constexpr double kPanelPadding = 24;

constexpr char kListSeparator = '\x1f';
constexpr char kPartSeparator = '\x1e';

}  // namespace

std::string_view rawValue(AssistantHeaderFit fit) {
    switch (fit) {
        case AssistantHeaderFit::words:
            return "words";
        case AssistantHeaderFit::glyphs:
            return "glyphs";
        case AssistantHeaderFit::twoRows:
            break;
    }
    return "twoRows";
}

AssistantHeaderWidths::AssistantHeaderWidths(const TextMeasurer& chipText,
                                             const TextMeasurer& contextText)
    : chipText_(chipText), contextText_(contextText) {}

double AssistantHeaderWidths::measured(const TextMeasurer& measurer,
                                       std::unordered_map<std::string, double>& known,
                                       const std::string& text) {
    if (const auto found = known.find(text); found != known.end())
        return found->second;
    ++measurements_;
    const double width = std::ceil(measurer.width(text));
    known.emplace(text, width);
    return width;
}

double AssistantHeaderWidths::width(const AssistantHeaderTexts& texts, AssistantHeaderFit fit) {
    if (fit == AssistantHeaderFit::twoRows)
        return 0;
    std::string key;
    key.reserve(texts.autoLabel.size() + texts.micOff.size() + texts.micOn.size() +
                texts.engineName.size() + texts.languageCode.size() + 32);
    key.append(texts.autoLabel).push_back(kPartSeparator);
    key.append(texts.micOff).push_back(kListSeparator);
    key.append(texts.micOn).push_back(kPartSeparator);
    key.append(texts.engineName).push_back(kPartSeparator);
    key.append(texts.contextLabel.value_or(std::string())).push_back(kPartSeparator);
    key.append(texts.languageCode).push_back(kPartSeparator);
    key.append(rawValue(fit));
    if (const auto found = widths_.find(key); found != widths_.end())
        return found->second;

    const bool words = fit == AssistantHeaderFit::words;
    const double engine = measured(chipText_, chipTextWidths_, texts.engineName);
    double total = std::min(engine, words ? kEngineCapWords : kEngineCapGlyphs) + kEngineFace;
    if (texts.contextLabel)
        total += measured(contextText_, contextTextWidths_, *texts.contextLabel) + kContextGap;
    total += kLeadingControls;
    total += measured(chipText_, chipTextWidths_, texts.languageCode) + kLanguageFace;
    if (words) {
        // The wider Mic word counts, so muting never changes the fit.
        const double mic =
            std::max(measured(chipText_, chipTextWidths_, texts.micOff) + kStateChipWordGap,
                     measured(chipText_, chipTextWidths_, texts.micOn) + kStateChipWordGap);
        total += measured(chipText_, chipTextWidths_, texts.autoLabel) + kStateChipWordGap +
                 kStateChipFace;
        total += mic + kStateChipFace;
    } else {
        total += 2 * kStateChipFace;
    }
    total += kMoreGap + kMore;
    widths_.emplace(std::move(key), total);
    return total;
}

AssistantHeaderFit AssistantHeaderWidths::fit(const AssistantHeaderTexts& texts,
                                              double panelWidth) {
    const double available = panelWidth - kPanelPadding;
    if (width(texts, AssistantHeaderFit::words) <= available)
        return AssistantHeaderFit::words;
    if (width(texts, AssistantHeaderFit::glyphs) <= available)
        return AssistantHeaderFit::glyphs;
    return AssistantHeaderFit::twoRows;
}

AssistantHeaderWidths& sharedAssistantHeaderWidths() {
    static const FontTextMeasurer chipText =
        FontTextMeasurer::systemFont(kAssistantHeaderChipTextSize, 600);
    static const FontTextMeasurer contextText =
        FontTextMeasurer::systemFont(kAssistantHeaderContextTextSize, 600);
    static AssistantHeaderWidths widths(chipText, contextText);
    return widths;
}

}  // namespace korvane
