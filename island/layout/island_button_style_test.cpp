#include "island/layout/island_button_style.h"

#include <gtest/gtest.h>

#include "island/presentation/island_spring_motion.h"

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

TEST(IslandSpringMotionTest, SettlesAtOneOvershootingOnlyWhenUnderdamped) {
    const IslandSpringMotion bouncy({0.34, 0.55});
    const IslandSpringMotion stiff({0.14, 1.0});
    const IslandSpringMotion slow({0.5, 2.0});
    double bouncyPeak = 0;
    double stiffPeak = 0;
    double slowPeak = 0;
    for (double t = 0; t < 2; t += 0.001) {
        bouncyPeak = std::max(bouncyPeak, bouncy.value(t));
        stiffPeak = std::max(stiffPeak, stiff.value(t));
        slowPeak = std::max(slowPeak, slow.value(t));
    }
    // A damping fraction of 0.55 overshoots by exp(-pi * z / sqrt(1 - z^2)), about 12.6 %.
    EXPECT_NEAR(bouncyPeak, 1.126, 0.002);
    EXPECT_LE(stiffPeak, 1.0);
    EXPECT_LE(slowPeak, 1.0);
    for (const auto* spring : {&bouncy, &stiff, &slow}) {
        EXPECT_EQ(spring->value(0), 0);
        const double settle = spring->settleSeconds();
        EXPECT_GT(settle, 0);
        EXPECT_NEAR(spring->value(settle), 1.0, 0.001);
        EXPECT_NEAR(spring->value(settle + 1), 1.0, 0.001);
    }
    // A critically damped spring of response 0.14 s settles in about a quarter second; the
    // bouncy one rings on for longer.
    EXPECT_NEAR(stiff.settleSeconds(), 0.2, 0.05);
    EXPECT_GT(bouncy.settleSeconds(), stiff.settleSeconds());
    // No response: at the end at once.
    EXPECT_EQ(IslandSpringMotion({0, 1}).value(0), 1);
    EXPECT_EQ(IslandSpringMotion({0, 1}).settleSeconds(), 0);
}

}  // namespace
}  // namespace korvane
