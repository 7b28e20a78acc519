#pragma once

// TranslationResultViewModel: the card that shows a translated selection: the target language,
// the translation, the original and a Copy button. Copy puts the translation on the clipboard as
// plain text and reads "Copied" for 1.4 seconds after each press (every press times its own
// return). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "dictation/translation/translation_result.h"

namespace korvane::platform {
class Pasteboard;
}

namespace korvane {

class TranslationResultViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the translation result controller")

    // The target language's label: "German — Deutsch", or the name alone when both agree.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString translation READ translation CONSTANT)
    Q_PROPERTY(QString original READ original CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY copiedChanged)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged)

public:
    static constexpr Duration kCopiedDuration = std::chrono::milliseconds(1400);

    // `pasteboard` and `mainQueue` outlive the view model; `onClose` closes the card.
    TranslationResultViewModel(TranslationResult result, platform::Pasteboard& pasteboard,
                               Scheduler& mainQueue, std::function<void()> onClose,
                               QObject* parent = nullptr);

    QString title() const { return title_; }
    QString translation() const { return QString::fromStdString(result_.translation); }
    QString original() const { return QString::fromStdString(result_.original); }
    bool copied() const { return copied_; }
    QString copyTitle() const;
    QString copySymbol() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void close();

signals:
    void copiedChanged();

private:
    void setCopied(bool copied);

    TranslationResult result_;
    QString title_;
    platform::Pasteboard& pasteboard_;
    Scheduler& mainQueue_;
    std::function<void()> onClose_;
    bool copied_ = false;
    std::vector<Subscription> copiedResets_;
};

}  // namespace korvane
