#include "app/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "app/tray_glyph_edge.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/desktop_appearance.h"

namespace korvane::app {

namespace {

const Logger& log() {
    static const Logger logger("app.korvane", "MenuBar");
    return logger;
}

// The glyph at the sizes trays ask for, each edged in the other tone.
QIcon glyphIcon(TrayGlyph glyph) {
    const QIcon drawing(glyph == TrayGlyph::dark ? QStringLiteral(":/korvane/tray_icon_dark.svg")
                                                 : QStringLiteral(":/korvane/tray_icon_light.svg"));
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QImage drawn = drawing.pixmap(side, side).toImage();
        icon.addPixmap(QPixmap::fromImage(withContrastEdge(drawn, glyph)));
    }
    return icon;
}

// Runs `changed` when the application's palette or the platform's theme changes.
class ThemeWatcher final : public QObject {
public:
    explicit ThemeWatcher(std::function<void()> changed) : changed_(std::move(changed)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && (event->type() == QEvent::ApplicationPaletteChange ||
                                event->type() == QEvent::ThemeChange)) {
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

TrayIcon::TrayIcon(std::function<void()> openAbout, std::function<void()> quit,
                   const platform::DesktopAppearance& appearance)
    : appearance_(appearance),
      menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>()) {
    aboutAction_ =
        menu_->addAction(QString::fromStdString(localized("TrayIcon", "About Korvane")));
    // A window opens once the menu has closed, not inside the menu's own event handling.
    QObject::connect(aboutAction_, &QAction::triggered, aboutAction_,
                     [openAbout = std::move(openAbout)] { openAbout(); }, Qt::QueuedConnection);
    menu_->addSeparator();
    quitAction_ = menu_->addAction(QString::fromStdString(localized("TrayIcon", "Quit Korvane")));
    QObject::connect(quitAction_, &QAction::triggered, quitAction_,
                     [quit = std::move(quit)] { quit(); });
    icon_->setToolTip(QStringLiteral("Korvane"));
    icon_->setContextMenu(menu_.get());
    followPanel();
    themeWatcher_ = std::make_unique<ThemeWatcher>([this] { followPanel(); });

    hostAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
    if (!hostAvailable_) {
        log().notice("No system tray is running; the icon will appear when one starts");
    }
    icon_->show();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::followPanel() {
    const TrayGlyph glyph = trayGlyphFor(appearance_.panelHints());
    if (glyph == glyph_ && !icon_->icon().isNull())
        return;
    glyph_ = glyph;
    icon_->setIcon(glyphIcon(glyph));
}

}  // namespace korvane::app
