#pragma once

// HUDStyle: the kind of dictation under way, which the dictation surfaces show by their accent
// colour (tint()) and the island by its message tint. A plain value.

#include <optional>
#include <string>

#include "dictation/indicator/island_notice_tint.h"

namespace korvane {

// An sRGB colour, each channel 0 ... 1, fully opaque.
struct HudColor {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const HudColor&) const = default;
};

struct HUDStyle {
    bool translating = false;
    // The header text: a language name, "Detect Automatically", a target-language name, or the
    // spoken instruction of a voice edit; empty for none.
    std::string label;
    // The source-language name of a translation, shown before an arrow.
    std::optional<std::string> sourceLabel;
    bool cleanup = false;
    bool editing = false;
    bool reminding = false;

    bool operator==(const HUDStyle&) const = default;

    // A translated dictation into `targetCode` from `sourceCode` ("Detect Automatically" when
    // none); the names in the interface language.
    static HUDStyle translation(const std::optional<std::string>& sourceCode,
                                const std::string& targetCode);
    // A dictation in the language `code` ("Detect Automatically" when none), marked for clean-up
    // when `cleanup`.
    static HUDStyle language(const std::optional<std::string>& code, bool cleanup);
    static HUDStyle editingStyle();
    static HUDStyle remindingStyle();

    // The accent colour; the first flag that is set decides, in the order editing, reminding,
    // translating, cleanup; white for a plain dictation.
    HudColor tint() const;
    // The tint of a message shown for this style, in the same order; failure for a plain one.
    IslandNoticeTint messageTint() const;
};

}  // namespace korvane
