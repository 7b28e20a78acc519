#pragma once

// The look of the island's buttons and hoverable surfaces: which highlight a button draws behind
// or above its label, how strong it is, how the button scales and dims, which spring moves the
// scale and when its symbols bounce. The label's text, symbols, font, padding and colours are the
// caller's; the highlights fill the label's frame. Plain values; the views apply them.

#include "island/presentation/island_spring.h"

namespace korvane {

// What one draw of a button or surface shows. Opacities are of white: `behind` fills a capsule
// behind the label (tool, tab), `above` a shape composited additively over it (rounded, capsule,
// surfaces).
struct IslandButtonLook {
    double behindOpacity = 0;
    double aboveOpacity = 0;
    double scale = 1;
    double opacity = 1;

    bool operator==(const IslandButtonLook&) const = default;
};

// The state a button is drawn in.
struct IslandButtonState {
    bool hovered = false;
    bool enabled = true;
    bool pressed = false;
    bool reduceMotion = false;
    bool increasedContrast = false;
};

class IslandButtonStyle {
public:
    enum class Kind { rounded, tool, tab, capsule, text };

    // How long a highlight takes to fade in or out (ease-out) when the pointer enters or leaves.
    static constexpr double kHoverFadeSeconds = 0.16;

    explicit IslandButtonStyle(Kind kind, double cornerRadius = 0)
        : kind_(kind), cornerRadius_(cornerRadius) {}

    Kind kind() const { return kind_; }
    // The radius of a rounded button's highlight; 0 for the other kinds.
    double cornerRadius() const { return kind_ == Kind::rounded ? cornerRadius_ : 0; }

    // A button is lit while hovered and enabled: a button disabled under the pointer is not.
    static bool isLit(const IslandButtonState& state) { return state.hovered && state.enabled; }

    IslandButtonLook look(const IslandButtonState& state) const;

    // The spring that moves the scale: stiff while pressed, bouncy otherwise.
    static IslandSpring scaleSpring(bool pressed);

    // Whether the pointer entering bounces the label's symbols (tool and tab, enabled, with
    // motion on). Leaving never does.
    bool bouncesOnEntering(const IslandButtonState& state) const;

private:
    Kind kind_;
    double cornerRadius_;
};

// The surface look of rows and cards that keep their own hover and press state: the white overlay
// above the content and the dimming; no scale and no motion of its own.
IslandButtonLook islandSurfaceLook(bool isLit, bool isPressed, bool increasedContrast);

}  // namespace korvane
