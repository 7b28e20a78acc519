// The Calculator page's model over the real calculator service with a keyboard capture sim and
// an in-memory settings store: the entry and preview lines with their dim brackets, badge and
// errors; the typing chip; the keypad's faces, second functions, units, delete key and flashes;
// the tape's rows, use and copy; and the two-step Clear History.

#include "island/views/calculator/island_calculator_page_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/calculator/testing/calculator_lines.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using korvane::testing::calculatorKeys;

const QString kMinus = QString::fromUtf8("\u2212");

class IslandCalculatorPageModelTest : public ::testing::Test {
protected:
    CalculatorEnvironment environment() {
        return {
            .keyboard = &keyboard,
            .store = &store,
            .keyboardIsTaken = [] { return false; },
            .canPostKeys = [] { return true; },
            .type = [this](const std::string& text) { typed.push_back(text); },
            .readClipboard = [this] { return clipboard; },
            .writeClipboard = [this](const std::string& text) { clipboard = text; },
            .frontApp = [this] { return front; },
            .locale = [] { return std::string("en_US"); },
            .now = [this] { return main.now(); },
        };
    }
    void press(const std::string& keys) {
        for (const CalculatorKey& key : calculatorKeys(keys))
            calculator.press(key);
    }
    // The key of the keypad with that id, as QML reads it.
    QVariantMap key(const QString& id) const {
        for (const auto& block : {page.scientificRows(), page.basicRows()})
            for (const QVariant& row : block)
                for (const QVariant& key : row.toList())
                    if (key.toMap().value("id").toString() == id)
                        return key.toMap();
        return {};
    }
    platform::CalculatorKeyPress typedKey(const std::string& character) {
        return {.characters = character, .charactersIgnoringModifiers = character};
    }

    ManualScheduler main;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsCalculatorStore store{defaults.standard()};
    std::vector<std::string> typed;
    std::optional<std::string> clipboard;
    std::optional<CalculatorTarget> front = CalculatorTarget{"Mousepad", 0};
    CapturingCalculatorService calculator{environment()};
    IslandCalculatorPageModel page{calculator, main, [] { return std::string("en_US"); }};
};

TEST_F(IslandCalculatorPageModelTest, ShowsTheLineItsOpenBracketsItsPreviewAndItsErrors) {
    const struct {
        const char* keys;
        QString entry;
        QString closers;
        bool dim;
        QString preview;
        QString badge;
        bool error;
    } cases[] = {
        {"", "0", "", true, "", "", false},
        {"7", "7", "", false, "", "", false},
        {"2 + 3 * 4", QString::fromUtf8("2 + 3 \u00d7 4"), "", false, "= 14", "", false},
        {"( 2 + 3", "(2 + 3", ")", false, "= 5", "", false},
        {"sin 30", "sin(30", ")", false, "= 0.5", "DEG", false},
        {"2 + 3 * 4 =", "14", "", false, "", "", false},
        {"1 / 0 =", "1 " + QString::fromUtf8("\u00f7") + " 0", "", false, "Can't divide by zero",
         "", true},
        {"sqrt 4 =", "2", "", false, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        calculator.press(CalculatorCommandKey::clear);
        press(c.keys);
        EXPECT_EQ(page.entryText(), c.entry);
        EXPECT_EQ(page.entryClosers(), c.closers);
        EXPECT_EQ(page.entryDim(), c.dim);
        EXPECT_EQ(page.previewText(), c.preview);
        EXPECT_EQ(page.badge(), c.badge);
        EXPECT_EQ(page.previewIsError(), c.error);
    }
    calculator.press(CalculatorCommandKey::clear);
    press("( 2");
    EXPECT_EQ(page.entryStyled(), "(2<font color=\"#4dffffff\">)</font>");
}

TEST_F(IslandCalculatorPageModelTest, TheBadgeFollowsTheAngleUnitAndTheUnitsKeySwitchesIt) {
    press("cos 0");
    EXPECT_EQ(key("units").value("name").toString(), "Degrees");
    EXPECT_EQ(key("units").value("tooltip").toString(), "Change angular units to radians");
    page.pressKey("units");
    EXPECT_EQ(calculator.angleUnit.get(), CalculatorAngleUnit::radians);
    EXPECT_EQ(store.loadAngleUnit(), CalculatorAngleUnit::radians);
    EXPECT_EQ(page.badge(), "RAD");
    EXPECT_EQ(page.badgeTooltip(), "Radians");
    EXPECT_FALSE(key("units").value("degrees").toBool());
    EXPECT_EQ(key("units").value("tooltip").toString(), "Change angular units to degrees");
    calculator.press(CalculatorCommandKey::clear);
    press("log 100");
    EXPECT_EQ(page.badge(), "");
}

TEST_F(IslandCalculatorPageModelTest, TheSecondKeySwitchesExactlyTheNineKeysOfItsThreeRows) {
    auto faces = [this] {
        QStringList all;
        for (const auto& block : {page.scientificRows(), page.basicRows()})
            for (const QVariant& row : block)
                for (const QVariant& key : row.toList())
                    all.append(key.toMap().value("text").toString());
        return all;
    };
    const QStringList before = faces();
    EXPECT_EQ(before.size(), 34);
    page.pressKey("second");
    EXPECT_TRUE(calculator.showsSecondFunctions.get());
    EXPECT_TRUE(key("second").value("selected").toBool());
    const QStringList after = faces();
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(changed, 9);
    EXPECT_EQ(key("asin").value("name").toString(), "Inverse Sine");
    EXPECT_TRUE(key("sin").isEmpty());
    page.pressKey("asin");
    press("0.5 =");
    EXPECT_EQ(page.entryText(), "30");
}

TEST_F(IslandCalculatorPageModelTest, KeysPressTakeTheKeyboardAndKeepAsciiDigitsAndTheLocalePoint) {
    page.pressKey("digit7");
    page.pressKey("point");
    page.pressKey("digit5");
    EXPECT_TRUE(calculator.isTyping.get());
    EXPECT_EQ(page.entryText(), "7.5");
    EXPECT_EQ(key("point").value("text").toString(), ".");
    EXPECT_EQ(key("digit7").value("text").toString(), "7");

    IslandCalculatorPageModel german{calculator, main, [] { return std::string("de_DE"); }};
    QString point;
    for (const QVariant& row : german.basicRows())
        for (const QVariant& k : row.toList())
            if (k.toMap().value("id") == "point")
                point = k.toMap().value("text").toString();
    EXPECT_EQ(point, ",");
    EXPECT_EQ(german.entryText(), "7,5");
}

TEST_F(IslandCalculatorPageModelTest, TheDeleteKeyReadsAllClearDeletesAndClearsWhenHeld) {
    EXPECT_EQ(key("delete").value("text").toString(), "AC");
    press("12");
    EXPECT_EQ(key("delete").value("text").toString(), "delete.left");
    EXPECT_EQ(key("delete").value("face").toString(), "symbol");
    page.pressKey("delete");
    EXPECT_EQ(page.entryText(), "1");

    press("3 +");
    page.holdDelete();
    EXPECT_EQ(page.entryText(), "0");
    press("4");
    main.advanceBy(500ms);
    // The click that ends the hold does nothing more.
    page.pressKey("delete");
    EXPECT_EQ(page.entryText(), "4");
    main.advanceBy(1s);
    page.holdDelete();
    main.advanceBy(1100ms);
    press("5");
    page.pressKey("delete");
    EXPECT_EQ(page.entryText(), "0");

    press("9 =");
    EXPECT_EQ(key("delete").value("text").toString(), "AC");
}

TEST_F(IslandCalculatorPageModelTest, AKeyTypedOnTheKeyboardFlashesItsButtonWithAGrowingCount) {
    calculator.startTyping();
    ASSERT_TRUE(keyboard.press(typedKey("7")));
    EXPECT_EQ(key("digit7").value("typed").toInt(), 1);
    EXPECT_EQ(key("digit8").value("typed").toInt(), -1);
    ASSERT_TRUE(keyboard.press(typedKey("7")));
    EXPECT_EQ(key("digit7").value("typed").toInt(), 2);
    ASSERT_TRUE(keyboard.press(typedKey("*")));
    EXPECT_EQ(key("digit7").value("typed").toInt(), -1);
    EXPECT_EQ(key("multiply").value("typed").toInt(), 3);
    // Delete and clear both flash the delete key.
    ASSERT_TRUE(keyboard.press({.keyCode = 51}));
    EXPECT_EQ(key("delete").value("typed").toInt(), 4);
    ASSERT_TRUE(keyboard.press({.keyCode = 53}));
    EXPECT_EQ(key("delete").value("typed").toInt(), 5);
}

TEST_F(IslandCalculatorPageModelTest,
       TheChipSaysWhetherTheCalculatorTypesAndTriesAgainAfterARefusal) {
    EXPECT_EQ(page.chipTitle(), "Click to Type");
    EXPECT_EQ(page.chipSymbol(), "keyboard");
    keyboard.refuses = true;
    page.toggleTyping();
    EXPECT_EQ(page.chipTitle(), "Allow Typing");
    EXPECT_EQ(page.chipSymbol(), "exclamationmark.triangle.fill");
    keyboard.refuses = false;
    page.toggleTyping();
    EXPECT_TRUE(page.typing());
    EXPECT_EQ(page.chipTitle(), "Typing");
    page.toggleTyping();
    EXPECT_FALSE(page.typing());
    EXPECT_FALSE(keyboard.held());
}

TEST_F(IslandCalculatorPageModelTest, InsertNamesTheFrontApplicationAndIsOffWithoutOne) {
    page.appeared();
    EXPECT_TRUE(page.insertEnabled());
    EXPECT_EQ(page.insertTooltip(),
              QString::fromUtf8("Type the result into Mousepad (Ctrl+Enter)"));
    press("6 * 7");
    page.insert();
    EXPECT_EQ(typed, std::vector<std::string>{"42"});
    front.reset();
    page.appeared();
    EXPECT_FALSE(page.insertEnabled());
}

TEST_F(IslandCalculatorPageModelTest, TapeRowsUseAndCopyTheirValueWithoutTouchingTheLine) {
    press("2 + 3 =");
    press("1 / 4 =");
    press("7 - 9 =");
    const QVariantList rows = page.tape();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("expression").toString(), "2 + 3");
    EXPECT_EQ(rows[0].toMap().value("value").toString(), "= 5");
    EXPECT_EQ(rows[1].toMap().value("tooltip").toString(), "Click to use 0.25");
    EXPECT_EQ(rows[2].toMap().value("accessibleName").toString(),
              "7 " + kMinus + " 9 = " + kMinus + "2");

    page.copyRecord(2);
    EXPECT_EQ(clipboard, "-2");
    EXPECT_EQ(page.entryText(), kMinus + "2");
    page.useRecord(1);
    EXPECT_TRUE(calculator.isTyping.get());
    EXPECT_EQ(page.entryText(), "0.25");
    page.useRecord(7);
    EXPECT_EQ(page.entryText(), "0.25");
}

TEST_F(IslandCalculatorPageModelTest,
       ClearHistoryAsksFirstFoldsBackAfterFourSecondsAndEmptiesTheStore) {
    EXPECT_FALSE(page.clearEnabled());
    press("1 + 1 =");
    EXPECT_TRUE(page.clearEnabled());
    page.askClear();
    EXPECT_TRUE(page.confirmingClear());
    main.advanceBy(4s);
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_EQ(page.tape().size(), 1);

    page.askClear();
    page.confirmClear();
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_TRUE(page.tape().isEmpty());
    EXPECT_TRUE(store.loadHistory().empty());
    EXPECT_FALSE(page.clearEnabled());
}

}  // namespace
}  // namespace korvane
