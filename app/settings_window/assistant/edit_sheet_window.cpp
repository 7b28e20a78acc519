#include "app/settings_window/assistant/edit_sheet_window.h"

#include <QEvent>
#include <QQuickView>
#include <QTimer>
#include <utility>

#include "core/logger.h"
#include "platform/linux/windows/asking_window.h"

namespace korvane::app {

namespace {

// The window manager's close of the sheet's window (its title bar's close button, Alt+F4) asks
// for the sheet's own close, as Cancel does: the window stays until `closes` drops it, still
// active, so that the keyboard goes back to the window the sheet was asked from.
class ClosesAsTheSheet : public QObject {
public:
    ClosesAsTheSheet(std::function<void()> closes, QObject* window)
        : QObject(window), closes_(std::move(closes)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        closes_();
        return true;
    }

private:
    std::function<void()> closes_;
};

}  // namespace

EditSheetWindow::EditSheetWindow(QQmlEngine& engine) : engine_(engine) {}

EditSheetWindow::~EditSheetWindow() {
    // The view goes before the view model it is bound to.
    window_.reset();
}

void EditSheetWindow::show(const MakeViewModel& makeViewModel, const LookOf& lookOf) {
    // The new sheet takes the keyboard itself.
    drop(false);
    // Save and Cancel are clicked inside the view, so the window goes once the click is done,
    // unless another sheet has been shown by then.
    auto dismiss = [this, shown = ++shown_] {
        QTimer::singleShot(0, &closings_, [this, shown] {
            if (shown == shown_)
                close();
        });
    };
    viewModel_ = makeViewModel(dismiss);
    const Look look = lookOf(*viewModel_);
    window_ = std::make_unique<QQuickView>(&engine_, nullptr);
    new ClosesAsTheSheet(dismiss, window_.get());
    window_->setTitle(look.title);
    window_->setFlags(look.flags | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window_->setResizeMode(look.sizedByView ? QQuickView::SizeViewToRootObject
                                            : QQuickView::SizeRootObjectToView);
    if (look.fixedSize) {
        window_->setMinimumSize(*look.fixedSize);
        window_->setMaximumSize(*look.fixedSize);
        window_->resize(*look.fixedSize);
    }
    window_->setInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
    window_->setSource(look.source);
    if (window_->status() == QQuickView::Error)
        Logger("app", look.logName).error("The sheet's view did not load");
    if (look.ofTheAskingWindow) {
        asking_ = platform::askingWindow();
        window_->setTransientParent(asking_);
        if (asking_)
            askingHides_ = QObject::connect(asking_, &QWindow::visibleChanged, &closings_,
                                            [this](bool visible) {
                                                if (!visible)
                                                    close();
                                            });
    }
    if (look.beforeShow)
        look.beforeShow(*window_);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void EditSheetWindow::close() {
    drop(true);
}

void EditSheetWindow::drop(bool giveTheKeyboardBack) {
    QObject::disconnect(askingHides_);
    const bool hadTheKeyboard = window_ && window_->isActive();
    QWindow* const back = asking_;
    asking_ = nullptr;
    window_.reset();
    viewModel_.reset();
    // The window manager gives the keyboard to no window once the active one goes; the window
    // the sheet was asked from asks for it, and its control that had it has it again.
    if (giveTheKeyboardBack && hadTheKeyboard && back && back->isVisible())
        back->requestActivate();
}

}  // namespace korvane::app
