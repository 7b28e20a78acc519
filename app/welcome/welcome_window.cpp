#include "app/welcome/welcome_window.h"

#include <QQuickView>
#include <QScreen>
#include <utility>

#include "app/welcome/welcome_view_model.h"
#include "core/localized.h"

namespace korvane::app {

WelcomeWindow::WelcomeWindow(QQmlEngine& engine, AppSettings& settings)
    : settings_(settings), sheet_(engine) {}

void WelcomeWindow::show() {
    sheet_.show(
        [this](std::function<void()> dismiss) {
            return std::make_unique<WelcomeViewModel>(settings_, std::move(dismiss));
        },
        [](const QObject& viewModel) {
            return EditSheetWindow::Look{
                .title = static_cast<const WelcomeViewModel&>(viewModel).title(),
                .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/WelcomeWindow.qml")),
                .flags = Qt::Window,
                .fixedSize = std::nullopt,
                .logName = "WelcomeWindow",
                .sizedByView = true,
            };
        });
    // In the middle of the screen, where a new user looks first.
    if (QQuickView* shown = sheet_.window(); shown && shown->screen()) {
        const QRect area = shown->screen()->availableGeometry();
        shown->setPosition(area.center() - QPoint(shown->width() / 2, shown->height() / 2));
    }
}

}  // namespace korvane::app
