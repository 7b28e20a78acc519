// The calculator service over a keyboard capture sim, an in-memory defaults store and a recorded
// environment: the tape and its limit, recall with the arrows, copy, paste and insert, typing
// keys in and giving the keyboard back, and what each key press means while it holds it.

#include "tools/calculator/capturing_calculator_service.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/pasted_clipboards.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/calculator_typing_command.h"
#include "tools/calculator/testing/calculator_lines.h"

namespace korvane {
namespace {

using korvane::testing::calculatorKeys;
using korvane::testing::calculatorLine;
using platform::CalculatorKeyPress;

const WallTime kServiceNow = WallTime(std::chrono::seconds(1'800'000'000));

CalculatorKeyPress typedCharacter(const std::string& characters, std::uint16_t keyCode = 0) {
    return {
        .characters = characters, .charactersIgnoringModifiers = characters, .keyCode = keyCode};
}
CalculatorKeyPress keyCode(std::uint16_t code) {
    return {.keyCode = code};
}
CalculatorKeyPress withCommand(const std::string& letter, std::uint16_t code = 0) {
    return {.characters = letter,
            .charactersIgnoringModifiers = letter,
            .keyCode = code,
            .command = true};
}

class CapturingCalculatorServiceTest : public ::testing::Test {
protected:
    CalculatorEnvironment environment() {
        return {
            .keyboard = &keyboard,
            .store = &store,
            .keyboardIsTaken = [this] { return keyboardTaken; },
            .canPostKeys = [this] { return mayPostKeys; },
            .type = [this](const std::string& text) { typedText.push_back(text); },
            .readClipboard = [this] { return clipboard; },
            .writeClipboard = [this](const std::string& text) { clipboard = text; },
            .frontApp =
                [] {
                    return CalculatorTarget{"Mousepad", 4242};
                },
            .locale = [] { return std::string("en_US"); },
            .now = [] { return kServiceNow; },
            .observeApplicationActivated =
                [this](std::function<void()> handler) {
                    activated = std::move(handler);
                    return Subscription([this] { activated = nullptr; });
                },
            .observeSleepAndSessionAway =
                [this](std::function<void()> handler) {
                    away = std::move(handler);
                    return Subscription([this] { away = nullptr; });
                },
        };
    }
    std::unique_ptr<CapturingCalculatorService> makeService() {
        auto made = std::make_unique<CapturingCalculatorService>(environment());
        made->report = [this](CalculatorReport report) { reports.push_back(report); };
        return made;
    }
    void press(const std::string& keys) {
        for (const CalculatorKey& key : calculatorKeys(keys))
            service->press(key);
    }

    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsCalculatorStore store{defaults.standard()};
    bool keyboardTaken = false;
    bool mayPostKeys = true;
    std::vector<std::string> typedText;
    std::optional<std::string> clipboard;
    std::function<void()> activated;
    std::function<void()> away;
    std::vector<CalculatorReport> reports;
    std::unique_ptr<CapturingCalculatorService> service = makeService();
};

TEST_F(CapturingCalculatorServiceTest, KeepsTheLastHundredRecordsAcrossARestart) {
    for (int i = 0; i < 101; ++i)
        press("clear " + std::to_string(i) + " + 1 =");
    ASSERT_EQ(service->history.get().size(), 100u);
    EXPECT_EQ(service->history.get().front().value, 2) << "the oldest went";
    EXPECT_EQ(service->history.get().back().value, 101);
    EXPECT_EQ(service->history.get().back().date, kServiceNow);

    service->setAngleUnit(CalculatorAngleUnit::radians);
    service = makeService();
    EXPECT_EQ(service->history.get().size(), 100u);
    EXPECT_EQ(service->history.get().back().expression, calculatorLine("100 + 1"));
    EXPECT_EQ(service->angleUnit.get(), CalculatorAngleUnit::radians);

    // A longer stored tape is cut to its last hundred; an empty one removes the key.
    std::vector<CalculatorRecord> long_(120, service->history.get().front());
    long_.back().value = 7;
    store.saveHistory(long_);
    service = makeService();
    EXPECT_EQ(service->history.get().size(), 100u);
    EXPECT_EQ(service->history.get().back().value, 7);
    store.saveHistory({});
    EXPECT_FALSE(defaults.standard().get("islandCalculatorHistory"));
}

TEST_F(CapturingCalculatorServiceTest, AnUnreadableStoreStartsEmptyInDegrees) {
    defaults.standard().set("islandCalculatorHistory", platform::PlistData{'[', '{', 'x'});
    defaults.standard().set("islandCalculatorAngleUnit", std::string("gradians"));
    service = makeService();
    EXPECT_TRUE(service->history.get().empty());
    EXPECT_EQ(service->angleUnit.get(), CalculatorAngleUnit::degrees);
}

TEST_F(CapturingCalculatorServiceTest, TheArrowsRecallRecordsIntoTheLine) {
    service->recall(true);
    EXPECT_EQ(service->entry.get(), CalculatorEntry{}) << "an empty tape";
    press("1 + 1 = clear 2 + 2 = clear");
    service->recall(false);
    EXPECT_TRUE(service->entry.get().tokens.empty()) << "down before up does nothing";
    service->recall(true);
    EXPECT_EQ(service->entry.get().tokens, calculatorLine("2 + 2"));
    service->recall(true);
    service->recall(true);
    EXPECT_EQ(service->entry.get().tokens, calculatorLine("1 + 1")) << "stops at the oldest";
    EXPECT_FALSE(service->entry.get().answer);
    service->recall(false);
    service->recall(false);
    EXPECT_EQ(service->entry.get(), CalculatorEntry{}) << "past the newest";
}

TEST_F(CapturingCalculatorServiceTest, CopiesPastesAndInserts) {
    service->copy();
    EXPECT_EQ(reports.back(), CalculatorReport::nothingToCopy);
    press("2 + 3");
    service->copy();
    EXPECT_EQ(clipboard, "5");
    EXPECT_EQ(reports.back(), CalculatorReport::copied);
    EXPECT_EQ(service->history.get().size(), 1u) << "copying evaluated the line";

    press("clear");
    clipboard = "  42 \n";
    service->paste();
    EXPECT_EQ(service->entry.get().tokens, calculatorLine("42"));
    // A pasted negative zero is a zero: no sign hides in its number token.
    clipboard = "-0";
    press("clear 2 *");
    service->paste();
    EXPECT_EQ(service->entry.get().tokens, calculatorLine("2 * 0"));
    clipboard = "2+3=";
    press("clear");
    service->paste();
    EXPECT_EQ(service->entry.get().answer, 5);
    EXPECT_EQ(service->history.get().size(), 2u);
    // Text past 200 characters is too long when it begins as a number or a calculation does,
    // and no number otherwise.
    const struct {
        std::optional<std::string> text;
        CalculatorReport report;
    } refused[] = {
        {"abc", CalculatorReport::nothingToPaste},
        {"+", CalculatorReport::nothingToPaste},
        {std::nullopt, CalculatorReport::nothingToPaste},
        {std::string(201, '1'), CalculatorReport::tooLongToPaste},
        {" 2 \u00d7 " + std::string(300, '3'), CalculatorReport::tooLongToPaste},
        {std::string(201, 'a'), CalculatorReport::nothingToPaste},
        {"Total: " + std::string(300, '3'), CalculatorReport::tooLongToPaste},
    };
    for (const auto& [text, report] : refused) {
        reports.clear();
        clipboard = text;
        service->paste();
        EXPECT_EQ(reports, std::vector{report}) << text.value_or("no text").substr(0, 20);
    }

    service->startTyping();
    press("clear 6 * 7");
    service->insertValue();
    EXPECT_FALSE(keyboard.held()) << "the keyboard goes back before typing";
    EXPECT_EQ(typedText, std::vector<std::string>{"42"});
    EXPECT_EQ(reports.back(), CalculatorReport::inserted);
    mayPostKeys = false;
    service->insertValue();
    EXPECT_EQ(clipboard, "42");
    EXPECT_EQ(reports.back(), CalculatorReport::copiedWithoutAccessibility);
    EXPECT_EQ(typedText.size(), 1u);
}

// The numbers of a pasted calculation are read as a pasted number is, whatever their separators:
// each of a number's commas and points was a decimal point, so 1,000.5 was 1.0005.
TEST_F(CapturingCalculatorServiceTest, APastedCalculationReadsItsNumbersLikeAPastedNumber) {
    const struct {
        const char* text;
        double answer;
    } cases[] = {
        {"12*(3+4) - 1,000.5 =", -916.5},
        {"1,234,567 + 1 =", 1'234'568},
        {"1.234,5 * 2 =", 2469},
        {"1,5 + 2,25 =", 3.75},
        {"0,125 * 8 =", 1},
        {".5 + 1 =", 1.5},
        {"2 + 3. =", 5},
    };
    for (const auto& [text, answer] : cases) {
        press("clear");
        clipboard = text;
        service->paste();
        EXPECT_EQ(service->entry.get().answer, answer) << text;
    }
}

// Three figures after a lone comma or point group them unless the locale writes its decimals so.
TEST(CalculatorPasteContentTest, ALoneSeparatorBeforeThreeFiguresFollowsTheLocale) {
    const auto keys = [](const char* text, const char* locale) {
        const auto content = calculatorPasteContent(text, locale);
        return content && std::holds_alternative<std::vector<CalculatorKey>>(*content)
                   ? std::get<std::vector<CalculatorKey>>(*content)
                   : std::vector<CalculatorKey>{};
    };
    EXPECT_EQ(keys("1.234+1", "de_DE"), calculatorKeys("1234 + 1"));
    EXPECT_EQ(keys("1,234+1", "de_DE"), calculatorKeys("1.234 + 1"));
    EXPECT_EQ(keys("1,234+1", "en_US"), calculatorKeys("1234 + 1"));
    EXPECT_EQ(keys("1.234+1", "en_US"), calculatorKeys("1.234 + 1"));
}

// A paste of 40 MB of digits is a number too long to take, and is refused without being read a
// character at a time: split into characters it took 34 seconds here (and a gigabyte), the
// refusal a tenth of a second. The bound is a hundred times that, for a loaded machine.
TEST_F(CapturingCalculatorServiceTest, AFortyMegabytePasteIsRefusedAtOnce) {
    press("clear 2 +");
    clipboard = std::string(40'000'000, '1');
    const auto start = std::chrono::steady_clock::now();
    service->paste();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(reports, std::vector{CalculatorReport::tooLongToPaste});
    EXPECT_EQ(service->entry.get().tokens, calculatorLine("2 +"));
}

// The clipboards without a number, read as the program reads its clipboard's text: each is said
// to hold no number and leaves the line as it was. A clipboard without text had been read for
// its length all the same, and the program died on it.
TEST_F(CapturingCalculatorServiceTest, APasteOfAClipboardWithoutANumberSaysSoAndKeepsTheLine) {
    platform::PasteboardSim pasteboard;
    CalculatorEnvironment reading = environment();
    reading.readClipboard = [&pasteboard] { return pasteboard.text(); };
    service = std::make_unique<CapturingCalculatorService>(std::move(reading));
    service->report = [this](CalculatorReport report) { reports.push_back(report); };
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        SCOPED_TRACE(clipboard.name);
        std::vector<platform::PasteboardRepresentation> contents;
        for (const auto& [type, bytes] : clipboard.representations)
            contents.push_back({type, bytes});
        pasteboard.writeFromOtherApp(std::move(contents));
        press("clear 2 +");
        reports.clear();
        service->paste();
        EXPECT_EQ(reports, std::vector{CalculatorReport::nothingToPaste});
        EXPECT_EQ(service->entry.get().tokens, calculatorLine("2 +"));
    }
}

TEST_F(CapturingCalculatorServiceTest, TypedKeysReachTheLineWhileItHoldsTheKeyboard) {
    keyboardTaken = true;
    service->startTyping();
    EXPECT_FALSE(service->isTyping.get()) << "dictation holds the keyboard";
    EXPECT_EQ(keyboard.takes, 0);
    keyboardTaken = false;

    keyboard.refuses = true;
    service->startTyping();
    EXPECT_TRUE(service->typingRefused.get());
    keyboard.refuses = false;
    service->startTyping();
    ASSERT_TRUE(service->isTyping.get());
    EXPECT_FALSE(service->typingRefused.get());

    for (const char* c : {"2", "+", "3", "\u00d7", "4"})
        EXPECT_TRUE(keyboard.press(typedCharacter(c))) << c;
    EXPECT_TRUE(keyboard.press(keyCode(36)));  // Return is equals
    EXPECT_EQ(service->entry.get().answer, 14);
    ASSERT_TRUE(service->typed.get());
    EXPECT_EQ(service->typed.get()->key, CalculatorKey(CalculatorCommandKey::equals));
    const int count = service->typed.get()->count;
    keyboard.press(typedCharacter("1"));
    keyboard.press(typedCharacter("1"));
    EXPECT_EQ(service->typed.get()->count, count + 2) << "the same key twice is two changes";

    EXPECT_TRUE(keyboard.press(typedCharacter("q"))) << "unknown printable keys are swallowed";
    EXPECT_TRUE(keyboard.press(keyCode(123))) << "arrows that move nothing are swallowed";
    EXPECT_TRUE(keyboard.press(withCommand("c")));
    EXPECT_EQ(clipboard, "11");

    // Escape clears a shown line, then on an empty display gives the keyboard back.
    EXPECT_TRUE(keyboard.press(keyCode(53)));
    EXPECT_TRUE(service->entry.get().tokens.empty());
    EXPECT_EQ(service->typed.get()->key, CalculatorKey(CalculatorCommandKey::clear));
    EXPECT_TRUE(keyboard.press(keyCode(53)));
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_EQ(reports.back(), CalculatorReport::dismissed);

    // A shortcut of another program ends typing and passes on; so does a key once dictation
    // takes the keyboard.
    service->startTyping();
    EXPECT_FALSE(keyboard.press(withCommand("s")));
    EXPECT_FALSE(service->isTyping.get());
    service->startTyping();
    keyboardTaken = true;
    EXPECT_FALSE(keyboard.press(typedCharacter("5")));
    EXPECT_FALSE(service->isTyping.get());
}

TEST_F(CapturingCalculatorServiceTest, AnotherApplicationBecomingActiveEndsTyping) {
    service->startObserving();
    service->startObserving();
    service->startTyping();
    ASSERT_TRUE(activated);
    activated();
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_EQ(service->frontApp.get(), (CalculatorTarget{"Mousepad", 4242}));
    service.reset();
    EXPECT_FALSE(activated) << "the observer goes with the service";
}

TEST_F(CapturingCalculatorServiceTest, SleepOrTheSessionGoingAwayGivesTheKeyboardBack) {
    service->startObserving();
    service->startTyping();
    ASSERT_TRUE(away);
    away();
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_FALSE(keyboard.held());
    service.reset();
    EXPECT_FALSE(away) << "the observer goes with the service";
}

TEST(CalculatorTypingCommandTest, EachKeyPressMeansOneCommand) {
    using Action = CalculatorTypingAction;
    struct Case {
        const char* name;
        CalculatorKeyPress press;
        std::optional<CalculatorTypingCommand> command;
    };
    const auto option = [](CalculatorKeyPress press) {
        press.option = true;
        return press;
    };
    const auto control = [](CalculatorKeyPress press) {
        press.control = true;
        return press;
    };
    const Case cases[] = {
        {"Ctrl+Return", withCommand("", 36), Action::insert},
        {"Ctrl+Enter", withCommand("", 76), Action::insert},
        {"Ctrl+Backspace", withCommand("", 51), CalculatorKey(CalculatorCommandKey::clear)},
        {"Ctrl+C", withCommand("c"), Action::copy},
        {"Ctrl+Shift+V", withCommand("V"), Action::paste},
        {"Ctrl+S", withCommand("s"), std::nullopt},
        {"Super+1", control(typedCharacter("1")), std::nullopt},
        {"Alt+minus", option(keyCode(27)), CalculatorKey(CalculatorCommandKey::changeSign)},
        {"Return", keyCode(36), CalculatorKey(CalculatorCommandKey::equals)},
        {"Backspace", keyCode(51), CalculatorKey(CalculatorCommandKey::backspace)},
        {"Escape", keyCode(53), Action::escape},
        {"Delete", keyCode(117), CalculatorKey(CalculatorCommandKey::clear)},
        {"Down", keyCode(125), Action::next},
        {"Up", keyCode(126), Action::previous},
        {"Home", keyCode(115), Action::ignore},
        {"F5", keyCode(96), std::nullopt},
        {"7", typedCharacter("7"), CalculatorKey(CalculatorDigit{7})},
        {"keypad *", typedCharacter("*", 67), CalculatorKey(CalculatorOperator::multiply)},
        {"Alt+q", option(typedCharacter("q")), std::nullopt},
        {"q", typedCharacter("q"), Action::ignore},
        {"two characters", typedCharacter("12"), Action::ignore},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculatorCommand(c.press), c.command) << c.name;
}

}  // namespace
}  // namespace korvane
