#include "island/layout/buttons/island_button_style.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using StyleKind = IslandButtonStyle::Kind;

struct LookCase {
    const char* name;
    StyleKind kind;
    IslandButtonState state;
    IslandButtonLook look;
};

TEST(IslandButtonStyleTest, LooksFollowKindHoverPressContrastAndMotion) {
    const IslandButtonState hovered{.hovered = true};
    const IslandButtonState pressedInside{.hovered = true, .pressed = true};
    const IslandButtonState contrast{.hovered = true, .increasedContrast = true};
    const IslandButtonState still{.hovered = true, .pressed = true, .reduceMotion = true};
    const LookCase cases[] = {
        {"resting tool", StyleKind::tool, {}, {0, 0, 1.0, 1.0}},
        {"lit tool", StyleKind::tool, hovered, {0.10, 0, 1.08, 1.0}},
        {"pressed tool: pressed wins", StyleKind::tool, pressedInside, {0.10, 0, 0.94, 0.55}},
        {"disabled tool under the pointer",
         StyleKind::tool,
         {.hovered = true, .enabled = false},
         {0, 0, 1.0, 1.0}},
        {"tool with motion reduced", StyleKind::tool, still, {0.10, 0, 1.0, 0.55}},
        {"lit tab", StyleKind::tab, hovered, {0.10, 0, 1.0, 1.0}},
        {"lit tab, increased contrast", StyleKind::tab, contrast, {0.18, 0, 1.0, 1.0}},
        {"lit rounded", StyleKind::rounded, hovered, {0, 0.07, 1.0, 1.0}},
        {"lit rounded, increased contrast", StyleKind::rounded, contrast, {0, 0.126, 1.0, 1.0}},
        {"lit capsule", StyleKind::capsule, hovered, {0, 0.07, 1.0, 1.0}},
        {"pressed capsule", StyleKind::capsule, pressedInside, {0, 0.07, 1.0, 0.55}},
        {"lit text", StyleKind::text, hovered, {0, 0, 1.0, 1.0}},
        {"pressed text", StyleKind::text, pressedInside, {0, 0, 1.0, 0.55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = IslandButtonStyle(c.kind, 8).look(c.state);
        EXPECT_DOUBLE_EQ(look.behindOpacity, c.look.behindOpacity);
        EXPECT_DOUBLE_EQ(look.aboveOpacity, c.look.aboveOpacity);
        EXPECT_DOUBLE_EQ(look.scale, c.look.scale);
        EXPECT_DOUBLE_EQ(look.opacity, c.look.opacity);
    }
}

TEST(IslandButtonStyleTest, OnlyEnabledToolsAndTabsWithMotionBounceOnEntering) {
    for (StyleKind kind : {StyleKind::rounded, StyleKind::tool, StyleKind::tab, StyleKind::capsule,
                           StyleKind::text}) {
        const IslandButtonStyle style(kind);
        const bool toolOrTab = kind == StyleKind::tool || kind == StyleKind::tab;
        EXPECT_EQ(style.bouncesOnEntering({.hovered = true}), toolOrTab);
        EXPECT_FALSE(style.bouncesOnEntering({.hovered = true, .enabled = false}));
        EXPECT_FALSE(style.bouncesOnEntering({.hovered = true, .reduceMotion = true}));
    }
}

TEST(IslandButtonStyleTest, ScaleSpringIsStiffWhilePressedAndBouncyOtherwise) {
    EXPECT_EQ(IslandButtonStyle::scaleSpring(true), (IslandSpring{0.14, 1.0, 0}));
    EXPECT_EQ(IslandButtonStyle::scaleSpring(false), (IslandSpring{0.34, 0.55, 0}));
    EXPECT_EQ(IslandButtonStyle(StyleKind::rounded, 0).cornerRadius(), 0);
    EXPECT_EQ(IslandButtonStyle(StyleKind::tool, 9).cornerRadius(), 0);
}

TEST(IslandButtonStyleTest, SurfacesOverlayWhenLitAndDimWhenPressed) {
    EXPECT_EQ(islandSurfaceLook(false, true, false), (IslandButtonLook{0, 0, 1, 0.55}));
    EXPECT_EQ(islandSurfaceLook(true, false, false), (IslandButtonLook{0, 0.07, 1, 1}));
    EXPECT_DOUBLE_EQ(islandSurfaceLook(true, false, true).aboveOpacity, 0.126);
}

}  // namespace
}  // namespace korvane
