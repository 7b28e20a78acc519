#include "island/layout/buttons/island_button_style.h"

namespace korvane {
namespace {

constexpr double kBehindOpacity = 0.10;
constexpr double kAboveOpacity = 0.07;
// Increased contrast strengthens every white highlight by this factor.
constexpr double kContrastFactor = 1.8;
constexpr double kPressedOpacity = 0.55;

double highlight(double opacity, bool lit, bool increasedContrast) {
    if (!lit)
        return 0;
    return increasedContrast ? opacity * kContrastFactor : opacity;
}

}  // namespace

IslandButtonLook IslandButtonStyle::look(const IslandButtonState& state) const {
    const bool lit = isLit(state);
    IslandButtonLook look;
    switch (kind_) {
    case Kind::tool:
    case Kind::tab:
        look.behindOpacity = highlight(kBehindOpacity, lit, state.increasedContrast);
        break;
    case Kind::rounded:
    case Kind::capsule:
        look.aboveOpacity = highlight(kAboveOpacity, lit, state.increasedContrast);
        break;
    case Kind::text:
        break;
    }
    if (kind_ == Kind::tool && !state.reduceMotion) {
        // Pressed wins over lit.
        look.scale = state.pressed ? 0.94 : lit ? 1.08 : 1.0;
    }
    look.opacity = state.pressed ? kPressedOpacity : 1.0;
    return look;
}

IslandSpring IslandButtonStyle::scaleSpring(bool pressed) {
    return pressed ? IslandSpring{0.14, 1.0, 0} : IslandSpring{0.34, 0.55, 0};
}

bool IslandButtonStyle::bouncesOnEntering(const IslandButtonState& state) const {
    return state.enabled && !state.reduceMotion && (kind_ == Kind::tool || kind_ == Kind::tab);
}

IslandButtonLook islandSurfaceLook(bool isLit, bool isPressed, bool increasedContrast) {
    IslandButtonLook look;
    look.aboveOpacity = highlight(kAboveOpacity, isLit, increasedContrast);
    look.opacity = isPressed ? kPressedOpacity : 1.0;
    return look;
}

}  // namespace korvane
