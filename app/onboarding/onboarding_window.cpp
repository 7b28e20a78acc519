#include "app/onboarding/onboarding_window.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "core/localized.h"
#include "ui/text/qt_string.h"
#include "ui/windows/closed_view_memory.h"

namespace korvane::app {

namespace {

constexpr QSize kOnboardingWindowSize(720, 580);

}  // namespace

OnboardingWindow::OnboardingWindow(QQmlEngine& engine, MakeEnvironment makeEnvironment)
    : makeEnvironment_(std::move(makeEnvironment)), sheet_(engine), engine_(engine) {}

void OnboardingWindow::show() {
    sheet_.show(
        [this](std::function<void()> dismiss) {
            return std::make_unique<OnboardingViewModel>(makeEnvironment_(), std::move(dismiss));
        },
        [](const QObject&) {
            return EditSheetWindow::Look{
                .title = ui::qtString(localized("Onboarding", "Welcome to Korvane")),
                .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/OnboardingView.qml")),
                // An ordinary window, typed and stacked as every other: the windows the user
                // opens meanwhile (Settings from the tray) come in front of it and take their
                // clicks, and the task bar brings it back. Typed as anything else to keep a
                // minimise button away, window managers keep it above the program's windows.
                .flags = Qt::Window | Qt::CustomizeWindowHint,
                .fixedSize = kOnboardingWindowSize,
                .logName = "OnboardingWindow",
                .sizedByView = false,
                // Shown in the middle of the screen, whichever window asked for it.
                .ofTheAskingWindow = false,
            };
        });
    QQuickView* shown = sheet_.window();
    if (!shown)
        return;
    // Closed with its close button: the view model and its reads go with the window (after the
    // close has been handled).
    QObject::connect(shown, &QWindow::visibleChanged, &closings_, [this, shown](bool visible) {
        if (!visible)
            QTimer::singleShot(0, &closings_, [this, shown] {
                if (sheet_.window() == shown && !shown->isVisible())
                    sheet_.close();
            });
    });
    // In the middle of the screen's free area, where a new user looks first.
    // A new user opens it once: once it has gone, what its pages held goes back to the system.
    QObject::connect(shown, &QObject::destroyed, &closings_, [this] {
        QTimer::singleShot(0, &closings_, [this] { ui::releaseClosedViewMemory(engine_); });
    });
    QScreen* screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        shown->setPosition(area.center() - QPoint(shown->width() / 2, shown->height() / 2));
    }
}

}  // namespace korvane::app
