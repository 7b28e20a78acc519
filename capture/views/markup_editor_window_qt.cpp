#include "capture/views/markup_editor_window_qt.h"

#include <QCloseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include "capture/markup/markup_session.h"
#include "capture/views/markup_editor_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

MarkupEditorWindowModel::MarkupEditorWindowModel(std::shared_ptr<MarkupSession> session,
                                                 MarkupExport& exporter, Scheduler& timers,
                                                 std::function<void()> done,
                                                 std::function<void()> close)
    : session_(std::move(session)),
      editor_(std::make_unique<MarkupEditorModel>(*session_, exporter, timers, std::move(done),
                                                  std::move(close))) {
    QQmlEngine::setObjectOwnership(editor_.get(), QQmlEngine::CppOwnership);
}

MarkupEditorWindowModel::~MarkupEditorWindowModel() = default;

void MarkupEditorWindowModel::ask(std::function<void(MarkupKeepAnswer)> answer) {
    answer_ = std::move(answer);
    emit askingChanged();
}

void MarkupEditorWindowModel::answer(int choice) {
    std::function<void(MarkupKeepAnswer)> answer = std::move(answer_);
    answer_ = nullptr;
    emit askingChanged();
    if (answer)
        answer(choice == 0   ? MarkupKeepAnswer::keepChanges
               : choice == 1 ? MarkupKeepAnswer::dontKeep
                             : MarkupKeepAnswer::cancel);
}

// The window: a close the user asks for goes to the controller; a hide that does not come from
// the controller tells it the window is closing.
class MarkupEditorWindowQt::Window final : public QQuickWindow {
public:
    MarkupEditorWindowHooks hooks;
    bool letGo = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        // Copied: the controller may let the window go, and clear its hooks, while it answers.
        const std::function<bool()> shouldClose = hooks.shouldClose;
        if (letGo || !shouldClose || shouldClose() || letGo)
            return event->accept();
        event->ignore();
    }
    void hideEvent(QHideEvent* event) override {
        QQuickWindow::hideEvent(event);
        if (!letGo && hooks.willClose) {
            letGo = true;
            const std::function<void()> willClose = hooks.willClose;
            willClose();
        }
    }
};

MarkupEditorWindowQt::MarkupEditorWindowQt(QQmlEngine& engine, MarkupExport& exporter,
                                           Scheduler& timers,
                                           std::shared_ptr<MarkupSession> session,
                                           const MarkupEditorWindowPlacement& placement,
                                           MarkupEditorWindowHooks hooks)
    : window_(new Window) {
    window_->hooks = hooks;
    window_->setTitle(QString::fromStdString(placement.title));
    window_->setMinimumSize(QSize(static_cast<int>(placement.minimumContentSize.width),
                                  static_cast<int>(placement.minimumContentSize.height)));
    const QSize content(static_cast<int>(placement.contentSize.width),
                        static_cast<int>(placement.contentSize.height));
    window_->resize(content);
    if (placement.origin)
        window_->setPosition(placement.origin->x, placement.origin->y);

    Window* const shown = window_;
    auto model = std::make_unique<MarkupEditorWindowModel>(
        std::move(session), exporter, timers, hooks.done, [shown] { shown->close(); });
    model_ = model.get();
    QQuickItem* view = ui::putViewInWindow(
        engine, *window_,
        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/MarkupEditorWindow.qml")),
        std::move(model));
    if (!view) {
        model_ = nullptr;
        return;
    }
    ui::sizeViewToWindow(*view, *window_);
}

MarkupEditorWindowQt::~MarkupEditorWindowQt() {
    window_->hooks = {};
    window_->letGo = true;
    window_->hide();
    // The controller may let the window go from within one of its own events.
    window_->deleteLater();
}

QQuickWindow* MarkupEditorWindowQt::window() const {
    return window_;
}

void MarkupEditorWindowQt::bringForward() {
    if (window_->windowStates() & Qt::WindowMinimized)
        window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void MarkupEditorWindowQt::close() {
    window_->hooks = {};
    window_->letGo = true;
    window_->close();
}

void MarkupEditorWindowQt::askToKeepChanges(std::function<void(MarkupKeepAnswer)> answer) {
    if (model_)
        model_->ask(std::move(answer));
}

}  // namespace korvane
