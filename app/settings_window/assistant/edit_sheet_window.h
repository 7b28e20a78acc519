#pragma once

// EditSheetWindow: the window plumbing the edit sheets share (the remote engine's, the session
// template's). It holds one sheet at a time: a QML view over a view model of its own. show()
// replaces the sheet shown before; the `dismiss` it hands the view model's maker closes the
// window once the click that called it (Save, Cancel) is done, unless another sheet has been
// shown by then; closing the window (its title bar's close button, the window manager's close)
// drops the sheet as Cancel does. A sheet of the window it was asked from
// goes with that window when it closes, and as the sheet goes the keyboard goes back to that
// window, on the control that had it (the one that opened the sheet): the window manager left
// the keyboard with no window. A view that does not load is logged and the window shown all the
// same. Main thread.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickView;
class QWindow;

namespace korvane::app {

class EditSheetWindow {
public:
    // How the window looks; `logName` names it in the log.
    struct Look {
        QString title;
        QUrl source;
        Qt::WindowFlags flags;
        // A window of this size that cannot be resized; none: the view's own size, resizable.
        std::optional<QSize> fixedSize;
        const char* logName = "EditSheetWindow";
        // The window takes the view's size and follows it as the view grows (a card whose
        // wrapped texts settle its height), instead of the view taking the window's.
        bool sizedByView = false;
        // Called with the window once its look is set, just before it is first shown: for hints
        // a window manager reads only as it takes the window on.
        std::function<void(QWindow&)> beforeShow;
        // The sheet belongs to the window it was asked from (the settings window, the assistant
        // panel): a dialog (Qt::Dialog) is placed over it and kept above it. A window of its own
        // (the first-run window) sets this false.
        bool ofTheAskingWindow = true;
    };
    // Makes the sheet's view model (bound to the view as its `viewModel`) over `dismiss`.
    using MakeViewModel = std::function<std::unique_ptr<QObject>(std::function<void()> dismiss)>;
    // The window's look, from the view model just made.
    using LookOf = std::function<Look(const QObject& viewModel)>;

    // `engine` (configured with configureQmlEngine) outlives the window.
    explicit EditSheetWindow(QQmlEngine& engine);
    ~EditSheetWindow();
    EditSheetWindow(const EditSheetWindow&) = delete;
    EditSheetWindow& operator=(const EditSheetWindow&) = delete;

    void show(const MakeViewModel& makeViewModel, const LookOf& lookOf);
    void close();

    // The window and its view model while a sheet is open; null otherwise.
    QQuickView* window() const { return window_.get(); }
    QObject* viewModel() const { return viewModel_.get(); }

private:
    // Drops the sheet; with `giveTheKeyboardBack`, the asking window takes the keyboard when the
    // sheet had it.
    void drop(bool giveTheKeyboardBack);

    QQmlEngine& engine_;
    std::unique_ptr<QObject> viewModel_;
    std::unique_ptr<QQuickView> window_;
    // The window the sheet was asked from, which it goes with; null for a window of its own.
    QPointer<QWindow> asking_;
    QMetaObject::Connection askingHides_;
    // Which sheet a pending close belongs to, and the context that drops it with the window.
    int shown_ = 0;
    QObject closings_;
};

}  // namespace korvane::app
