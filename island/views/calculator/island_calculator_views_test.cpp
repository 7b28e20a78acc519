// The Calculator page as the island shows it, over the real calculator service: the sizes, gaps
// and radii of its display, toolbar, tape, lines and keypad read from the shown items; the typing
// border, a row's copy button (its symbol brightening with the button's hover) and the Clear
// History confirmation moving on their curves, seen frame by frame on the animation clock (the
// confirmation growing from nine tenths at its right edge on its spring, taking no click as it
// fades out); the delete key's long press and a typed key's flash timed on the same clock; each
// key making its tip only under the pointer, and only its own face; a new record gliding the
// scrolled tape back to it on its spring.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/calculator/island_calculator_page_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/calculator/testing/calculator_lines.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_animation.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_calculator_views_test {
namespace {

using korvane::testing::animationOn;
using korvane::testing::easedMotion;
using korvane::testing::ItemValue;
using korvane::testing::motionOf;
using korvane::testing::namedItem;
using korvane::testing::shownItem;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

// The page at its island size.
constexpr int kPageWidth = 784;
constexpr int kPageHeight = 204;

// The Calculator page over the calculator service, with a few records on its tape, shown in its
// window.
struct ShownCalculatorPage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler main;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsCalculatorStore store{defaults.standard()};
    CapturingCalculatorService calculator{CalculatorEnvironment{
        .keyboard = &keyboard,
        .store = &store,
        .keyboardIsTaken = [] { return false; },
        .canPostKeys = [] { return true; },
        .type = [](const std::string&) {},
        .readClipboard = [] { return std::optional<std::string>(); },
        .writeClipboard = [](const std::string&) {},
        .frontApp =
            [] {
                return std::optional<CalculatorTarget>(CalculatorTarget{"Mousepad", 0});
            },
        .locale = [] { return std::string("en_US"); },
        .now = [this] { return main.now(); },
    }};
    IslandCalculatorPageModel page{calculator, main, [] { return std::string("en_US"); }};
    korvane::testing::QmlScene scene;

    explicit ShownCalculatorPage(const std::string& keys = "12*8= 2+3=") {
        for (const CalculatorKey& key : korvane::testing::calculatorKeys(keys))
            calculator.press(key);
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandCalculatorPage", "calculator",
                                                   &page, {kPageWidth, kPageHeight}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
    QQuickItem* item(const char* type) const { return shownItem(root(), type); }
    QQuickItem* named(const char* name, const char* type = "") const {
        return namedItem(root(), QString::fromUtf8(name), type);
    }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        korvane::testing::clickCentre(scene.window, item);
    }
};

// The first shown rectangle under `item` that draws a border: the display's typing border.
QQuickItem* borderUnder(QQuickItem* item) {
    return shownItem(item, "QQuickRectangle", [](QQuickItem* found) {
        return found->property("border").value<QObject*>()->property("width").toDouble() > 1;
    });
}

// The item under `item` whose `property` is `value`, shown or not.
QQuickItem* childWith(QQuickItem* item, const char* property, const QVariant& value) {
    if (!item)
        return nullptr;
    for (QQuickItem* child : item->findChildren<QQuickItem*>())
        if (child->property(property) == value)
            return child;
    return nullptr;
}

TEST(IslandCalculatorViewsTest, ThePageStandsAtItsSizesAndMovesOnItsCurves) {
    ShownCalculatorPage shown;
    QQuickItem* display = shown.item("IslandCalculatorDisplay");
    QQuickItem* keypadCard = shown.item("IslandCard_");
    QQuickItem* toolbar = shown.item("IslandCalculatorToolbar");
    QQuickItem* tape = shown.item("IslandCalculatorTape");
    QQuickItem* tapeList = tape ? shownItem(tape, "QQuickListView") : nullptr;
    QQuickItem* entry = shown.named("Result");
    QQuickItem* chip = shown.named("Click to Type");
    // The toolbar's round buttons: paste, copy and the trash.
    const std::vector<QQuickItem*> tools =
        toolbar ? korvane::testing::shownItems(toolbar, "IslandCalculatorToolButton")
                : std::vector<QQuickItem*>{};
    QQuickItem* paste = tools.size() > 0 ? tools[0] : nullptr;
    QQuickItem* copy = tools.size() > 1 ? tools[1] : nullptr;
    QQuickItem* insert = shown.named("Insert");
    QQuickItem* row = shown.item("IslandCalculatorTapeRow");
    QQuickItem* rowCopy = row ? korvane::testing::namedItemShownOrNot(row, "Copy Result") : nullptr;
    QQuickItem* keypad = shown.item("IslandCalculatorKeypad");
    QQuickItem* typingBorder = display ? borderUnder(display) : nullptr;
    const auto place = korvane::testing::placeIn;
    korvane::testing::expectItemValues({
        // The display beside the keypad in its card, 10 apart.
        {"the keypad's card is 430 wide", [&] { return valueOf(keypadCard, "width"); }, 430},
        {"10 points stand between the display and the keypad's card",
         [&] {
             return place(keypadCard, shown.root()).left() - place(display, shown.root()).right();
         },
         10},
        {"the display's card has corners of 18",
         [&] { return valueOf(shownItem(display, "IslandCardBackground"), "radius"); }, 18},
        {"the display holds its toolbar 12 in from its edges",
         [&] { return place(toolbar, display).topLeft(); }, QPointF(12, 12)},
        {"and its toolbar as wide as the display inside those 12",
         [&] {
             return place(toolbar, display).width() + 24 - valueOf(display, "width").toDouble();
         },
         0},
        {"the typing border is 1.5 points wide",
         [&] {
             return valueOf(
                 typingBorder ? typingBorder->property("border").value<QObject*>() : nullptr,
                 "width");
         },
         1.5},
        {"with the card's corners", [&] { return valueOf(typingBorder, "radius"); }, 18},
        // The toolbar.
        {"the toolbar is 22 high", [&] { return valueOf(toolbar, "height"); }, 22},
        {"its symbol buttons are 22 wide", [&] { return valueOf(paste, "width"); }, 22},
        {"and 22 high", [&] { return valueOf(paste, "height"); }, 22},
        {"6 points stand between its buttons on the right",
         [&] { return place(insert, toolbar).left() - place(copy, toolbar).right(); }, 6},
        {"the typing chip is 22 high", [&] { return valueOf(chip, "height"); }, 22},
        {"the Insert button is 22 high", [&] { return valueOf(insert, "height"); }, 22},
        // The tape, 4 points below the toolbar, and its rows.
        {"the tape's rows begin 4 points below the toolbar",
         [&] { return place(tapeList, tape).top(); }, 4},
        {"a tape row is 19 high", [&] { return valueOf(row, "height"); }, 19},
        {"with corners of 6",
         [&] { return valueOf(row ? shownItem(row, "IslandButton") : nullptr, "cornerRadius"); },
         6},
        {"its copy button is 20 wide", [&] { return valueOf(rowCopy, "width"); }, 20},
        {"and 19 high", [&] { return valueOf(rowCopy, "height"); }, 19},
        {"with corners of 5", [&] { return valueOf(rowCopy, "cornerRadius"); }, 5},
        // The two lines.
        {"the entry line is 38 high", [&] { return valueOf(entry, "height"); }, 38},
        {"in 30 points", [&] { return valueOf(entry, "font").value<QFont>().pixelSize(); }, 30},
        {"shrinking to 0.45 of them before it is cut",
         [&] { return valueOf(entry, "minimumPixelSize"); }, 13},
        {"the preview line is 16 high",
         [&] {
             return place(entry, display).bottom() + 16 + 12 -
                    valueOf(display, "height").toDouble();
         },
         0},
        // The keypad.
        {"the keypad has 10 points of padding", [&] { return valueOf(keypad, "padding"); }, 10},
        {"10 points between its blocks", [&] { return valueOf(keypad, "spacing"); }, 10},
        {"a scientific key is 46 wide", [&] { return valueOf(shown.named("Sine"), "width"); }, 46},
        {"a basic key is 58 wide", [&] { return valueOf(shown.named("Divide"), "width"); }, 58},
        {"the zero key is 122 wide", [&] { return valueOf(shown.named("0"), "width"); }, 122},
        {"every key is 32 high", [&] { return valueOf(shown.named("Equals"), "height"); }, 32},
        {"with corners of 10", [&] { return valueOf(shown.named("Equals"), "cornerRadius"); }, 10},
        {"6 points stand between keys",
         [&] {
             return place(shown.named("8"), keypad).left() -
                    place(shown.named("7"), keypad).right();
         },
         6},
        {"and between rows",
         [&] {
             return place(shown.named("4"), keypad).top() -
                    place(shown.named("7"), keypad).bottom();
         },
         6},
    });
}

TEST(IslandCalculatorViewsTest, ItsBorderRowsAndConfirmationMoveOnTheirCurves) {
    ShownCalculatorPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* display = shown.item("IslandCalculatorDisplay");
    QQuickItem* typingBorder = display ? borderUnder(display) : nullptr;
    QQuickItem* row = shown.item("IslandCalculatorTapeRow");
    QQuickItem* rowCopy = row ? korvane::testing::namedItemShownOrNot(row, "Copy Result") : nullptr;
    QQuickItem* trash = shown.named("Clear History", "IslandCalculatorToolButton");
    QQuickItem* confirm =
        korvane::testing::namedItemShownOrNot(shown.root(), "Clear History", "IslandButton_");
    // The confirmation's scale and fade are its place's, beside those of the button inside it.
    QQuickItem* confirmation = confirm;
    while (confirmation && !korvane::testing::isOfType(confirmation, "IslandConfirmationReveal"))
        confirmation = confirmation->parentItem();
    const auto seen = [&](QQuickItem* item, const char* property,
                          const std::function<void()>& change, const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, property, change, motion);
    };
    korvane::testing::expectItemValues({
        {"the typing border lights to 0.7 over 0.15 s, easing out",
         [&] {
             return seen(
                 typingBorder, "opacity", [&] { shown.page.startTyping(); },
                 easedMotion(150, QEasingCurve::OutQuad));
         },
         easedMotion(150, QEasingCurve::OutQuad)},
        {"it ends at 0.7", [&] { return valueOf(typingBorder, "opacity"); }, 0.7},
        {"a row's copy button fades in over 0.12 s, easing out, as the pointer comes",
         [&] {
             return seen(
                 rowCopy ? rowCopy->parentItem() : nullptr, "opacity",
                 [&] {
                     QTest::mouseMove(&shown.scene.window,
                                      row->mapToScene(QPointF(row->width() / 2, 9)).toPoint());
                 },
                 easedMotion(120, QEasingCurve::OutQuad));
         },
         easedMotion(120, QEasingCurve::OutQuad)},
        {"its symbol brightens from half white to white over the button's 0.16 s, easing out, "
         "as the pointer comes onto it",
         [&] {
             QQuickItem* symbol = rowCopy ? shownItem(rowCopy, "SymbolIcon") : nullptr;
             const auto alpha = [symbol]() -> std::optional<double> {
                 if (!symbol)
                     return std::nullopt;
                 return symbol->property("color").value<QColor>().alphaF();
             };
             return korvane::testing::observedMotion(
                 clock, alpha,
                 [&] {
                     QTest::mouseMove(&shown.scene.window,
                                      rowCopy->mapToScene(QPointF(rowCopy->width() / 2,
                                                                  rowCopy->height() / 2))
                                          .toPoint());
                 },
                 easedMotion(160, QEasingCurve::OutQuad));
         },
         easedMotion(160, QEasingCurve::OutQuad)},
        {"hidden, the confirmation stands at nine tenths of its size",
         [&] { return valueOf(confirmation, "scale"); }, 0.9},
        {"it grows on the spring of 0.2 s as the trash is pressed",
         [&] {
             return seen(
                 confirmation, "scale", [&] { shown.click(trash); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"to its full size", [&] { return valueOf(confirmation, "scale"); }, 1},
        {"at its right edge", [&] { return valueOf(confirmation, "transformOrigin").toInt(); },
         static_cast<int>(QQuickItem::Right)},
        {"the confirmation is 22 high", [&] { return valueOf(confirm, "height"); }, 22},
        {"it stands where the trash stood, at the toolbar's right",
         [&] {
             QQuickItem* toolbar = shown.item("IslandCalculatorToolbar");
             return korvane::testing::placeIn(confirm, toolbar).right() -
                    valueOf(toolbar, "width").toDouble();
         },
         0},
        {"left 4 s, it fades out on the same spring",
         [&] {
             return seen(
                 confirmation, "opacity", [&] { shown.main.advanceBy(std::chrono::seconds(4)); },
                 springMotion(0.2));
         },
         springMotion(0.2)},
        {"shrinking back to nine tenths", [&] { return valueOf(confirmation, "scale"); }, 0.9},
    });

    // Fading out, it takes no click; pressed, it goes at once.
    const auto settle = [&] { korvane::testing::letMotionsEnd(clock); };
    shown.click(trash);
    settle();
    ASSERT_TRUE(shown.page.confirmingClear());
    ASSERT_DOUBLE_EQ(confirmation->opacity(), 1);
    shown.main.advanceBy(std::chrono::seconds(4));
    QCoreApplication::processEvents();
    clock.step(16);
    EXPECT_TRUE(confirmation->isVisible()) << "the confirmation vanished at once";
    EXPECT_FALSE(confirmation->isEnabled()) << "the confirmation fading out takes clicks";
    settle();
    shown.click(trash);
    settle();
    shown.click(confirm);
    EXPECT_TRUE(shown.page.tape().isEmpty()) << "the history is cleared";
    EXPECT_FALSE(confirmation->isVisible()) << "the pressed confirmation lingers";
}

// The timers of a key, by their interval in milliseconds.
QVariantList timersOf(QQuickItem* key) {
    QVariantList intervals;
    if (key)
        for (QObject* child : key->children())
            if (korvane::testing::isOfType(child, "QQmlTimer"))
                intervals.push_back(child->property("interval"));
    std::sort(intervals.begin(), intervals.end(),
              [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    return intervals;
}

TEST(IslandCalculatorViewsTest, TheDeleteKeyHoldsHalfASecondWithin10PointsAndATypedKeyFlashes) {
    ShownCalculatorPage shown("12");
    QQuickItem* key = shown.named("Delete");
    ASSERT_NE(key, nullptr);
    QObject* hold = nullptr;
    for (QObject* child : key->children())
        if (korvane::testing::isOfType(child, "QQmlTimer") && child->property("interval") == 500)
            hold = child;
    const QPoint at = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
    korvane::testing::expectItemValues({
        {"a key's flash holds 70 ms and the delete key's long press takes 500",
         [&] { return timersOf(key); }, QVariantList{70, 500}},
        {"a press on the delete key starts its long press",
         [&] {
             QTest::mousePress(&shown.scene.window, Qt::LeftButton, {}, at);
             return valueOf(hold, "running");
         },
         true},
        {"which goes on while the press moves 10 points",
         [&] {
             QTest::mouseMove(&shown.scene.window, at + QPoint(6, 8));
             return valueOf(hold, "running");
         },
         true},
        {"and ends as it moves further",
         [&] {
             QTest::mouseMove(&shown.scene.window, at + QPoint(11, 0));
             return valueOf(hold, "running");
         },
         false},
    });
    QTest::mouseRelease(&shown.scene.window, Qt::LeftButton, {}, at + QPoint(11, 0));
    QTest::mousePress(&shown.scene.window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(hold->property("running").toBool());
    QMetaObject::invokeMethod(hold, "triggered");
    EXPECT_TRUE(shown.page.entryDim()) << "the long press clears the line";
    QTest::mouseRelease(&shown.scene.window, Qt::LeftButton, {}, at);

    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* seven = shown.named("7");
    ASSERT_NE(seven, nullptr);
    shown.calculator.noteTyped(CalculatorDigit{7});
    QQuickItem* lit = childWith(seven, "opacity", 0.35);
    ASSERT_NE(lit, nullptr) << "the typed key lights at once, at 0.35";
    EXPECT_TRUE(korvane::testing::sameValue(motionOf(animationOn(seven, "opacity")),
                                            easedMotion(250, QEasingCurve::OutQuad)))
        << "the flash fades over 0.25 s, easing out";
}

// What a key holds of a kind, shown or not: its tips, its faces' texts and symbols.
int heldOf(QObject* key, const char* type) {
    int held = 0;
    for (QObject* child : key->findChildren<QObject*>())
        held += korvane::testing::isOfType(child, type) ? 1 : 0;
    return held;
}

// A key at rest holds no tip and makes only the face it shows (a text, a symbol, or the two
// units): each key of the keypad carried a tip's popup and all three faces, some forty keys of
// them made at every open. The pointer on a key with a tip makes its tip and shows it.
TEST(IslandCalculatorViewsTest, AKeyAtRestHoldsNoTipAndOnlyTheFaceItShows) {
    ShownCalculatorPage shown;
    (void)shown.scene.window.grabWindow();
    const std::vector<QQuickItem*> keys =
        korvane::testing::shownItems(shown.root(), "IslandCalculatorKeyButton");
    ASSERT_GE(keys.size(), 30u);
    QQuickItem* tipped = nullptr;
    for (QQuickItem* key : keys) {
        const QVariantMap face = key->property("key").toMap();
        SCOPED_TRACE(face.value("name").toString().toStdString());
        EXPECT_EQ(heldOf(key, "QQuickToolTip"), 0);
        const QString kind = face.value("face").toString();
        EXPECT_EQ(heldOf(key, "QQuickText"), kind == "units" ? 2 : kind == "text" ? 1 : 0);
        EXPECT_EQ(heldOf(key, "IslandSymbol"), kind == "symbol" ? 1 : 0);
        if (!tipped && !face.value("tooltip").toString().isEmpty())
            tipped = key;
    }
    ASSERT_NE(tipped, nullptr) << "no key has a tip";
    const QPoint centre =
        tipped->mapToScene(QPointF(tipped->width() / 2, tipped->height() / 2)).toPoint();
    QTest::mouseMove(&shown.scene.window, centre);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (QObject* tip : tipped->findChildren<QObject*>())
                if (korvane::testing::isOfType(tip, "QQuickToolTip") &&
                    tip->property("visible").toBool())
                    return true;
            return false;
        },
        korvane::testing::kEventDeadlineMs))
        << "the pointer on the key showed no tip";
}

TEST(IslandCalculatorViewsTest, ANewRecordGlidesTheScrolledTapeBackToItOnItsSpring) {
    ShownCalculatorPage shown("1+1= 2+2= 3+3= 4+4= 5+5= 6+6= 7+7= 8+8= 9+9=");
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* tape = shown.item("IslandCalculatorTape");
    QQuickItem* list = tape ? shownItem(tape, "QQuickListView") : nullptr;
    ASSERT_NE(list, nullptr);
    const double newest = list->property("contentY").toDouble();
    // Scrolled back to the older records, above.
    list->setProperty("contentY", newest - 40);
    korvane::testing::expectItemValues({
        {"a new record glides the tape back on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, list, "contentY",
                 [&] {
                     for (const CalculatorKey& key : korvane::testing::calculatorKeys("2*5="))
                         shown.calculator.press(key);
                 },
                 springMotion(0.2));
         },
         springMotion(0.2)},
        {"to the newest record, whole at the tape's bottom",
         [&] {
             QQuickItem* row = nullptr;
             QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                       Q_ARG(int, 0));
             return row ? QVariant(korvane::testing::placeIn(row, list).bottom()) : QVariant();
         },
         valueOf(list, "height")},
    });
}

}  // namespace
}  // namespace korvane::island_calculator_views_test
