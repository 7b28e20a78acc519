#pragma once

// MarkupEditorWindowQt: a markup editor's window on the desktop: an ordinary titled, resizable
// window holding the editor view (MarkupEditorWindow.qml around MarkupEditor.qml) over the
// session, at the size and place the controller chose, at least 760 × 360. Its close button and
// Ctrl+W ask the controller whether it may close; the keep-changes question is a dialog over the
// editor, answered Keep Changes (the default, Return), Don't Keep or Cancel (Escape). A window
// hidden any other way tells the controller it is closing. Once the controller lets it go the
// window leaves the screen at once and is deleted, with its session, after the event being
// handled. Main thread.
//
// MarkupEditorWindowModel is the view model of MarkupEditorWindow.qml: the editor's model and the
// question on show.

#include <qqmlintegration.h>

#include <QObject>
#include <functional>
#include <memory>

#include "capture/markup/screenshot_markup_controller.h"

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class MarkupEditorModel;
class MarkupExport;
class Scheduler;

class MarkupEditorWindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ over a markup session")
    Q_PROPERTY(korvane::MarkupEditorModel* editor READ editor CONSTANT)
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)

public:
    // `done` and `close` are the editor's Done and Ctrl+W; `timers` is the main queue.
    MarkupEditorWindowModel(std::shared_ptr<MarkupSession> session, MarkupExport& exporter,
                            Scheduler& timers, std::function<void()> done,
                            std::function<void()> close);
    ~MarkupEditorWindowModel() override;

    MarkupEditorModel* editor() const { return editor_.get(); }
    bool asking() const { return static_cast<bool>(answer_); }

    // Shows the question; `answer` hears the user's choice once.
    void ask(std::function<void(MarkupKeepAnswer)> answer);
    // 0 Keep Changes, 1 Don't Keep, anything else Cancel.
    Q_INVOKABLE void answer(int choice);

signals:
    void askingChanged();

private:
    // The session outlives the editor's model, which reads it.
    std::shared_ptr<MarkupSession> session_;
    std::unique_ptr<MarkupEditorModel> editor_;
    std::function<void(MarkupKeepAnswer)> answer_;
};

class MarkupEditorWindowQt final : public MarkupEditorWindow {
public:
    // `engine`, `exporter` and `timers` (the main queue) outlive the window.
    MarkupEditorWindowQt(QQmlEngine& engine, MarkupExport& exporter, Scheduler& timers,
                         std::shared_ptr<MarkupSession> session,
                         const MarkupEditorWindowPlacement& placement,
                         MarkupEditorWindowHooks hooks);
    ~MarkupEditorWindowQt() override;

    void bringForward() override;
    void close() override;
    void askToKeepChanges(std::function<void(MarkupKeepAnswer)> answer) override;

    QQuickWindow* window() const;
    MarkupEditorWindowModel* model() const { return model_; }

private:
    class Window;
    Window* window_;
    MarkupEditorWindowModel* model_ = nullptr;
};

}  // namespace korvane
