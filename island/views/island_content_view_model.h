#pragma once

// IslandContentViewModel: the open island's tool rows and page slot as QML sees them: one capsule
// of buttons per tool group (sound, time, capture, the computer's tools), without song
// recognition when the build does not offer it; the page view of the model's page, or the
// placeholder where that page's view is not in the island's module; and whether the band and the
// tools row can drag the island (the free position). Follows the model's metrics, features and
// page. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <vector>

#include "core/observable.h"

namespace korvane {

class IslandActionsObject;
class IslandModel;

class IslandContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")
    // Each group a map: id (the group's name) and tools, a list of maps: id (the tool's stored
    // name), symbol, title.
    Q_PROPERTY(QVariantList toolGroups READ toolGroups NOTIFY contentChanged)
    // The page on show: its stored name, its view's name, the file the slot loads, and the title
    // and symbol the placeholder shows.
    Q_PROPERTY(QString page READ page NOTIFY contentChanged)
    Q_PROPERTY(QString pageView READ pageView NOTIFY contentChanged)
    Q_PROPERTY(QUrl pageSource READ pageSource NOTIFY contentChanged)
    Q_PROPERTY(bool pageScrolls READ pageScrolls NOTIFY contentChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY contentChanged)
    Q_PROPERTY(QString pageSymbol READ pageSymbol NOTIFY contentChanged)
    // The band and the tools row drag the island.
    Q_PROPERTY(bool movable READ movable NOTIFY contentChanged)
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actions CONSTANT)

public:
    // `model` and `actions` outlive the view model.
    IslandContentViewModel(IslandModel& model, IslandActionsObject& actions,
                           QObject* parent = nullptr);
    ~IslandContentViewModel() override;

    QVariantList toolGroups() const;
    QString page() const;
    QString pageView() const;
    QUrl pageSource() const;
    bool pageScrolls() const;
    QString pageTitle() const;
    QString pageSymbol() const;
    bool movable() const;
    IslandActionsObject* actions() const { return &actions_; }

signals:
    void contentChanged();

private:
    IslandModel& model_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
