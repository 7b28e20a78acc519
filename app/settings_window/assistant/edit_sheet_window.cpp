#include "app/settings_window/assistant/edit_sheet_window.h"

#include <QQuickView>
#include <QTimer>
#include <utility>

#include "core/logger.h"
#include "platform/linux/windows/asking_window.h"

namespace korvane::app {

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
    viewModel_ = makeViewModel(std::move(dismiss));
    const Look look = lookOf(*viewModel_);
    window_ = std::make_unique<QQuickView>(&engine_, nullptr);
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
