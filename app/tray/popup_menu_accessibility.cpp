#include "app/tray/popup_menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QList>
#include <QWindow>

namespace korvane::app {
namespace {

// The application as Qt describes it, with the popup windows shown now after its windows.
class ApplicationWithPopups final : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(popups().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QAccessibleInterface*> shown = popups();
        index -= windows;
        return index < shown.size() ? shown.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0)
            return window;
        const int popup = static_cast<int>(popups().indexOf(child));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + popup;
    }

private:
    static QList<QAccessibleInterface*> popups() {
        QList<QAccessibleInterface*> shown;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() != Qt::Popup || !window->isVisible())
                continue;
            if (QAccessibleInterface* root = window->accessibleRoot())
                shown.append(root);
        }
        return shown;
    }
};

QAccessibleInterface* applicationWithPopups(const QString&, QObject* object) {
    if (object != nullptr && object == QCoreApplication::instance())
        return new ApplicationWithPopups;
    return nullptr;
}

}  // namespace

void installPopupMenuAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(applicationWithPopups);
    // The application's object may already have been described: it is described anew, through
    // the factory, when next asked for.
    QAccessibleInterface* described =
        QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (described != nullptr && dynamic_cast<ApplicationWithPopups*>(described) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

}  // namespace korvane::app
