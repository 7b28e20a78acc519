// The tour films as QML draws them: a change of demo keeps the film it replaces, at the frame it
// had reached, for its fade; the island film's caption keeps the stop it replaces for its exit.
// None of it raises a QML warning.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "app/onboarding/films/frames/onboarding_films.h"
#include "app/view_registry/view_loader.h"
#include "ui/qml_warnings/qml_warning_collector.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

class OnboardingFilmViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override {
        configureQmlEngine(scene.engine);
        warnings.emplace(scene.engine);
    }
    void TearDown() override {
        EXPECT_EQ(warnings->warnings(), QStringList()) << "the films raised QML warnings";
        warnings.reset();
    }

    static QVariant frameOf(OnboardingDemo demo, int beat) {
        return QVariant::fromValue(
            onboardingFilmFrame(demo, beat, std::nullopt, {.weather = true}));
    }

    korvane::testing::QmlScene scene;
    std::optional<ui::QmlWarningCollector> warnings;
};

TEST_F(OnboardingFilmViewsTest, ANewDemoFadesInOverTheFilmItReplacesHeldAtItsFrame) {
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.App
        OnboardingFilm {
            demo: "correct"
            still: false
            title: "Correct Selection"
        }
    )",
                         QSize(632, 268), {{"frame", frameOf(OnboardingDemo::correct, 1)}}),
              "");
    const auto scenes = scene.root->childItems();
    ASSERT_EQ(scenes.size(), 2);
    QQuickItem* leaving = scenes[0];
    QQuickItem* shown = scenes[1];
    EXPECT_FALSE(leaving->property("active").toBool());

    // As the player gives it: the film left and its frame first, then the new demo.
    const QVariant correctAtBeat1 = frameOf(OnboardingDemo::correct, 1);
    scene.root->setProperty("outgoingDemo", QStringLiteral("correct"));
    scene.root->setProperty("outgoingFrame", correctAtBeat1);
    scene.root->setProperty("frame", frameOf(OnboardingDemo::edit, 0));
    scene.root->setProperty("demo", QStringLiteral("edit"));
    EXPECT_TRUE(leaving->property("active").toBool());
    EXPECT_EQ(leaving->property("demo").toString(), QStringLiteral("correct"));
    EXPECT_EQ(leaving->property("frame").value<OnboardingFilmFrame>(),
              correctAtBeat1.value<OnboardingFilmFrame>());
    EXPECT_EQ(shown->property("demo").toString(), QStringLiteral("edit"));
    EXPECT_LT(shown->opacity(), 1.0) << "the new film starts to fade in";
}

TEST_F(OnboardingFilmViewsTest, AStillFilmReplacesItsDemoWithoutAFade) {
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.App
        OnboardingFilm {
            demo: "correct"
            still: true
            title: "Correct Selection"
        }
    )",
                         QSize(632, 268), {{"frame", frameOf(OnboardingDemo::correct, 2)}}),
              "");
    scene.root->setProperty("outgoingDemo", QStringLiteral("correct"));
    scene.root->setProperty("outgoingFrame", frameOf(OnboardingDemo::correct, 2));
    scene.root->setProperty("demo", QStringLiteral("edit"));
    const auto scenes = scene.root->childItems();
    ASSERT_EQ(scenes.size(), 2);
    EXPECT_FALSE(scenes[0]->property("active").toBool());
    EXPECT_EQ(scenes[1]->opacity(), 1.0);
}

TEST_F(OnboardingFilmViewsTest, ANewTourStopKeepsTheCaptionItReplacesForItsExit) {
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.App
        OnboardingIslandCaption {}
    )",
                         QSize(200, 40), {{"frame", frameOf(OnboardingDemo::island, 3)}}),
              "");
    QQuickItem* caption = scene.root.get();
    ASSERT_EQ(caption->property("shownTitle").toString(), QStringLiteral("Music"));
    EXPECT_TRUE(caption->isVisible());

    caption->setProperty("frame", frameOf(OnboardingDemo::island, 4));
    EXPECT_EQ(caption->property("shownTitle").toString(), QStringLiteral("Weather"));
    EXPECT_EQ(caption->property("leavingTitle").toString(), QStringLiteral("Music"));
    // The closing beat has no stop: the last caption leaves as the others did.
    caption->setProperty("frame", frameOf(OnboardingDemo::island, 11));
    EXPECT_EQ(caption->property("shownTitle").toString(), QString());
    EXPECT_EQ(caption->property("leavingTitle").toString(), QStringLiteral("Weather"));
    EXPECT_TRUE(caption->isVisible()) << "the last caption leaves with its transition";
}

}  // namespace
}  // namespace korvane::app
