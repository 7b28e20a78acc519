#pragma once

// IslandPageTypes: loads the types of the open island's page views in the QML engine's loader
// thread ahead of their first use. A Loader makes its view as soon as its source is set, and a
// view whose types are not loaded yet has the main thread wait while the loader thread loads them
// (13-22 ms for the Home page and its widgets the first time): made as the island opened, with
// the first open's content not done at the end of the dwell, it held a step of the motion that
// long. Started as the pointer dwells, the load runs beside the main thread's work, and the page
// finds its types loaded. The Meetings page's window, made as its tab is pressed, waited the same
// way (14-15 ms on two cores): its view's types load beside the page's as the island opens. Each
// view is loaded once and kept while the holder lives (the engine keeps the types it loaded
// anyway). Main thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <map>

class QQmlComponent;
class QQmlEngine;

namespace korvane {

class IslandPageTypes final : public QObject {
public:
    IslandPageTypes(QQmlEngine& engine, QObject* parent);

    // Starts loading the types of the view at `view` unless that has been done; returns at once.
    void prepare(const QUrl& view);
    // As the island is about to open: prepares `page`, the view of the page it opens on, and the
    // Meetings window's view.
    void prepareOpen(const QUrl& page);
    // The view's component as prepared, or null.
    QQmlComponent* prepared(const QUrl& view) const;

private:
    QPointer<QQmlEngine> engine_;
    std::map<QString, QQmlComponent*> components_;  // children of this
};

}  // namespace korvane
