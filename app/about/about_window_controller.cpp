#include "app/about/about_window_controller.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include "app/about/about_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "ui/keyboard/window_close_keys.h"

namespace korvane::app {

namespace {

// Places `window`, of `size`, in the middle of its screen's free area.
void centreOnItsScreen(QWindow& window, QSize size) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.setPosition(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

}  // namespace

AboutWindowController::AboutWindowController(QQmlEngine& engine, AboutEnvironment environment)
    : engine_(engine), environment_(std::move(environment)) {}

AboutWindowController::~AboutWindowController() {
    QObject::disconnect(refresh_);
    // The view goes before the view model it is bound to.
    window_.reset();
}

void AboutWindowController::show() {
    if (!window_) {
        viewModel_ = std::make_unique<AboutViewModel>(environment_);
        window_ = std::make_unique<QQuickView>(&engine_, nullptr);
        window_->setTitle(
            QString::fromStdString(localized("AboutWindowController", "About Korvane")));
        window_->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        ui::closeOnWindowCloseKeys(*window_);
        // The window takes the card's fixed size and keeps it.
        window_->setResizeMode(QQuickView::SizeViewToRootObject);
        window_->setInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
        window_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/AboutWindow.qml")));
        if (window_->status() == QQuickView::Error) {
            Logger("app", "AboutWindow").error("The About window did not load");
        }
        if (QQuickItem* card = window_->rootObject()) {
            QQuickView* window = window_.get();
            // Should the card's size change, the window takes it and stays centred on its
            // screen. Not on its own last centre: just after mapping, Qt can still report the
            // window's place inside the window manager's frame, and keeping that centre threw the
            // window off the top-left corner.
            const auto fit = [window, card] {
                const QSize size = QSizeF(card->width(), card->height()).toSize();
                window->setMinimumSize(size);
                window->setMaximumSize(size);
                if (window->isVisible())
                    centreOnItsScreen(*window, size);
            };
            fit();
            QObject::connect(card, &QQuickItem::heightChanged, window, fit);
        }
        // Any window of the program becoming active refreshes the card, this one included.
        AboutViewModel* model = viewModel_.get();
        refresh_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, model,
                                    [model](QWindow* window) {
                                        if (window)
                                            model->refresh();
                                    });
    }
    viewModel_->refresh();
    window_->show();
    window_->raise();
    window_->requestActivate();

    centreOnItsScreen(*window_, window_->size());
}

}  // namespace korvane::app
