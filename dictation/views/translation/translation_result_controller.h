#pragma once

// TranslationResultController: the floating card of a translated selection, shown when the island
// does not take the result. show() closes any card on screen, puts the translation on the
// clipboard at once (so it can be pasted without touching the card), and opens a new card in the
// middle of the screen under the pointer, frameless, above other windows and focused. While it
// shows, three monitors watch for its end: Escape typed anywhere (in the program's own windows it
// goes no further), and a left or right click outside the card, in any other program's window.
// It also closes with its close button and with the next show(); the translation stays on the
// clipboard.
//
// Main thread; the coordinator makes one and keeps it for the life of the process.

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "dictation/translation/translation_result.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace korvane::platform {
class EventMonitors;
class Pasteboard;
}

namespace korvane {

class TranslationResultViewModel;

class TranslationResultController : public QObject {
    Q_OBJECT

public:
    // All four outlive the controller; the engine has the Korvane.Dictation module.
    TranslationResultController(QQmlEngine& engine, platform::Pasteboard& pasteboard,
                                platform::EventMonitors& monitors, Scheduler& mainQueue,
                                QObject* parent = nullptr);
    ~TranslationResultController() override;

    void show(const TranslationResult& result);
    // Removes the card; nothing when none is shown.
    void close();

    // The card's window while one is shown.
    QQuickWindow* window() const;

private:
    void watchForTheEnd();

    QQmlEngine& engine_;
    platform::Pasteboard& pasteboard_;
    platform::EventMonitors& monitors_;
    Scheduler& mainQueue_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> card_;
    QPointer<TranslationResultViewModel> viewModel_;
    std::vector<Subscription> monitorTokens_;
};

}  // namespace korvane
