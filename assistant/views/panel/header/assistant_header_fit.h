#pragma once

// How the assistant panel's header fits its width. `words` is one row whose Auto and Mic chips
// show their words; `glyphs` one row with only their symbols; `twoRows` folds the controls into
// two rows. The fit is chosen from the panel width against widths computed from the texts the
// header shows: the engine name (capped at 150 points in `words`, 96 in `glyphs`), the context
// label, the language code, the Auto word and the wider of the two Mic words; the setup chip's
// title is not measured (it truncates).
//
// AssistantHeaderWidths keeps every width it computed under a key made of all the texts and the
// fit, for as long as it lives; the program keeps one for the whole run. A width it holds is read
// without measuring anything; a new one measures each text at most once ever (the measured widths
// are kept too, so `glyphs` reuses what `words` measured and a changed engine name measures only
// that name). Main thread, where the text is measured.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvane {

class TextMeasurer;

enum class AssistantHeaderFit { words, glyphs, twoRows };

std::string_view rawValue(AssistantHeaderFit fit);

// The texts a header width is computed from.
struct AssistantHeaderTexts {
    std::string autoLabel;   // "Auto"
    std::string micOff;      // "Mic Off"
    std::string micOn;       // "Mic On"
    std::string engineName;  // as the model chip shows it
    std::optional<std::string> contextLabel;
    std::string languageCode;  // "EN"

    bool operator==(const AssistantHeaderTexts&) const = default;
};

// The sizes, in points, of the chips' text and of the context label, both semibold, as the header
// draws them (ThemeType.islandChipFont and ThemeMetrics.islandChipSymbol).
inline constexpr double kAssistantHeaderChipTextSize = 11.5;
inline constexpr double kAssistantHeaderContextTextSize = 10;

class AssistantHeaderWidths {
public:
    // `chipText` measures the chips' text, `contextText` the context label's; both outlive this.
    AssistantHeaderWidths(const TextMeasurer& chipText, const TextMeasurer& contextText);

    // The width the header needs in `words` or `glyphs` (`twoRows` has none: 0).
    double width(const AssistantHeaderTexts& texts, AssistantHeaderFit fit);

    // The fit for a panel of `panelWidth`: `words` when its width is at most panelWidth − 24,
    // else `glyphs` when that fits, else `twoRows`. `glyphs` is computed only when `words` does
    // not fit.
    AssistantHeaderFit fit(const AssistantHeaderTexts& texts, double panelWidth);

    // How many widths are held and how many texts were measured so far.
    std::size_t size() const { return widths_.size(); }
    std::size_t measurements() const { return measurements_; }

private:
    // The text's width in the font, raised to the next whole point.
    double measured(const TextMeasurer& measurer, std::unordered_map<std::string, double>& known,
                    const std::string& text);

    const TextMeasurer& chipText_;
    const TextMeasurer& contextText_;
    std::unordered_map<std::string, double> widths_;
    std::unordered_map<std::string, double> chipTextWidths_;
    std::unordered_map<std::string, double> contextTextWidths_;
    std::size_t measurements_ = 0;
};

// The program's one set of header widths, measured in Noto Sans semibold; made on first use and
// kept for the run. Needs a QGuiApplication; main thread.
AssistantHeaderWidths& sharedAssistantHeaderWidths();

}  // namespace korvane
