#include "island/views/timer/island_timer_page_model.h"

#include <QVariantMap>
#include <algorithm>
#include <array>

#include "core/format/format_locale.h"
#include "core/localized.h"
#include "island/island_model.h"
#include "island/timer/island_timer_lengths.h"
#include "island/tools/texts/duration_text.h"
#include "island/tools/island_tool_requests.h"
#include "island/views/island_actions_object.h"
#include "island/views/timer/island_timer_view_model.h"
#include "platform/input/calculator_keyboard_capturing.h"
#include "tools/timer/timer_service.h"

namespace korvane {
namespace {

constexpr std::array<TimerDial::Unit, 3> kUnits = {TimerDial::Unit::hours, TimerDial::Unit::minutes,
                                                   TimerDial::Unit::seconds};

int valueOf(const TimerDial& dial, TimerDial::Unit unit) {
    switch (unit) {
        case TimerDial::Unit::hours:
            return dial.hours;
        case TimerDial::Unit::minutes:
            return dial.minutes;
        case TimerDial::Unit::seconds:
            return dial.seconds;
    }
    return 0;
}

// The dial with the wheel of `unit` set to `value`, held in that wheel's range.
TimerDial withValue(TimerDial dial, TimerDial::Unit unit, int value) {
    switch (unit) {
        case TimerDial::Unit::hours:
            dial.hours = std::clamp(value, 0, 23);
            break;
        case TimerDial::Unit::minutes:
            dial.minutes = std::clamp(value, 0, 59);
            break;
        case TimerDial::Unit::seconds:
            dial.seconds = std::clamp(value, 0, 59);
            break;
    }
    return dial;
}

std::string timerPageLocale() {
    return userFormatLocale();
}

}  // namespace

IslandTimerPageModel::IslandTimerPageModel(IslandTimerViewModel& timer,
                                           platform::CalculatorKeyboardCapturing* keyboard,
                                           QObject* parent)
    : QObject(parent),
      timer_(timer),
      keyboard_(keyboard),
      self_(std::make_shared<IslandTimerPageModel*>(this)) {
    TimerService& service = timer_.service();
    watches_.push_back(service.lastLength.subscribe([this](double) {
        if (!dial_)
            emit dialChanged();
    }));
    const auto chips = [this](const auto&) { emit chipsChanged(); };
    watches_.push_back(service.recents.subscribe(chips));
    watches_.push_back(service.countdown.subscribe(chips));
    // The island folding takes the page away from the keys.
    watches_.push_back(timer_.model().presentation.subscribe([this](IslandPresentation shown) {
        if (!isOpen(shown))
            endTyping(false);
    }));
    // A page opened anew starts again from the length last started.
    watches_.push_back(timer_.model().tab.subscribe([this](IslandTab tab) {
        if (tab != IslandTab::timer)
            endTyping(false);
        if (tab != IslandTab::timer || !dial_)
            return;
        dial_.reset();
        emit dialChanged();
    }));
}

IslandTimerPageModel::~IslandTimerPageModel() {
    *self_ = nullptr;
    if (typing_ && keyboard_)
        keyboard_->release();
}

TimerDial IslandTimerPageModel::shownDial() const {
    return dial_ ? *dial_ : TimerDial::ofSeconds(timer_.service().lastLength.get());
}

QVariantList IslandTimerPageModel::wheels() const {
    const TimerDial dial = shownDial();
    const std::string locale = timerPageLocale();
    QVariantList wheels;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        const int value = valueOf(dial, kUnits[i]);
        wheels.append(QVariantMap{
            {QStringLiteral("unit"), static_cast<int>(i)},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("label"), QString::fromStdString(durationUnitText(kUnits[i], locale))},
        });
    }
    return wheels;
}

bool IslandTimerPageModel::canStart() const {
    return shownDial().totalSeconds() >= 1;
}

QVariantList IslandTimerPageModel::chipRows() const {
    TimerService& service = timer_.service();
    QVariantList rows;
    for (const auto& row :
         islandTimerChipRows(service.countdown.get(), service.recents.get(), timerPageLocale())) {
        QVariantList chips;
        for (const IslandTimerChip& chip : row) {
            chips.append(QVariantMap{
                {QStringLiteral("seconds"), chip.seconds},
                {QStringLiteral("label"), QString::fromStdString(chip.label)},
                {QStringLiteral("help"), QString::fromStdString(chip.help)},
                {QStringLiteral("recent"), chip.recent},
                {QStringLiteral("current"), chip.current},
            });
        }
        rows.append(QVariant(chips));
    }
    return rows;
}

void IslandTimerPageModel::step(int unit, int steps) {
    if (unit < 0 || unit >= static_cast<int>(kUnits.size()) || steps == 0)
        return;
    dial_ = shownDial().stepping(kUnits[static_cast<std::size_t>(unit)], steps);
    emit dialChanged();
}

void IslandTimerPageModel::enter(int unit, const QString& typed) {
    if (unit < 0 || unit >= static_cast<int>(kUnits.size()))
        return;
    // The last two digits typed: "7" is 07, "75" held to the wheel's 59, "123" read as 23.
    QString digits;
    for (const QChar c : typed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    if (digits.isEmpty())
        return;
    const int value = digits.right(2).toInt();
    const TimerDial entered = withValue(shownDial(), kUnits[static_cast<std::size_t>(unit)], value);
    if (dial_ && *dial_ == entered) {
        // The field still shows what was typed; the wheel's text sets it back.
        emit dialChanged();
        return;
    }
    dial_ = entered;
    emit dialChanged();
}

void IslandTimerPageModel::scroll(int unit, double pixelDelta, double angleDelta, bool inverted,
                                  bool momentum) {
    if (unit < 0 || unit >= static_cast<int>(scrolls_.size()))
        return;
    step(unit, scrolls_[static_cast<std::size_t>(unit)].turn({.pixelDelta = pixelDelta,
                                                              .angleDelta = angleDelta,
                                                              .inverted = inverted,
                                                              .momentum = momentum}));
}

QString IslandTimerPageModel::dialHint() const {
    if (typing_)
        return QString::fromStdString(
            localized("IslandTimerPage", "Type the number, then press Enter"));
    if (keyboard_)
        return QString::fromStdString(
            localized("IslandTimerPage", "Scroll over a number, or click it and type"));
    return QString::fromStdString(localized("IslandTimerPage", "Scroll over a number to change it"));
}

void IslandTimerPageModel::startTyping(int unit) {
    if (!keyboard_ || unit < 0 || unit >= static_cast<int>(kUnits.size()) || typing_ == unit)
        return;
    endTyping(false);
    // A handler that finds the model gone passes every key on.
    if (!keyboard_->take([weak = std::weak_ptr(self_)](const platform::CalculatorKeyPress& key) {
            const auto self = weak.lock();
            return self && *self && (*self)->typeKey(key);
        }))
        return;
    typing_ = unit;
    typed_.clear();
    emit typingChanged();
}

void IslandTimerPageModel::stopTyping() {
    endTyping(false);
}

void IslandTimerPageModel::endTyping(bool drop) {
    if (!typing_)
        return;
    const int unit = *typing_;
    const QString typed = typed_;
    typing_.reset();
    typed_.clear();
    if (keyboard_)
        keyboard_->release();
    emit typingChanged();
    if (!drop)
        enter(unit, typed);
}

bool IslandTimerPageModel::typeKey(const platform::CalculatorKeyPress& key) {
    if (!typing_)
        return false;
    // A combination with Ctrl, Alt or Super is the focused application's.
    if (key.command || key.option || key.control)
        return false;
    switch (key.keyCode) {
        case 36:  // Return
        case 76:  // the keypad's Enter
            endTyping(false);
            return true;
        case 48: {  // Tab: on to the next wheel, or the first after the last
            const int next = (*typing_ + (key.shift ? 2 : 1)) % static_cast<int>(kUnits.size());
            endTyping(false);
            startTyping(next);
            return true;
        }
        case 53:  // Escape
            endTyping(true);
            return true;
        case 51:  // Backspace
            typed_.chop(1);
            emit typingChanged();
            return true;
        default:
            break;
    }
    const QString characters = QString::fromStdString(key.characters);
    if (characters.size() != 1 || characters.front() < QLatin1Char('0') ||
        characters.front() > QLatin1Char('9'))
        return false;
    typed_ = (typed_ + characters).right(2);
    emit typingChanged();
    return true;
}

void IslandTimerPageModel::startDial() {
    endTyping(false);
    if (canStart())
        start(shownDial().totalSeconds());
}

void IslandTimerPageModel::start(double seconds) {
    if (auto* tools = timer_.actions().record().tools())
        tools->startTimer(seconds);
}

}  // namespace korvane

#include "moc_island_timer_page_model.cpp"
