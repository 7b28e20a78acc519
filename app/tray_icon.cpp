#include "app/tray_icon.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "core/localized.h"
#include "core/logger.h"

namespace korvane::app {

namespace {

const Logger& log() {
    static const Logger logger("app.korvane", "MenuBar");
    return logger;
}

}  // namespace

TrayIcon::TrayIcon(std::function<void()> quit)
    : menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/korvane/tray_icon.svg")))) {
    quitAction_ = menu_->addAction(QString::fromStdString(localized("TrayIcon", "Quit Korvane")));
    QObject::connect(quitAction_, &QAction::triggered, quitAction_,
                     [quit = std::move(quit)] { quit(); });
    icon_->setToolTip(QStringLiteral("Korvane"));
    icon_->setContextMenu(menu_.get());

    hostAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
    if (!hostAvailable_) {
        log().notice("No system tray is running; the icon will appear when one starts");
    }
    icon_->show();
}

TrayIcon::~TrayIcon() = default;

}  // namespace korvane::app
