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
#include "app/tray/tray_menu.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/display/desktop_appearance.h"
#include "ui/pictures/symbol_image_provider.h"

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

}  // namespace

TrayIcon::TrayIcon(TrayMenuActions actions, const platform::DesktopAppearance& appearance)
    : actions_(std::move(actions)),
      appearance_(appearance),
      menu_(std::make_unique<TrayMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>()) {
    rebuildMenu();
    // The rows say what can be done as the menu opens.
    QObject::connect(menu_.get(), &QMenu::aboutToShow, menu_.get(), [this] { rebuildMenu(); });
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

std::function<void()> TrayIcon::actionFor(TrayMenuAction action) const {
    switch (action) {
        case TrayMenuAction::none:
            return {};
        case TrayMenuAction::toggleRecording:
            return actions_.toggleRecording;
        case TrayMenuAction::enableShortcut:
            return actions_.enableShortcut;
        case TrayMenuAction::unlockKeyboard:
            return actions_.unlockKeyboard;
        case TrayMenuAction::stopMeetingNotes:
            return actions_.stopMeetingNotes;
        case TrayMenuAction::showIsland:
            return actions_.showIsland;
        case TrayMenuAction::toggleAssistant:
            return actions_.toggleAssistant;
        case TrayMenuAction::openSettings:
            return actions_.openSettings;
        case TrayMenuAction::openAbout:
            return actions_.openAbout;
        case TrayMenuAction::openWelcome:
            return actions_.openWelcome;
        case TrayMenuAction::checkForUpdates:
            return actions_.checkForUpdates;
        case TrayMenuAction::quit:
            return actions_.quit;
    }
    return {};
}

void TrayIcon::rebuildMenu() {
    TrayMenuState state = actions_.state ? actions_.state() : TrayMenuState{};
    state.assistantShown = actions_.assistantShown && actions_.assistantShown();
    const std::vector<TrayMenuRow> rows = trayMenuRows(state);
    menu_->showRows(rows, [this](TrayMenuAction action) { return actionFor(action); });
    assistantAction_ = aboutAction_ = settingsAction_ = quitAction_ = nullptr;
    // One action per row, separators included, in the rows' order.
    const auto actions = menu_->actions();
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(actions.size()); ++i) {
        QAction* item = actions.at(static_cast<qsizetype>(i));
        switch (rows[i].action) {
            case TrayMenuAction::toggleAssistant:
                assistantAction_ = item;
                break;
            case TrayMenuAction::openAbout:
                aboutAction_ = item;
                break;
            case TrayMenuAction::openSettings:
                settingsAction_ = item;
                break;
            case TrayMenuAction::quit:
                quitAction_ = item;
                break;
            default:
                break;
        }
    }
}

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
