#pragma once

// IslandRemindersWorkspaceModel: the Reminders page as IslandRemindersWorkspace.qml draws it:
// the card asking for access (never asked, or refused), the loading card while access is granted
// and the first load runs, or the working page of the sidebar beside the list. The sidebar and
// the list exist only while the working page shows, so that the list's loading of completed
// reminders ends with it. Follows the service's standing and first load.
//
// Main thread; the workspace's objects and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/pages/island_reminders_workspace.h"

namespace korvane {

class IslandFloatingLayer;
class IslandFloatingLayerObject;
class IslandRemindersListModel;
class IslandRemindersSidebarModel;
class Scheduler;

class IslandRemindersWorkspaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Reminders window")
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool denied READ denied NOTIFY contentChanged)
    Q_PROPERTY(QString accessTitle READ accessTitle NOTIFY contentChanged)
    Q_PROPERTY(QString accessMessage READ accessMessage NOTIFY contentChanged)
    Q_PROPERTY(QString accessButtonTitle READ accessButtonTitle NOTIFY contentChanged)
    Q_PROPERTY(QString accessButtonSymbol READ accessButtonSymbol NOTIFY contentChanged)
    // The working page's columns; null while another content shows.
    Q_PROPERTY(korvane::IslandRemindersSidebarModel* sidebar READ sidebar NOTIFY contentChanged)
    Q_PROPERTY(korvane::IslandRemindersListModel* list READ list NOTIFY contentChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    // The island's floating layer the page is clipped around; null: drawn whole.
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer CONSTANT)

public:
    enum Content { AccessCard, Loading, Page };
    Q_ENUM(Content)

    // `floating`: the island's floating layer (none draws the page whole); it outlives the model.
    IslandRemindersWorkspaceModel(IslandRemindersWorkspace workspace, Scheduler& mainQueue,
                                  IslandFloatingLayer* floating = nullptr,
                                  QObject* parent = nullptr);
    ~IslandRemindersWorkspaceModel() override;

    Content content() const { return content_; }
    bool denied() const { return denied_; }
    QString accessTitle() const;
    QString accessMessage() const;
    QString accessButtonTitle() const;
    QString accessButtonSymbol() const;
    IslandRemindersSidebarModel* sidebar() const { return sidebar_.get(); }
    IslandRemindersListModel* list() const { return list_.get(); }
    QColor accent() const;
    IslandFloatingLayerObject* floatingLayer() const { return floatingLayer_.get(); }

    // The access card's button: connects when access was never asked, else shows where access
    // is given.
    Q_INVOKABLE void pressAccessButton() const;

signals:
    void contentChanged();

private:
    void follow();

    IslandRemindersWorkspace workspace_;
    Scheduler& mainQueue_;
    Content content_ = AccessCard;
    bool denied_ = false;
    std::unique_ptr<IslandRemindersSidebarModel> sidebar_;
    std::unique_ptr<IslandRemindersListModel> list_;
    std::unique_ptr<IslandFloatingLayerObject> floatingLayer_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
