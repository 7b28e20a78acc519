#include "app/tray/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "app/tray/tray_glyph_edge.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/desktop_appearance.h"
#include "ui/symbol_image_provider.h"

namespace korvane::app {

namespace {

const Logger& trayIconLogger() {
    static const Logger logger("app.korvane", "MenuBar");
    return logger;
}

// The activity's symbol drawn in the glyph's colour at the sizes trays ask for, each edged in the
// other tone.
QIcon glyphIcon(TrayGlyph glyph, TrayActivity activity) {
    static ui::SymbolImageProvider symbols(
        ui::SymbolImageProvider::programSymbolMap(),
        QString::fromLatin1(ui::SymbolImageProvider::kProgramIconFolder));
    const QString colour =
        glyph == TrayGlyph::dark ? QStringLiteral("1e1e1e") : QStringLiteral("ffffff");
    const QString id = QString::fromLatin1(traySymbolFor(activity)) + QLatin1Char('/') + colour +
                       QStringLiteral("/600");
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        QSize size;
        icon.addPixmap(QPixmap::fromImage(
            withContrastEdge(symbols.requestImage(id, &size, QSize(side, side)), glyph)));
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

// Adds an item whose `chosen` runs once the menu has closed, not inside the menu's own event
// handling: a window it opens then takes the keyboard.
QAction* addDeferredItem(QMenu& menu, const char* english, std::function<void()> chosen) {
    QAction* action = menu.addAction(QString::fromStdString(localized("TrayIcon", english)));
    QObject::connect(
        action, &QAction::triggered, action,
        [chosen = std::move(chosen)] {
            if (chosen)
                chosen();
        },
        Qt::QueuedConnection);
    return action;
}

}  // namespace

TrayIcon::TrayIcon(TrayMenuActions actions, const platform::DesktopAppearance& appearance)
    : appearance_(appearance),
      menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>()) {
    assistantAction_ = addDeferredItem(*menu_, localizable("TrayIcon", "Show AI Assistant"),
                                       std::move(actions.toggleAssistant));
    // The item says what it will do, read as the menu opens.
    QObject::connect(menu_.get(), &QMenu::aboutToShow, assistantAction_,
                     [item = assistantAction_, shown = std::move(actions.assistantShown)] {
                         item->setText(QString::fromStdString(
                             shown && shown() ? localized("TrayIcon", "Hide AI Assistant")
                                              : localized("TrayIcon", "Show AI Assistant")));
                     });
    menu_->addSeparator();
    settingsAction_ = addDeferredItem(*menu_, localizable("TrayIcon", "Settings\u2026"),
                                      std::move(actions.openSettings));
    menu_->addSeparator();
    aboutAction_ = addDeferredItem(*menu_, localizable("TrayIcon", "About Korvane"),
                                   std::move(actions.openAbout));
    menu_->addSeparator();
    quitAction_ = menu_->addAction(QString::fromStdString(localized("TrayIcon", "Quit Korvane")));
    QObject::connect(quitAction_, &QAction::triggered, quitAction_,
                     [quit = std::move(actions.quit)] { quit(); });
    icon_->setToolTip(QStringLiteral("Korvane"));
    icon_->setContextMenu(menu_.get());
    // Trays that show the menu only for the other button still open it on a plain click: the
    // menu is all there is to reach.
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, menu_.get(),
                     [menu = menu_.get()](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && !menu->isVisible())
                             menu->popup(QCursor::pos());
                     });
    followPanel();
    themeWatcher_ = std::make_unique<ThemeWatcher>([this] { followPanel(); });

    hostAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
    if (!hostAvailable_) {
        trayIconLogger().notice("No system tray is running; the icon will appear when one starts");
    }
    icon_->show();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::followPanel() {
    const TrayGlyph glyph = trayGlyphFor(appearance_.panelHints());
    if (glyph == glyph_ && drawn_)
        return;
    glyph_ = glyph;
    drawn_ = true;
    icon_->setIcon(glyphIcon(glyph_, activity_));
}

void TrayIcon::showActivity(TrayActivity activity) {
    if (activity == activity_)
        return;
    activity_ = activity;
    icon_->setIcon(glyphIcon(glyph_, activity_));
}

}  // namespace korvane::app
