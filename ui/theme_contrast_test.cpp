// The theme's text colours against the surfaces they stand on, as QML reads them: every text role
// reaches 4.5 to 1 (WCAG 2) on each surface its texts are drawn on, in the light windows, on the
// island and in the first-run window's light and dark appearances.

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <string>
#include <vector>

#include "ui/testing/contrast_ratio.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using testing::contrastRatio;
using testing::laidOver;

// A surface: its colours from the bottom up, the first opaque (QML expressions over the theme).
struct Surface {
    const char* name;
    std::vector<const char*> layers;
};

struct TextsOnSurfaces {
    const char* where;
    bool dark;  // the first-run window's dark appearance
    std::vector<const char*> texts;
    std::vector<Surface> surfaces;
};

class ThemeContrastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ThemeContrastTest() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    QColor colour(const char* expression) {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport Korvane.Ui\nQtObject { property color value: " +
                           std::string(expression) + " }")
                              .c_str(),
                          QUrl());
        const std::unique_ptr<QObject> probe(component.create());
        EXPECT_NE(probe, nullptr) << expression << ": " << component.errorString().toStdString();
        return probe ? probe->property("value").value<QColor>() : QColor();
    }

    void setDark(bool dark) {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Korvane.Ui\nQtObject { function set(d) { OnboardingTheme.dark = d } }",
            QUrl());
        const std::unique_ptr<QObject> probe(component.create());
        ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
        QMetaObject::invokeMethod(probe.get(), "set", Q_ARG(QVariant, dark));
    }

    QColor surface(const Surface& shown) {
        QColor made;
        for (const char* layer : shown.layers) {
            const QColor next = colour(layer);
            made = made.isValid() ? laidOver(next, made) : next;
        }
        EXPECT_EQ(made.alpha(), 255) << shown.name << " has no opaque bottom";
        return made;
    }

    QQmlEngine engine;
};

TEST_F(ThemeContrastTest, EveryTextRoleStandsOutFromTheSurfacesItIsDrawnOn) {
    const char* onboardingCard =
        "ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)";
    const char* onboardingTag =
        "ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.tagFillOpacity)";
    const std::vector<Surface> onboardingSurfaces{
        {"the window", {"OnboardingTheme.windowBackground"}},
        {"a card", {"OnboardingTheme.windowBackground", onboardingCard}},
        {"a badge on a card", {"OnboardingTheme.windowBackground", onboardingCard, onboardingTag}},
    };
    const TextsOnSurfaces cases[] = {
        {.where = "the light windows",
         .dark = false,
         .texts = {"ThemeColours.textPrimary", "ThemeColours.textSecondary",
                   "ThemeColours.textTertiary", "ThemeColours.link", "ThemeColours.success",
                   "ThemeColours.warning", "ThemeColours.failure", "ThemeColours.leavesComputer"},
         .surfaces = {{"the window", {"ThemeColours.windowBackground"}},
                      {"a group", {"ThemeColours.windowBackground", "ThemeColours.groupFill"}},
                      {"a control's face", {"ThemeColours.controlFill"}}}},
        {.where = "the island",
         .dark = false,
         .texts = {"ThemeColours.islandText", "ThemeColours.islandTextSecondary"},
         .surfaces = {{"the island", {"ThemeColours.islandFill"}},
                      {"a card", {"ThemeColours.islandCard"}}}},
        {.where = "the first-run window",
         .dark = false,
         .texts = {"OnboardingTheme.textPrimary", "OnboardingTheme.textSecondary"},
         .surfaces = onboardingSurfaces},
        {.where = "the dark first-run window",
         .dark = true,
         .texts = {"OnboardingTheme.textPrimary", "OnboardingTheme.textSecondary"},
         .surfaces = onboardingSurfaces},
    };
    for (const TextsOnSurfaces& c : cases) {
        SCOPED_TRACE(c.where);
        setDark(c.dark);
        for (const Surface& shown : c.surfaces) {
            const QColor under = surface(shown);
            for (const char* text : c.texts) {
                const QColor drawn = laidOver(colour(text), under);
                EXPECT_GE(contrastRatio(drawn, under), 4.5)
                    << text << " on " << shown.name << ": " << drawn.name().toStdString()
                    << " on " << under.name().toStdString();
            }
        }
    }
    setDark(false);
}

}  // namespace
}  // namespace korvane
