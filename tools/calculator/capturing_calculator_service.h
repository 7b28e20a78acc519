#pragma once

// CapturingCalculatorService: the island's calculator. It owns the line being typed, the tape of
// the last 100 calculations and the angle unit; it takes keys from the keypad, from the keyboard
// while it holds it (through its own keyboard capture, so the user types into the island while
// another application keeps the focus), and from the page's toolbar and tape; it copies results,
// pastes numbers and expressions, and types results into the application the user works in.
// Every outside effect goes through its CalculatorEnvironment.
//
// Main thread.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "tools/calculator/calculator_entry.h"
#include "tools/calculator/calculator_environment.h"
#include "tools/calculator/calculator_service.h"

namespace korvane {

// The last key that came from the keyboard, for the keypad to flash; `count` grows with every
// typed key, so that the same key typed twice is two changes.
struct CalculatorTypedKey {
    CalculatorKey key;
    int count = 0;
    friend bool operator==(const CalculatorTypedKey&, const CalculatorTypedKey&) = default;
};

class CapturingCalculatorService final : public CalculatorService {
public:
    static constexpr std::size_t kHistoryLimit = 100;

    explicit CapturingCalculatorService(CalculatorEnvironment environment);
    ~CapturingCalculatorService() override;

    Observable<CalculatorEntry> entry;
    Observable<std::vector<CalculatorRecord>> history;  // oldest first
    Observable<CalculatorAngleUnit> angleUnit;          // stored at every change
    Observable<bool> showsSecondFunctions{false};
    Observable<bool> isTyping{false};
    Observable<bool> typingRefused{false};
    Observable<std::optional<CalculatorTypedKey>> typed;
    Observable<std::optional<CalculatorTarget>> frontApp;

    void press(const CalculatorKey& key);
    void setAngleUnit(CalculatorAngleUnit unit);
    // The value shown, after evaluating a pending expression (which may add a record).
    std::optional<double> currentValue();
    void copy();
    void paste();
    // Gives the keyboard back, then types the value into the front application (or, where keys
    // may not be posted, copies it).
    void insertValue();
    // Up arrow (older) and down arrow through the tape.
    void recall(bool older);
    void appendHistory(CalculatorRecord record);
    // Empties the tape, in the store too.
    void clearHistory();
    // A record of the tape: its value goes into the line, or onto the clipboard.
    void use(const CalculatorRecord& record);
    void copy(const CalculatorRecord& record);
    void refreshFrontApp();

    // The keyboard capture's handler: true when the key was consumed.
    bool handleKey(const CalculatorKeyPress& press);
    void noteTyped(const CalculatorKey& key);

    void startObserving() override;
    void startTyping() override;
    void stopTyping() override;

private:
    void changeEntry(const std::function<void(CalculatorEntry&)>& change);

    CalculatorEnvironment environment_;
    std::optional<std::size_t> recalled_;
    std::vector<Subscription> observers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
