#pragma once

// IslandWidgetFace: what a small Home widget shows, worked out from its service: the icon's
// symbol, the headline value and its tone, the caption under the title, the circular button
// (symbol, label, whether it shows its active state) and a small accessory button, what
// assistive tools hear as the value, a colour swatch where the value is a colour, and the moving
// marks of work under way (the working dots, a recording dot). Empty texts mean the part is
// absent. Plain value, any thread.

#include <optional>
#include <string>
#include <vector>

#include "tools/color_picker/color_value.h"

namespace korvane {

struct IslandWidgetFace {
    // The value's colour: white, white at 40 % (nothing running), the tint, white at 30 % (a
    // placeholder), white at 50 %, white at 45 % (an invitation) or white at 60 % (a state to
    // change, such as a service not connected).
    enum class Tone { plain, dim, tint, faint, half, quiet, soft };

    std::string symbol;
    std::string value;
    // A symbol shown in the value's place (an endless session's infinity); empty: the value.
    std::string valueSymbol;
    Tone tone = Tone::plain;
    std::string caption;
    std::string buttonSymbol;
    std::string buttonLabel;
    bool buttonOn = false;
    std::string accessorySymbol;
    std::string accessoryLabel;
    std::string accessibilityValue;
    // A colour swatch in the value's place, labelled with `swatchText`; none: the value.
    std::optional<ColorValue> swatch;
    std::string swatchText;
    // Small icons in the accessory's place, side by side: each an icon file, or empty for one that
    // counts but draws nothing.
    std::vector<std::string> accessoryIcons;
    // The icon's, the button's and the tint tone's colour in place of the kind's tint.
    std::optional<ColorValue> tint;
    // The button's and the tint tone's colour where it differs from the icon's (an accent).
    std::optional<ColorValue> buttonTint;
    // A long value is cut at its start, so that its end stays in view.
    bool valueKeepsEnd = false;
    // A value in the widgets' text font (15 points) rather than the large value font, and the
    // lines it may take.
    bool valueIsText = false;
    int valueLines = 1;
    // A picture strip in the value's place: its image source, or "" while it is not read (a faint
    // fill); none: no strip.
    std::optional<std::string> picture;
    std::string pictureLabel;
    // The working dots in the tint, in the value's place, while something is processed.
    bool thinkingDots = false;
    // A blinking recording dot in the accessory's place, while something listens.
    bool recordingDot = false;
    // A request the widget made is under way: the whole face is drawn dimmed, and still answers.
    bool working = false;

    bool operator==(const IslandWidgetFace&) const = default;
};

}  // namespace korvane
