// The views' springs: the easing curve against the spring's own motion, and the QML Spring and
// ThemeMotion's shared springs handing a NumberAnimation that curve and its settling time. The
// Korvane.Ui plugin is imported once for this test binary (theme_colour_roles_test.cpp).

#include "ui/motion/spring_easing.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantList>
#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

#include "core/spring_motion.h"
#include "ui/motion/spring_object.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

struct SpringCase {
    double response;
    double dampingFraction;
};

TEST(SpringEasingTest, TheCurveFollowsTheSpringOverItsSettlingTime) {
    for (const SpringCase c : {SpringCase{0.34, 0.55}, SpringCase{0.14, 1.0},
                               SpringCase{0.38, 0.82}, SpringCase{0.25, 1.0}}) {
        const SpringMotion spring(c.response, c.dampingFraction);
        const QEasingCurve curve = springEasingCurve(c.response, c.dampingFraction);
        const double settle = spring.settleSeconds();
        // Qt's evaluator overruns its tables past ten pieces, which no sanitizer of ours sees.
        EXPECT_LE(curve.toCubicSpline().size(), 3 * kMaxEasingSplineSegments);
        EXPECT_NEAR(curve.valueForProgress(0), 0, 1e-6);
        EXPECT_NEAR(curve.valueForProgress(1), 1, 1e-6);
        for (double progress = 0.05; progress < 1; progress += 0.05)
            EXPECT_NEAR(curve.valueForProgress(progress), spring.value(progress * settle), 0.01)
                << c.response << " " << c.dampingFraction << " at " << progress;
        EXPECT_NEAR(springMilliseconds(c.response, c.dampingFraction), settle * 1000, 0.5);
    }
}

TEST(SpringEasingTest, TheIslandSpringOvershootsAndACriticalOneDoesNot) {
    const QEasingCurve island = springEasingCurve(0.38, 0.82);
    const QEasingCurve critical = springEasingCurve(0.2, 1.0);
    double islandPeak = 0;
    double criticalPeak = 0;
    for (double progress = 0; progress <= 1; progress += 0.005) {
        islandPeak = std::max(islandPeak, island.valueForProgress(progress));
        criticalPeak = std::max(criticalPeak, critical.valueForProgress(progress));
    }
    EXPECT_GT(islandPeak, 1.005);
    EXPECT_LT(islandPeak, 1.02);
    EXPECT_LE(criticalPeak, 1.0 + 1e-6);
}

TEST(SpringEasingTest, ASpringThatJumpsTakesNoTimeAndStandsAtTheEnd) {
    for (const double response : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(springMilliseconds(response, 1), 0);
        for (const double progress : {0.01, 0.5, 1.0})
            EXPECT_NEAR(springEasingCurve(response, 1).valueForProgress(progress), 1, 1e-6);
    }
}

class SpringObjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    SpringObjectTest() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    std::unique_ptr<QObject> make(const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        return made;
    }

    QQmlEngine engine;
};

TEST_F(SpringObjectTest, AnAnimationBoundToTheIslandSpringMovesWithIt) {
    const auto scene = make(R"(
        import QtQuick
        import Korvane.Ui

        Item {
            property alias move: move
            Behavior on x {
                NumberAnimation {
                    id: move
                    duration: ThemeMotion.islandSpring.duration
                    easing: ThemeMotion.islandSpring.easing
                }
            }
        }
    )");
    ASSERT_NE(scene, nullptr);
    auto* move = scene->property("move").value<QObject*>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->property("duration").toInt(), springMilliseconds(0.38, 0.82));
    EXPECT_GT(move->property("duration").toInt(), 0);
    EXPECT_EQ(move->property("easing").value<QEasingCurve>(), springEasingCurve(0.38, 0.82));
}

TEST_F(SpringObjectTest, ThemesCriticallyDampedSpringsCarryTheResponsesTheyAreNamedBy) {
    const auto theme = make(R"(
        import QtQml
        import Korvane.Ui
        QtObject {
            property var springs: [ThemeMotion.spring015, ThemeMotion.spring018,
                                   ThemeMotion.spring020, ThemeMotion.spring022,
                                   ThemeMotion.spring025, ThemeMotion.spring030,
                                   ThemeMotion.spring035]
        }
    )");
    ASSERT_NE(theme, nullptr);
    const QVariantList springs = theme->property("springs").toList();
    const double responses[] = {0.15, 0.18, 0.2, 0.22, 0.25, 0.3, 0.35};
    ASSERT_EQ(springs.size(), static_cast<qsizetype>(std::size(responses)));
    for (qsizetype i = 0; i < springs.size(); ++i) {
        auto* spring = qobject_cast<SpringObject*>(springs[i].value<QObject*>());
        ASSERT_NE(spring, nullptr) << responses[i];
        EXPECT_DOUBLE_EQ(spring->response(), responses[i]);
        EXPECT_EQ(spring->dampingFraction(), 1.0) << responses[i];
        EXPECT_EQ(spring->duration(), springMilliseconds(responses[i], 1.0)) << responses[i];
        EXPECT_EQ(spring->easing(), springEasingCurve(responses[i], 1.0)) << responses[i];
    }
}

TEST_F(SpringObjectTest, AViewsOwnSpringRefitsWhenItsResponseChanges) {
    const auto spring = make(R"(
        import Korvane.Ui
        Spring { response: 0.22 }
    )");
    ASSERT_NE(spring, nullptr);
    auto* object = qobject_cast<SpringObject*>(spring.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->dampingFraction(), 1.0);
    EXPECT_EQ(object->duration(), springMilliseconds(0.22, 1.0));
    bool changed = false;
    QObject::connect(object, &SpringObject::changed, [&changed] { changed = true; });
    object->setResponse(0.44);
    EXPECT_TRUE(changed);
    EXPECT_EQ(object->duration(), springMilliseconds(0.44, 1.0));
    EXPECT_GT(object->duration(), springMilliseconds(0.22, 1.0));
    EXPECT_EQ(object->easing(), springEasingCurve(0.44, 1.0));
    changed = false;
    object->setResponse(0.44);
    EXPECT_FALSE(changed) << "the same response again changes nothing";
}

}  // namespace
}  // namespace korvane
