#include "ui/windows/view_in_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include "core/logger.h"

namespace korvane::ui {

QQuickItem* putViewInWindow(QQmlEngine& engine, QQuickWindow& window, const QUrl& source,
                            std::unique_ptr<QObject> viewModel) {
    QQmlComponent component(&engine, source, QQmlComponent::PreferSynchronous);
    QQuickItem* view = nullptr;
    if (component.isReady()) {
        view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel.get())}}));
    }
    if (!view) {
        Logger("app.korvane", "Views")
            .error("The view {} could not be made: {}", source.toString().toStdString(),
                   component.errorString().toStdString());
        return nullptr;
    }
    view->setParentItem(window.contentItem());
    view->setParent(&window);
    // Goes with the view, after the bindings that read it.
    viewModel.release()->setParent(view);
    return view;
}

void sizeViewToWindow(QQuickItem& view, QQuickWindow& window) {
    const auto follow = [&view, &window] { view.setSize(QSizeF(window.size())); };
    follow();
    QObject::connect(&window, &QWindow::widthChanged, &view, follow);
    QObject::connect(&window, &QWindow::heightChanged, &view, follow);
}

}  // namespace korvane::ui
