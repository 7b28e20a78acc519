#pragma once

// IslandCopyButtonModel: what the island's copy button (IslandCopyButton) decides. copy() puts a
// non-empty text on the clipboard as plain text, nothing else, and shows the copied state
// ("checkmark", the tooltip "Copied") for 1.5 s on the continuous clock. Each copy starts its own
// reset, never postponed by a later click, so two clicks 1 s apart end the copied state 1.5 s after
// the first. An empty text changes nothing. A reset that fires after the model is gone does
// nothing: it holds the model weakly.
//
// Each button's model is made by the view model of the view that shows the button, over the
// clipboard and timers that view model was built with; QML never makes one. It sits beside the
// assistant's views so that their view models make theirs too. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <deque>

#include "core/observable.h"

namespace korvane {

class Scheduler;

namespace platform {
class Pasteboard;
}

class IslandCopyButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view model of the view that shows the button")
    // What the button copies, already localized ("Copy this answer"); its accessibility label.
    Q_PROPERTY(QString help READ help WRITE setHelp NOTIFY changed)
    // The display text of the button's key combination ("Shift+Ctrl+C"); empty for none.
    Q_PROPERTY(QString shortcutLabel READ shortcutLabel WRITE setShortcutLabel NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

public:
    static constexpr int kCopiedMilliseconds = 1500;

    // Without a clipboard nothing is copied; without timers the copied state stays.
    IslandCopyButtonModel(platform::Pasteboard* pasteboard, Scheduler* timers,
                          QObject* parent = nullptr);
    ~IslandCopyButtonModel() override;

    QString help() const { return help_; }
    void setHelp(const QString& help);
    QString shortcutLabel() const { return shortcutLabel_; }
    void setShortcutLabel(const QString& label);
    bool copied() const { return copied_; }
    QString symbol() const;
    QString tooltip() const;

    // Returns whether the text was copied: false for an empty text or without a clipboard.
    Q_INVOKABLE bool copy(const QString& text);

signals:
    void changed();

private:
    void endCopied();

    platform::Pasteboard* pasteboard_;
    Scheduler* timers_;
    QString help_;
    QString shortcutLabel_;
    bool copied_ = false;
    // The resets still to come, oldest first; they all wait the same time, so they fire in order.
    std::deque<Subscription> resets_;
    std::size_t resetsFired_ = 0;
};

}  // namespace korvane
