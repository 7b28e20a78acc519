#pragma once

// TranslationResultController: the floating card of a translated selection, shown when the island
// does not take the result. show() closes any card on screen, puts the translation on the
// clipboard at once (so it can be pasted without touching the card), and opens a new card in the
// middle of the screen under the pointer, frameless, above other windows and focused. The card
// closes on Escape, with its close button, with the next show(), and when it loses the focus (the
// user clicked or switched elsewhere); the translation stays on the clipboard.
//
// Main thread; the coordinator makes one and keeps it for the life of the process.

#include <QObject>
#include <QPointer>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "dictation/translation/translation_result.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace korvane::platform {
class Pasteboard;
}

namespace korvane {

class TranslationResultViewModel;

class TranslationResultController : public QObject {
    Q_OBJECT

public:
    // All three outlive the controller; the engine has the Korvane.Dictation module.
    TranslationResultController(QQmlEngine& engine, platform::Pasteboard& pasteboard,
                                Scheduler& mainQueue, QObject* parent = nullptr);
    ~TranslationResultController() override;

    void show(const TranslationResult& result);
    // Removes the card; nothing when none is shown.
    void close();

    // The card's window while one is shown.
    QQuickWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQmlEngine& engine_;
    platform::Pasteboard& pasteboard_;
    Scheduler& mainQueue_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> card_;
    QPointer<TranslationResultViewModel> viewModel_;
    bool activated_ = false;
};

}  // namespace korvane
