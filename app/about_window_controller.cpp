#include "app/about_window_controller.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include "app/about_view_model.h"
#include "core/localized.h"
#include "core/logger.h"

namespace korvane::app {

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
        window_->setTitle(QString::fromStdString(localized("AboutWindowController", "About Korvane")));
        window_->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // The card is as tall as what it shows; the window takes its size and keeps it.
        window_->setResizeMode(QQuickView::SizeViewToRootObject);
        window_->setInitialProperties({{QStringLiteral("viewModel"),
                                        QVariant::fromValue<QObject*>(viewModel_.get())}});
        window_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/AboutWindow.qml")));
        if (window_->status() == QQuickView::Error) {
            Logger("app", "AboutWindow").error("The About window did not load");
        }
        if (QQuickItem* card = window_->rootObject()) {
            QQuickView* window = window_.get();
            // The card settles its height as it is first laid out; the window keeps its centre.
            const auto fit = [window, card] {
                const QSize size = QSizeF(card->width(), card->height()).toSize();
                const QPoint centre = window->geometry().center();
                window->setMinimumSize(size);
                window->setMaximumSize(size);
                if (window->isVisible())
                    window->setPosition(centre.x() - size.width() / 2,
                                        centre.y() - size.height() / 2);
            };
            fit();
            QObject::connect(card, &QQuickItem::heightChanged, window, fit);
        }
        // Any window of the program becoming active refreshes the card, this one included.
        AboutViewModel* model = viewModel_.get();
        refresh_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, model,
                                    [model](QWindow* window) {
                                        if (window) model->refresh();
                                    });
    }
    viewModel_->refresh();
    window_->show();
    window_->raise();
    window_->requestActivate();

    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        window_->setPosition(area.center().x() - window_->width() / 2,
                             area.center().y() - window_->height() / 2);
    }
}

}  // namespace korvane::app
