#pragma once

// IslandTimerPageModel: what the Timer page adds to the shared timer view model: the length on
// its dial and the "Quick Start" chips. The dial shows the length last started until the user
// turns a wheel, then keeps that length, across countdowns too, until the page is opened anew.
// Each wheel (hours, minutes, seconds) steps by TimerDial's rules, or takes a number typed into
// it: a click on its number takes the keyboard (through a capture of the page's own, as the
// calculator takes it, while another application keeps the focus) until Return, Tab, Escape, a
// click on another wheel, Start or the page leaving; "Start" is offered from one second on. The
// chips follow the service's recents and countdown. Starting goes through the island's actions.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/timer/island_scroll_steps.h"
#include "tools/timer/timer_dial.h"

namespace korvane {

class IslandTimerViewModel;

namespace platform {
class CalculatorKeyboardCapturing;
struct CalculatorKeyPress;
}  // namespace platform

class IslandTimerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content")

    // The wheels, in their order: each a map of unit (0 hours, 1 minutes, 2 seconds), text
    // ("05"), value (5) and label (the unit's word).
    Q_PROPERTY(QVariantList wheels READ wheels NOTIFY dialChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY dialChanged)
    // The chips' rows, top to bottom: each a list of maps of seconds, label, help, recent,
    // current.
    Q_PROPERTY(QVariantList chipRows READ chipRows NOTIFY chipsChanged)
    // The wheel whose number is being typed (0 hours, 1 minutes, 2 seconds), -1 while none, and
    // the digits typed into it so far (empty: none yet, the wheel's own number shows).
    Q_PROPERTY(int typingUnit READ typingUnit NOTIFY typingChanged)
    Q_PROPERTY(QString typedText READ typedText NOTIFY typingChanged)
    // The line under the dial's title: how its numbers change.
    Q_PROPERTY(QString dialHint READ dialHint NOTIFY typingChanged)
    // Whether a click on a wheel's number takes the keyboard to type one (no keyboard capture, no
    // typing: the number is only turned).
    Q_PROPERTY(bool canType READ canType CONSTANT)

public:
    // The timer view model and `keyboard` outlive the page model; without a keyboard no number
    // can be typed.
    explicit IslandTimerPageModel(IslandTimerViewModel& timer,
                                  platform::CalculatorKeyboardCapturing* keyboard = nullptr,
                                  QObject* parent = nullptr);
    ~IslandTimerPageModel() override;

    TimerDial shownDial() const;
    QVariantList wheels() const;
    bool canStart() const;
    QVariantList chipRows() const;
    int typingUnit() const { return typing_ ? *typing_ : -1; }
    QString typedText() const { return typed_; }
    QString dialHint() const;
    bool canType() const { return keyboard_ != nullptr; }

    // Turns the wheel of `unit` by `steps` (up when positive).
    Q_INVOKABLE void step(int unit, int steps);
    // What was typed into the wheel of `unit` once its field was clicked: the last two digits,
    // held in the wheel's range (hours to 23, minutes and seconds to 59); nothing else counts,
    // and no digit changes nothing.
    Q_INVOKABLE void enter(int unit, const QString& typed);
    // Takes the keyboard for typing a number into the wheel of `unit` (what was typed into another
    // wheel is entered first). Digits go in (the last two count), Backspace takes one back,
    // Return and Tab enter the number (Tab going on to the next wheel), Escape drops it; other
    // keys pass on to the application that has the focus.
    Q_INVOKABLE void startTyping(int unit);
    // Enters what was typed and gives the keyboard back.
    Q_INVOKABLE void stopTyping();
    // A scroll event over the wheel of `unit` (IslandScrollSteps::Event's fields).
    Q_INVOKABLE void scroll(int unit, double pixelDelta, double angleDelta, bool inverted,
                            bool momentum);
    // Starts the dial's length, or a chip's.
    Q_INVOKABLE void startDial();
    Q_INVOKABLE void start(double seconds);

signals:
    void dialChanged();
    void chipsChanged();
    void typingChanged();

private:
    bool typeKey(const platform::CalculatorKeyPress& key);
    // Ends the typing, entering what was typed unless `drop`.
    void endTyping(bool drop);

    IslandTimerViewModel& timer_;
    platform::CalculatorKeyboardCapturing* keyboard_;
    std::optional<int> typing_;
    QString typed_;
    // Lets a key handler that outlives the model know it is gone.
    std::shared_ptr<IslandTimerPageModel*> self_;
    std::optional<TimerDial> dial_;
    std::array<IslandScrollSteps, 3> scrolls_{};
    std::vector<Subscription> watches_;
};

}  // namespace korvane
