#include "capture/markup/markup_style.h"

#include "core/localized.h"

namespace korvane {

namespace {

struct MarkupToolFacts {
    std::string_view raw;
    const char* title;
    std::string_view symbol;
    std::string_view key;
};

constexpr std::array<MarkupToolFacts, kAllMarkupTools.size()> kMarkupToolFacts{{
    {"select", localizable("MarkupTool", "Select"), "cursorarrow", "v"},
    {"arrow", localizable("MarkupTool", "Arrow"), "arrow.up.right", "a"},
    {"rectangle", localizable("MarkupTool", "Rectangle"), "rectangle", "r"},
    {"ellipse", localizable("MarkupTool", "Oval"), "circle", "o"},
    {"line", localizable("MarkupTool", "Line"), "line.diagonal", "l"},
    {"pen", localizable("MarkupTool", "Pen"), "scribble", "p"},
    {"highlight", localizable("MarkupTool", "Highlight"), "highlighter", "h"},
    {"text", localizable("MarkupTool", "Text"), "textformat", "t"},
    {"step", localizable("MarkupTool", "Numbered Step"), "1.circle", "n"},
    {"redact", localizable("MarkupTool", "Pixelate"), "checkerboard.rectangle", "x"},
    {"crop", localizable("MarkupTool", "Crop"), "crop", "c"},
}};

struct MarkupColorFacts {
    std::string_view raw;
    const char* title;
    MarkupRgb rgb;
    bool light;
};

constexpr std::array<MarkupColorFacts, kAllMarkupColors.size()> kMarkupColorFacts{{
    {"red", localizable("MarkupColor", "Red"), {1.0, 0.231, 0.188}, false},
    {"orange", localizable("MarkupColor", "Orange"), {1.0, 0.584, 0.0}, true},
    {"yellow", localizable("MarkupColor", "Yellow"), {1.0, 0.8, 0.0}, true},
    {"green", localizable("MarkupColor", "Green"), {0.204, 0.78, 0.349}, true},
    {"blue", localizable("MarkupColor", "Blue"), {0.0, 0.478, 1.0}, false},
    {"purple", localizable("MarkupColor", "Purple"), {0.686, 0.322, 0.871}, false},
    {"white", localizable("MarkupColor", "White"), {1.0, 1.0, 1.0}, true},
    {"black", localizable("MarkupColor", "Black"), {0.0, 0.0, 0.0}, false},
}};

struct MarkupWeightFacts {
    const char* title;
    double lineWidth;
    double fontSize;
    double stepRadius;
};

constexpr std::array<MarkupWeightFacts, kAllMarkupWeights.size()> kMarkupWeightFacts{{
    {localizable("MarkupWeight", "Thin"), 2, 15, 10},
    {localizable("MarkupWeight", "Regular"), 4, 20, 13},
    {localizable("MarkupWeight", "Bold"), 7, 30, 18},
}};

const MarkupToolFacts& factsOf(MarkupTool tool) {
    return kMarkupToolFacts[static_cast<std::size_t>(tool)];
}
const MarkupColorFacts& factsOf(MarkupColor color) {
    return kMarkupColorFacts[static_cast<std::size_t>(color)];
}
const MarkupWeightFacts& factsOf(MarkupWeight weight) {
    return kMarkupWeightFacts[static_cast<std::size_t>(weight) - 1];
}

}  // namespace

std::string_view rawValue(MarkupTool tool) {
    return factsOf(tool).raw;
}

std::optional<MarkupTool> markupToolFromRaw(std::string_view raw) {
    for (MarkupTool tool : kAllMarkupTools)
        if (factsOf(tool).raw == raw)
            return tool;
    return std::nullopt;
}

std::string title(MarkupTool tool) {
    return localized("MarkupTool", factsOf(tool).title);
}
std::string_view symbol(MarkupTool tool) {
    return factsOf(tool).symbol;
}
std::string_view shortcutKey(MarkupTool tool) {
    return factsOf(tool).key;
}

std::string_view rawValue(MarkupColor color) {
    return factsOf(color).raw;
}

std::optional<MarkupColor> markupColorFromRaw(std::string_view raw) {
    for (MarkupColor color : kAllMarkupColors)
        if (factsOf(color).raw == raw)
            return color;
    return std::nullopt;
}

std::string title(MarkupColor color) {
    return localized("MarkupColor", factsOf(color).title);
}
MarkupRgb components(MarkupColor color) {
    return factsOf(color).rgb;
}
bool isLight(MarkupColor color) {
    return factsOf(color).light;
}

int rawValue(MarkupWeight weight) {
    return static_cast<int>(weight);
}

std::optional<MarkupWeight> markupWeightFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 3)
        return std::nullopt;
    return static_cast<MarkupWeight>(raw);
}

std::string title(MarkupWeight weight) {
    return localized("MarkupWeight", factsOf(weight).title);
}
double lineWidth(MarkupWeight weight) {
    return factsOf(weight).lineWidth;
}
double fontSize(MarkupWeight weight) {
    return factsOf(weight).fontSize;
}
double stepRadius(MarkupWeight weight) {
    return factsOf(weight).stepRadius;
}

}  // namespace korvane
