// The calculator line under key sequences as a user types them: where keys fit and where they are
// ignored, untyped multiplications, minus as a sign, change sign, delete, equals and a repeated
// equals, going on from an answer, inserted values and the characters that stand for keys.

#include "tools/calculator/calculator_entry.h"

#include <gtest/gtest.h>

#include "tools/calculator/testing/calculator_lines.h"

namespace korvane {
namespace {

using korvane::testing::calculatorKeys;
using korvane::testing::calculatorLine;

const WallTime kNow = WallTime(std::chrono::seconds(1'800'000'000));

// Presses the keys as the calculator does: the error goes at every key but equals and clear,
// clear empties the entry, equals evaluates (its records kept), the rest go by whether an answer
// shows.
struct Typist {
    CalculatorEntry entry;
    std::vector<CalculatorRecord> records;

    Typist& type(const std::string& words) {
        for (const CalculatorKey& key : calculatorKeys(words)) {
            const auto* command = std::get_if<CalculatorCommandKey>(&key);
            const bool equals = command && *command == CalculatorCommandKey::equals;
            const bool clear = command && *command == CalculatorCommandKey::clear;
            if (!equals && !clear)
                entry.error.reset();
            if (clear)
                entry = {};
            else if (equals) {
                if (auto record = entry.equals(CalculatorAngleUnit::degrees, kNow))
                    records.push_back(*record);
            } else if (entry.answer)
                entry.apply(key, *entry.answer);
            else
                entry.apply(key);
        }
        return *this;
    }
    CalculatorTokens tokens() const { return entry.tokens; }
};

TEST(CalculatorEntryTest, KeysEditTheLineAsTyped) {
    struct Case {
        const char* keys;
        const char* line;
    };
    const Case cases[] = {
        {"+", "0 +"},
        {"-", "~"},
        {"neg", "~"},
        {"del", ""},
        {")", ""},
        {"- +", ""},
        {"5 * -", "5 * ~"},
        {"5 * - +", "5 +"},
        {"5 + -", "5 -"},
        {"( -", "( ~"},
        {"sin *", "sin("},
        {"0 7", "7"},
        {"0 . 7", "0.7"},
        {". 5 .", "0.5"},
        {"0 . 123456789012345 6", "0.123456789012345"},
        {"123456789012345 6", "123456789012345"},
        {"2 pi", "2 * pi"},
        {"( 2 ) ( 3", "( 2 ) * ( 3"},
        {"3 (", "3 * ("},
        {"2 sin", "2 * sin("},
        {"2 + )", "2 +"},
        {"( 2 + ) 3 )", "( 2 + 3 )"},
        {"% !", ""},
        {"3 ! %", "3 ! %"},
        {"root", ""},
        {"8 root", "8 ^ ( 1 /"},
        {"e^", "e ^ ("},
        {"2 10^", "2 * 10 ^ ("},
        {"2 * 3 neg", "2 * ~ 3"},
        {"2 * 3 neg neg", "2 * 3"},
        {"2 * ( 3 + 4 ) neg", "2 * ~ ( 3 + 4 )"},
        {"sin 30 ) neg", "~ sin( 30 )"},
        {"3 sq neg", "~ 3 sq"},
        {"12 del", "1"},
        {"0 . del", "0"},
        {"sin del", ""},
        {"2 + del", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Typist typist;
        EXPECT_EQ(typist.type(c.keys).tokens(), calculatorLine(c.line));
    }
}

TEST(CalculatorEntryTest, ANumberInScientificFormIsNeverEditedDigitByDigit) {
    CalculatorEntry entry;
    entry.insert(1e20);
    ASSERT_EQ(entry.tokens, calculatorLine("1.00000000000000e+20"));
    entry.apply(CalculatorDigit{4});
    EXPECT_EQ(entry.tokens, calculatorLine("1.00000000000000e+20 * 4"));
    entry.tokens = calculatorLine("1.00000000000000e+20");
    entry.apply(CalculatorCommandKey::point);
    EXPECT_EQ(entry.tokens, calculatorLine("1.00000000000000e+20 * 0."));
    entry.tokens = calculatorLine("1.00000000000000e+20");
    entry.apply(CalculatorCommandKey::backspace);
    EXPECT_TRUE(entry.tokens.empty());
}

TEST(CalculatorEntryTest, EqualsEvaluatesRecordsAndRepeats) {
    Typist typist;
    typist.type("2 + 3 =");
    EXPECT_EQ(typist.entry.answer, 5);
    ASSERT_EQ(typist.records.size(), 1u);
    EXPECT_EQ(typist.records[0].expression, calculatorLine("2 + 3"));
    EXPECT_EQ(typist.records[0].value, 5);
    EXPECT_EQ(typist.records[0].date, kNow);
    typist.type("=");
    EXPECT_EQ(typist.entry.answer, 8) << "the tail + 3 again";
    EXPECT_EQ(typist.tokens(), calculatorLine("5 + 3"));
    EXPECT_EQ(typist.records.size(), 2u);
    EXPECT_NE(typist.records[0].id, typist.records[1].id);

    EXPECT_EQ(Typist().type("2 * 3 + 4 = =").entry.answer, 14);
    EXPECT_EQ(Typist().type("8 root 3 =").entry.answer, 2);
    EXPECT_EQ(Typist().type("8 neg root 3 =").entry.answer, -2);
    EXPECT_EQ(Typist().type("0.1 + 0.2 =").entry.answer, 0.3) << "rounded to 15 digits";

    Typist bracket;
    bracket.type("( 2 + 3 =");
    EXPECT_EQ(bracket.tokens(), calculatorLine("( 2 + 3 )"));
    EXPECT_EQ(bracket.entry.answer, 5);
    EXPECT_EQ(bracket.records.size(), 1u);
    bracket.type("=");
    EXPECT_EQ(bracket.entry.answer, 5) << "a bracket group has no tail to repeat";
    EXPECT_EQ(bracket.records.size(), 1u);

    Typist lone;
    lone.type("5 =");
    EXPECT_EQ(lone.entry.answer, 5);
    EXPECT_TRUE(lone.records.empty()) << "a lone number is no calculation";
    EXPECT_EQ(Typist().type("pi =").records.size(), 1u);
    EXPECT_EQ(Typist().type("=").entry, CalculatorEntry{});
}

TEST(CalculatorEntryTest, AFailedEqualsKeepsTheLineUntilTheNextKey) {
    Typist typist;
    typist.type("1 / 0 =");
    EXPECT_EQ(typist.entry.error, CalculatorError::divisionByZero);
    EXPECT_EQ(typist.tokens(), calculatorLine("1 / 0"));
    EXPECT_EQ(typist.entry.answer, std::nullopt);
    EXPECT_TRUE(typist.records.empty());
    typist.type("del");
    EXPECT_EQ(typist.entry.error, std::nullopt);
    EXPECT_EQ(typist.tokens(), calculatorLine("1 /"));

    // A repeated equals that fails keeps the older answer beside the error: 170! × 2 doubles
    // three more times within range, the fourth overflows.
    Typist repeated;
    repeated.type("170 ! * 2 = = = =");
    ASSERT_FALSE(repeated.entry.error);
    const auto answer = repeated.entry.answer;
    ASSERT_TRUE(answer);
    EXPECT_GT(*answer, 1e308);
    repeated.type("=");
    EXPECT_EQ(repeated.entry.error, CalculatorError::overflow);
    EXPECT_EQ(repeated.entry.answer, answer);
    EXPECT_EQ(repeated.records.size(), 4u);
}

TEST(CalculatorEntryTest, KeysAfterAnAnswerStartOverOrGoOnFromIt) {
    const auto after = [](const std::string& keys) {
        return Typist().type("2 + 3 = " + keys).entry;
    };
    EXPECT_EQ(after("*").tokens, calculatorLine("5 *"));
    EXPECT_EQ(after("4").tokens, calculatorLine("4"));
    EXPECT_EQ(after("sin").tokens, calculatorLine("sin( 5 )"));
    EXPECT_EQ(after("sq").tokens, calculatorLine("5 sq"));
    EXPECT_EQ(after("neg").tokens, calculatorLine("~ 5"));
    EXPECT_EQ(after("root").tokens, calculatorLine("5 ^ ( 1 /"));
    EXPECT_EQ(after("del"), CalculatorEntry{});
    const CalculatorEntry closed = after(")");
    EXPECT_EQ(closed.tokens, calculatorLine("2 + 3"));
    EXPECT_EQ(closed.answer, 5) << "a closing bracket after an answer is ignored";
    for (const char* keys : {"*", "4", "sin", "neg"})
        EXPECT_FALSE(after(keys).answer || after(keys).repeated) << keys;
}

TEST(CalculatorEntryTest, InsertedValuesReplaceATrailingNumber) {
    const auto inserted = [](const std::string& keys, double value) {
        Typist typist;
        typist.type(keys);
        typist.entry.insert(value);
        return typist.entry.tokens;
    };
    EXPECT_EQ(inserted("2 * - 3", 7), calculatorLine("2 * 7"));
    EXPECT_EQ(inserted("-", -4), calculatorLine("4"));
    EXPECT_EQ(inserted("pi", 2), calculatorLine("pi * 2"));
    EXPECT_EQ(inserted("2 +", -1.5), calculatorLine("2 + ~ 1.5"));
    EXPECT_EQ(inserted("2 + 3 =", 9), calculatorLine("9")) << "an answer gives way";
}

TEST(CalculatorEntryTest, TheOperandStartsAfterPostfixesAtItsBracket) {
    EXPECT_EQ(calculatorOperandStart(calculatorLine("2 * 3 ! !")), 2u);
    EXPECT_EQ(calculatorOperandStart(calculatorLine("2 * sin( ( 1 ) + 2 ) %")), 2u);
    EXPECT_EQ(calculatorOperandStart(calculatorLine("1 + 2 )")), 0u) << "no opener";
    EXPECT_EQ(calculatorAppendingDigit(7, "0"), "7");
    EXPECT_EQ(calculatorAppendingDigit(7, "0."), "0.7");
}

TEST(CalculatorEntryTest, CharactersStandForKeys) {
    const auto key = [](const char* character) { return calculatorKeyForCharacter(character); };
    for (const char* times : {"x", "X", "*", "\u00b7", "\u2219", "\u00d7"})
        EXPECT_EQ(key(times), CalculatorKey(CalculatorOperator::multiply)) << times;
    EXPECT_EQ(key("E"), std::nullopt);
    EXPECT_EQ(key("e"), CalculatorKey(CalculatorConstant::e));
    EXPECT_EQ(key("\u0663"), CalculatorKey(CalculatorDigit{3})) << "Arabic-Indic three";
    EXPECT_EQ(key("\uff0b"), CalculatorKey(CalculatorOperator::add)) << "fullwidth plus";
    EXPECT_EQ(key("\uff17"), CalculatorKey(CalculatorDigit{7})) << "fullwidth seven";
    EXPECT_EQ(key("\u2212"), CalculatorKey(CalculatorOperator::subtract));
    EXPECT_EQ(key("\u00b2"), CalculatorKey(CalculatorPostfix::square));
    EXPECT_EQ(key(","), CalculatorKey(CalculatorCommandKey::point));
    EXPECT_EQ(key("]"), CalculatorKey(CalculatorCommandKey::close));
    EXPECT_EQ(key("\u00bd"), std::nullopt) << "a half is no digit";
    EXPECT_EQ(key("ab"), std::nullopt);
}

}  // namespace
}  // namespace korvane
