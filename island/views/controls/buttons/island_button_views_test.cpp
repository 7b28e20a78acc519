#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/views/controls/look/island_accessibility.h"
#include "island/views/controls/look/island_button_style_object.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using IslandButtonStyleObjectKind = IslandButtonStyleObject::Kind;

TEST(IslandButtonStyleObjectTest, EnteringBouncesEnabledToolsAndTabsOnceEachTime) {
    struct Case {
        IslandButtonStyleObjectKind kind;
        bool enabled;
        bool reduceMotion;
        int arrivals;  // after entering twice
    };
    const Case cases[] = {
        {IslandButtonStyleObjectKind::Tool, true, false, 2},
        {IslandButtonStyleObjectKind::Tab, true, false, 2},
        {IslandButtonStyleObjectKind::Tool, false, false, 0},
        {IslandButtonStyleObjectKind::Tab, true, true, 0},
        {IslandButtonStyleObjectKind::Rounded, true, false, 0},
        {IslandButtonStyleObjectKind::Capsule, true, false, 0},
        {IslandButtonStyleObjectKind::Text, true, false, 0},
    };
    for (const auto& c : cases) {
        IslandButtonStyleObject style;
        style.setKind(c.kind);
        style.setEnabled(c.enabled);
        style.setReduceMotion(c.reduceMotion);
        for (int entering = 0; entering < 2; ++entering) {
            style.setHovered(true);
            style.setHovered(false);
        }
        EXPECT_EQ(style.arrivals(), c.arrivals) << static_cast<int>(c.kind);
    }
}

TEST(IslandButtonStyleObjectTest, APressAnnouncesItsSpringBeforeItsScale) {
    IslandButtonStyleObject style;
    style.setKind(IslandButtonStyleObjectKind::Tool);
    style.setHovered(true);
    std::vector<std::string> order;
    QObject::connect(&style, &IslandButtonStyleObject::motionChanged,
                     [&] { order.push_back("motion " + std::to_string(style.scaleDuration())); });
    QObject::connect(&style, &IslandButtonStyleObject::lookChanged,
                     [&] { order.push_back("look " + std::to_string(style.scale())); });
    style.setPressed(true);
    style.setPressed(false);
    // The stiff spring settles in about 0.2 s, the bouncy one in about 0.7 s.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0].substr(0, 7), "motion ");
    EXPECT_NEAR(std::stoi(order[0].substr(7)), 205, 10);
    EXPECT_EQ(order[1], "look " + std::to_string(0.94));
    EXPECT_NEAR(std::stoi(order[2].substr(7)), 700, 30);
    EXPECT_EQ(order[3], "look " + std::to_string(1.08));
}

// A tool button whose symbol's colour follows its hover state, and a disabled one beside it.
constexpr char kButtons[] = R"(
import QtQuick
import Korvane.Island

Item {
    width: 200; height: 60
    property alias tool: tool
    property alias tint: tint
    property alias disabledTint: disabledTint
    IslandButton {
        id: tool
        x: 10; y: 10
        kind: IslandButtonStyle.Tool
        contentItem: Item {
            implicitWidth: 40; implicitHeight: 40
            IslandSymbol {
                anchors.centerIn: parent
                symbol: "timer"
                color: tint.color
                IslandHoverColor { id: tint; resting: "gray"; hovered: "white" }
            }
        }
    }
    IslandButton {
        x: 110; y: 10
        kind: IslandButtonStyle.Tool
        enabled: false
        contentItem: Text {
            text: "Off"
            color: disabledTint.color
            IslandHoverColor { id: disabledTint; resting: "gray"; hovered: "white" }
        }
    }
}
)";

class IslandButtonViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const auto problem = scene.load(kButtons, {200, 60});
        ASSERT_TRUE(problem.empty()) << problem;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, korvane::testing::kEventDeadlineMs));
    }

    QColor colour(const char* tint) const {
        return scene.item<QObject>(tint)->property("color").value<QColor>();
    }
    QQuickItem* tool() const { return scene.item<QQuickItem>("tool"); }

    testing::QmlScene scene;
    QQuickWindow& window = scene.window;
};

TEST_F(IslandButtonViewsTest, ThePointerLightsAnEnabledToolAndItsLabelColour) {
    EXPECT_EQ(colour("tint"), QColor("gray"));
    QTest::mouseMove(&window, QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour("tint") == QColor("white"); },
                                korvane::testing::kEventDeadlineMs))
        << "the label fades to its hovered colour";
    EXPECT_TRUE(tool()->property("hovered").toBool());

    // Over the disabled one: the first fades back, the disabled label never lights.
    QTest::mouseMove(&window, QPoint(130, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour("tint") == QColor("gray"); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(colour("disabledTint"), QColor("gray"));
}

TEST_F(IslandButtonViewsTest, APressDimsTheToolAndShrinksItWithTheStiffSpring) {
    QTest::mouseMove(&window, QPoint(30, 30));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_DOUBLE_EQ(tool()->opacity(), 0.55);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool()->scale() == 0.94; },
                                korvane::testing::kEventDeadlineMs));
    QSignalSpy clicked(tool(), SIGNAL(clicked()));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_DOUBLE_EQ(tool()->opacity(), 1.0);
    // Released with the pointer inside, it springs back to its lit size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool()->scale() == 1.08; },
                                korvane::testing::kEventDeadlineMs));
}

// The rectangles of a button beside its label's: its light, its focus frame.
std::vector<QQuickItem*> rectanglesBeside(QQuickItem* item, const QQuickItem* label) {
    std::vector<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child == label)
            continue;
        if (child->inherits("QQuickRectangle"))
            found.push_back(child);
        const std::vector<QQuickItem*> below = rectanglesBeside(child, label);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// A button at rest holds neither its light nor a focus frame: a page makes a hundred and more of
// them (the Emoji page's cells), and theirs took half the time it took to make. The pointer
// makes the light, which fades in; the light fades out as the pointer leaves, and then goes.
TEST_F(IslandButtonViewsTest, AButtonAtRestHoldsNoLightThePointerMakesOneThatFadesInAndOut) {
    testing::SteppedAnimationClock clock;
    const auto beside = [this] {
        return rectanglesBeside(tool(), tool()->property("contentItem").value<QQuickItem*>());
    };
    EXPECT_TRUE(beside().empty()) << "a tool at rest holds " << beside().size() << " rectangles";

    // From beside the tools (the pointer may stand where the last test left it).
    QTest::mouseMove(&window, QPoint(195, 55));
    QTest::mouseMove(&window, QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return beside().size() == 1; },
                                korvane::testing::kEventDeadlineMs))
        << "the pointer made no light";
    QQuickItem* light = beside().front();
    EXPECT_DOUBLE_EQ(light->opacity(), 0) << "the light fades in from nothing";
    ASSERT_TRUE(clock.waitForMotion());
    clock.step();
    EXPECT_GT(light->opacity(), 0);
    clock.run(1000);
    EXPECT_DOUBLE_EQ(light->opacity(), 0.10);

    QTest::mouseMove(&window, QPoint(195, 55));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tool()->property("hovered").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    ASSERT_TRUE(clock.waitForMotion());
    clock.step();
    ASSERT_EQ(beside().size(), 1u) << "the light went before it faded out";
    EXPECT_GT(beside().front()->opacity(), 0);
    clock.run(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return beside().empty(); },
                                korvane::testing::kEventDeadlineMs))
        << "the light stayed once faded out";
}

// A button lit as it is made (a tab shown chosen, a preview's hovered button) shows its light at
// once, without fading in.
TEST(IslandButtonLightTest, AButtonLitAsItIsMadeShowsItsLightAtOnce) {
    ui::testing::testApplication();
    testing::SteppedAnimationClock clock;
    testing::QmlScene scene;
    ASSERT_EQ(scene.load("import QtQuick\nimport Korvane.Island\nIslandButton {\n"
                         "    kind: IslandButtonStyle.Tab; pointerOver: true\n"
                         "    contentItem: Item { implicitWidth: 40; implicitHeight: 40 }\n}\n",
                         {60, 60}),
              "");
    const std::vector<QQuickItem*> lights = rectanglesBeside(
        scene.root.get(), scene.root->property("contentItem").value<QQuickItem*>());
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_DOUBLE_EQ(lights.front()->opacity(), 0.10);
}

// A click gives the tool the focus without a frame: once the pointer has gone it looks as it did
// at rest. Tab gives it the keyboard with a frame around it.
TEST_F(IslandButtonViewsTest, TabFramesTheFocusedToolAClickDoesNot) {
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, korvane::testing::kEventDeadlineMs));
    const QRect around(4, 4, 52, 52);
    const QImage resting = window.grabWindow().copy(around);
    const auto looksAtRest = [&] {
        return QTest::qWaitFor([&] { return window.grabWindow().copy(around) == resting; },
                               korvane::testing::kEventDeadlineMs);
    };

    QTest::mouseMove(&window, QPoint(30, 30));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(&window, QPoint(195, 55));
    EXPECT_TRUE(looksAtRest()) << "a click left a focus frame";

    scene.root->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(tool()->hasActiveFocus());
    EXPECT_NE(window.grabWindow().copy(around), resting) << "the focused tool shows no frame";
    scene.root->forceActiveFocus();
    EXPECT_TRUE(looksAtRest()) << "the frame stayed after the focus left";
}

// The contrast of two colours as the accessibility guidelines measure it: from 1 (the same) to 21
// (black on white).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A focused island button on the island's black, and a control of a light window framed as the
// program frames its own.
constexpr char kFramed[] = R"(
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    width: 200; height: 60
    property alias island: island
    property alias light: light
    readonly property color islandFill: ThemeColours.islandFill
    readonly property color windowBackground: ThemeColours.windowBackground
    readonly property color accent: ThemeColours.activeFill
    Rectangle {
        width: 100; height: 60
        color: ThemeColours.islandFill
        IslandButton {
            id: island
            x: 10; y: 10
            kind: IslandButtonStyle.Tool
            keyboardFocused: true
            contentItem: Item { implicitWidth: 40; implicitHeight: 40 }
        }
    }
    Rectangle {
        x: 100; width: 100; height: 60
        color: ThemeColours.windowBackground
        Item {
            id: light
            x: 10; y: 10; width: 40; height: 40
            focus: true
            FocusFrame {}
        }
    }
}
)";

// The island's focus frame stands out from its black at least as clearly as the accent's frame
// does from a light window; the light window's frame stays the accent.
TEST(IslandFocusFrameTest, TheFrameOnTheIslandIsAsClearAsTheAccentsOnALightWindow) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(kFramed, {200, 60}), "");
    scene.window.show();
    scene.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window, korvane::testing::kEventDeadlineMs));
    const auto frameColour = [&](const char* framed) {
        QQuickItem* frame = testing::shownItem(scene.item<QQuickItem>(framed), "FocusFrame");
        EXPECT_NE(frame, nullptr) << framed << " shows no focus frame";
        return frame
                   ? frame->property("border").value<QObject*>()->property("color").value<QColor>()
                   : QColor();
    };
    const auto theme = [&](const char* colour) {
        return scene.root->property(colour).value<QColor>();
    };
    const QColor onLight = frameColour("light");
    EXPECT_EQ(onLight, theme("accent"));
    const double lightContrast = contrast(onLight, theme("windowBackground"));
    const double islandContrast = contrast(frameColour("island"), theme("islandFill"));
    EXPECT_GE(islandContrast, lightContrast)
        << "the island's frame has a contrast of " << islandContrast << " to 1, a light window's "
        << lightContrast << " to 1";
}

// Each engine has its own settings: the one they were set on draws its buttons still and in more
// contrast, an engine never given any (a picture of the views) draws them as usual.
TEST(IslandAccessibilityTest, ButtonsFollowTheMotionAndContrastSettingsOfTheirEngine) {
    ui::testing::testApplication();
    const struct {
        const char* name;
        std::optional<platform::DisplayAccessibility> settings;
        bool still;
    } cases[] = {
        {"reduced motion and more contrast", platform::DisplayAccessibility{true, true}, true},
        {"both off", platform::DisplayAccessibility{}, false},
        {"never set", std::nullopt, false},
    };
    QQmlEngine other;
    for (const auto& c : cases) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        if (c.settings)
            IslandAccessibility::setOn(engine, *c.settings);
        // Another engine's settings never reach this one.
        IslandAccessibility::setOn(other,
                                   {.reduceMotion = !c.still, .increasedContrast = !c.still});
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Korvane.Island
IslandButton {
    kind: IslandButtonStyle.Tool
    pointerOver: true
    contentItem: Item { implicitWidth: 30; implicitHeight: 30 }
})",
                          QUrl());
        std::unique_ptr<QObject> button(component.create());
        ASSERT_TRUE(button) << c.name << ": " << component.errorString().toStdString();
        EXPECT_EQ(button->property("reduceMotion").toBool(), c.still) << c.name;
        EXPECT_EQ(button->property("increasedContrast").toBool(), c.still) << c.name;
        if (c.still) {
            EXPECT_DOUBLE_EQ(button->property("scale").toDouble(), 1.0)
                << c.name << ": no growing with less motion";
        }
    }
}

// The island's round and capsule buttons and its pop-out card, drawn from their fields: a round
// button's fill and symbol by its state and diameter, the capsule's height, padding and fill, the
// card's corner.
TEST(IslandCardControlsTest, RoundAndCapsuleButtonsAndThePanelCardDrawAsTheirFieldsSay) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(R"(
import QtQuick
import Korvane.Island
Item {
    width: 300; height: 200
    property alias off: off
    property alias on: on
    property alias tinted: tinted
    property alias capsule: capsule
    property alias card: card
    IslandRoundButton { id: off; symbol: "xmark"; diameter: 28 }
    IslandRoundButton { id: on; x: 40; symbol: "xmark"; diameter: 30; isOn: true }
    IslandRoundButton { id: tinted; x: 80; symbol: "xmark"; diameter: 32; tint: "#0a84ff" }
    IslandCapsuleButton { id: capsule; y: 40; title: "Keep Off"; symbol: "power" }
    IslandPanelCard { id: card; y: 80; width: 200; Item { width: 10; height: 10 } }
}
)",
                         {300, 200}),
              "");
    const auto button = [&](const char* name) { return scene.item<QQuickItem>(name); };
    const auto face = [&](const char* name) {
        return button(name)->property("contentItem").value<QQuickItem*>();
    };
    const auto colour = [](QObject* object, const char* property) {
        return object->property(property).value<QColor>();
    };
    const QColor white(Qt::white);
    const auto whiteAt = [](double alpha) {
        QColor shade(Qt::white);
        shade.setAlphaF(static_cast<float>(alpha));
        return shade;
    };
    const auto sameColour = [](const QColor& a, const QColor& b) {
        return a.rgb() == b.rgb() && std::abs(a.alphaF() - b.alphaF()) < 0.01;
    };
    QQuickItem* capsuleFace = face("capsule");
    QQuickItem* capsuleRow = capsuleFace ? capsuleFace->childItems().value(0) : nullptr;
    QQuickItem* cardBody = nullptr;
    for (QQuickItem* child : button("card")->childItems())
        if (child->inherits("QQuickRectangle") && child->property("radius").toDouble() > 0)
            cardBody = child;
    korvane::testing::expectItemValues({
        {"an off round button's circle is white at 12 %",
         [&] { return sameColour(colour(face("off"), "color"), whiteAt(0.12)); }, true},
        {"its symbol white at 85 %",
         [&] { return sameColour(colour(button("off"), "symbolColor"), whiteAt(0.85)); }, true},
        {"at 12 below a diameter of 30", [&] { return button("off")->property("symbolSize"); }, 12},
        {"an on round button is white", [&] { return colour(face("on"), "color") == white; }, true},
        {"with a black symbol",
         [&] { return colour(button("on"), "symbolColor") == QColor(Qt::black); }, true},
        {"at 13 from a diameter of 30", [&] { return button("on")->property("symbolSize"); }, 13},
        {"a tinted one takes its tint",
         [&] { return colour(face("tinted"), "color") == QColor("#0a84ff"); }, true},
        {"and a black symbol",
         [&] { return colour(button("tinted"), "symbolColor") == QColor(Qt::black); }, true},
        {"a capsule button is 28 high",
         [&] { return korvane::testing::valueOf(capsuleFace, "height"); }, 28},
        {"padded 12 at either side",
         [&] {
             return capsuleRow ? QVariant((capsuleFace->width() - capsuleRow->width()) / 2)
                               : QVariant();
         },
         12},
        {"on white at 16 %",
         [&] { return sameColour(colour(capsuleFace, "color"), whiteAt(0.16)); }, true},
        {"the panel card's corners are 14",
         [&] { return korvane::testing::valueOf(cardBody, "radius"); }, 14},
    });
}

}  // namespace
}  // namespace korvane
