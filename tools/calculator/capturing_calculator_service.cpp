#include "tools/calculator/capturing_calculator_service.h"

#include "platform/input/calculator_keyboard_capturing.h"
#include "tools/calculator/calculator_evaluator.h"
#include "tools/calculator/calculator_number_text.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/calculator_typing_command.h"

namespace korvane {

namespace {

std::vector<CalculatorRecord> lastRecords(std::vector<CalculatorRecord> records,
                                          std::size_t limit) {
    if (records.size() > limit)
        records.erase(records.begin(),
                      records.begin() + static_cast<std::ptrdiff_t>(records.size() - limit));
    return records;
}

}  // namespace

CapturingCalculatorService::CapturingCalculatorService(CalculatorEnvironment environment)
    : history(lastRecords(environment.store->loadHistory(), kHistoryLimit)),
      angleUnit(environment.store->loadAngleUnit()),
      environment_(std::move(environment)) {}

CapturingCalculatorService::~CapturingCalculatorService() {
    stopTyping();
}

void CapturingCalculatorService::changeEntry(const std::function<void(CalculatorEntry&)>& change) {
    CalculatorEntry changed = entry.get();
    change(changed);
    entry.set(std::move(changed));
}

void CapturingCalculatorService::press(const CalculatorKey& key) {
    recalled_.reset();
    const CalculatorAngleUnit unit = angleUnit.get();
    const WallTime now = environment_.now();
    std::optional<CalculatorRecord> record;
    changeEntry([&](CalculatorEntry& line) {
        const auto* command = std::get_if<CalculatorCommandKey>(&key);
        if (command && *command == CalculatorCommandKey::clear) {
            line = {};
        } else if (command && *command == CalculatorCommandKey::equals) {
            record = line.equals(unit, now);
        } else {
            line.error.reset();
            if (line.answer)
                line.apply(key, *line.answer);
            else
                line.apply(key);
        }
    });
    if (record)
        appendHistory(std::move(*record));
}

void CapturingCalculatorService::setAngleUnit(CalculatorAngleUnit unit) {
    angleUnit.set(unit);
    environment_.store->saveAngleUnit(unit);
}

void CapturingCalculatorService::appendHistory(CalculatorRecord record) {
    std::vector<CalculatorRecord> records = history.get();
    records.push_back(std::move(record));
    records = lastRecords(std::move(records), kHistoryLimit);
    environment_.store->saveHistory(records);
    history.set(std::move(records));
}

void CapturingCalculatorService::clearHistory() {
    recalled_.reset();
    environment_.store->saveHistory({});
    history.set({});
}

void CapturingCalculatorService::use(const CalculatorRecord& record) {
    recalled_.reset();
    changeEntry([&](CalculatorEntry& line) { line.insert(record.value); });
}

void CapturingCalculatorService::copy(const CalculatorRecord& record) {
    environment_.writeClipboard(calculatorPlainText(record.value, environment_.locale()));
    if (report)
        report(CalculatorReport::copied);
}

void CapturingCalculatorService::recall(bool older) {
    const std::size_t count = history.get().size();
    if (count == 0)
        return;
    std::size_t target = 0;
    if (!recalled_) {
        if (!older)
            return;
        target = count - 1;
    } else {
        target = older ? (*recalled_ > 0 ? *recalled_ - 1 : 0) : *recalled_ + 1;
    }
    if (target >= count) {
        recalled_.reset();
        entry.set({});
        return;
    }
    recalled_ = target;
    CalculatorEntry line;
    line.tokens = history.get()[target].expression;
    entry.set(std::move(line));
}

std::optional<double> CapturingCalculatorService::currentValue() {
    const CalculatorEntry& line = entry.get();
    if (!line.answer && !line.error && CalculatorEvaluator::isExpression(line.tokens))
        press(CalculatorCommandKey::equals);
    if (entry.get().answer)
        return entry.get().answer;
    if (entry.get().error)
        return std::nullopt;
    return CalculatorEvaluator::evaluate(entry.get().tokens, angleUnit.get());
}

void CapturingCalculatorService::copy() {
    const auto value = currentValue();
    if (!value) {
        if (report)
            report(CalculatorReport::nothingToCopy);
        return;
    }
    environment_.writeClipboard(calculatorPlainText(*value, environment_.locale()));
    if (report)
        report(CalculatorReport::copied);
}

void CapturingCalculatorService::insertValue() {
    const auto value = currentValue();
    if (!value) {
        if (report)
            report(CalculatorReport::nothingToCopy);
        return;
    }
    const std::string text = calculatorPlainText(*value, environment_.locale());
    // The capture would take the typed keys back from the front application.
    stopTyping();
    if (environment_.canPostKeys()) {
        environment_.type(text);
        if (report)
            report(CalculatorReport::inserted);
    } else {
        environment_.writeClipboard(text);
        if (report)
            report(CalculatorReport::copiedWithoutAccessibility);
    }
}

void CapturingCalculatorService::paste() {
    const auto text = environment_.readClipboard();
    const auto content = text ? calculatorPasteContent(*text, environment_.locale()) : std::nullopt;
    if (!content) {
        // A clipboard without text (empty, a picture, files) holds no number, long or short.
        const bool tooLong = text && calculatorPasteIsTooLong(*text, environment_.locale());
        if (report)
            report(tooLong ? CalculatorReport::tooLongToPaste : CalculatorReport::nothingToPaste);
        return;
    }
    if (const auto* number = std::get_if<double>(&*content)) {
        recalled_.reset();
        changeEntry([&](CalculatorEntry& line) { line.insert(*number); });
        return;
    }
    for (const CalculatorKey& key : std::get<std::vector<CalculatorKey>>(*content))
        press(key);
}

void CapturingCalculatorService::refreshFrontApp() {
    frontApp.set(environment_.frontApp());
}

void CapturingCalculatorService::startTyping() {
    if (isTyping.get() || environment_.keyboardIsTaken())
        return;
    std::weak_ptr<bool> alive = alive_;
    const bool taken = environment_.keyboard->take([this, alive](const CalculatorKeyPress& key) {
        return !alive.expired() && handleKey(key);
    });
    isTyping.set(taken);
    typingRefused.set(!taken);
}

void CapturingCalculatorService::stopTyping() {
    if (!isTyping.get())
        return;
    environment_.keyboard->release();
    isTyping.set(false);
}

bool CapturingCalculatorService::handleKey(const CalculatorKeyPress& key) {
    if (environment_.keyboardIsTaken()) {
        stopTyping();
        return false;
    }
    const auto command = calculatorCommand(key);
    if (!command) {
        stopTyping();
        return false;
    }
    if (const auto* typedKey = std::get_if<CalculatorKey>(&*command)) {
        press(*typedKey);
        noteTyped(*typedKey);
        return true;
    }
    switch (std::get<CalculatorTypingAction>(*command)) {
        case CalculatorTypingAction::ignore:
            break;
        case CalculatorTypingAction::escape:
            if (!entry.get().tokens.empty() || entry.get().answer) {
                press(CalculatorCommandKey::clear);
                noteTyped(CalculatorCommandKey::clear);
            } else {
                stopTyping();
                if (report)
                    report(CalculatorReport::dismissed);
            }
            break;
        case CalculatorTypingAction::previous:
            recall(true);
            break;
        case CalculatorTypingAction::next:
            recall(false);
            break;
        case CalculatorTypingAction::insert:
            insertValue();
            break;
        case CalculatorTypingAction::paste:
            paste();
            break;
        case CalculatorTypingAction::copy:
            copy();
            break;
    }
    return true;
}

void CapturingCalculatorService::noteTyped(const CalculatorKey& key) {
    const int count = typed.get() ? typed.get()->count + 1 : 1;
    typed.set(CalculatorTypedKey{key, count});
}

void CapturingCalculatorService::startObserving() {
    if (!observers_.empty())
        return;
    if (environment_.observeApplicationActivated)
        observers_.push_back(environment_.observeApplicationActivated([this] {
            stopTyping();
            refreshFrontApp();
        }));
    if (environment_.observeSleepAndSessionAway)
        observers_.push_back(environment_.observeSleepAndSessionAway([this] { stopTyping(); }));
}

}  // namespace korvane
