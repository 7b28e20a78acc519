#pragma once

// Puts a QML view of the program's modules into a window of its own making: the view is made from
// `source` with `viewModel` as its `viewModel` property and becomes the window's content. The view
// lives as long as the window, and the view model goes with the view, after the bindings that read
// it. Main thread.

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QUrl;

namespace korvane::ui {

// The view, owned by the window; none, with the reason logged, when it could not be made.
QQuickItem* putViewInWindow(QQmlEngine& engine, QQuickWindow& window, const QUrl& source,
                            std::unique_ptr<QObject> viewModel);

// Keeps `view` (in `window`) the window's size, now and whenever the window is resized.
void sizeViewToWindow(QQuickItem& view, QQuickWindow& window);

}  // namespace korvane::ui
