#pragma once

// IslandViewModel: the island's root view as QML sees it: where the island's shape stands in the
// panel window for the model's metrics and presentation, and the outline numbers it is drawn
// with. It follows the model's presentation, metrics, page and notice. The island's pages join
// the root view as they are built. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/island_outline_frame.h"

namespace korvane {

class IslandModel;

class IslandViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island panel")
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY layoutChanged)
    Q_PROPERTY(double windowHeight READ windowHeight NOTIFY layoutChanged)
    Q_PROPERTY(double islandX READ islandX NOTIFY layoutChanged)
    Q_PROPERTY(double islandY READ islandY NOTIFY layoutChanged)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY layoutChanged)
    Q_PROPERTY(double islandHeight READ islandHeight NOTIFY layoutChanged)
    Q_PROPERTY(double ear READ ear NOTIFY layoutChanged)
    Q_PROPERTY(double attachedRadius READ attachedRadius NOTIFY layoutChanged)
    Q_PROPERTY(double freeRadius READ freeRadius NOTIFY layoutChanged)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop NOTIFY layoutChanged)

public:
    // `model` outlives the view model.
    explicit IslandViewModel(IslandModel& model, QObject* parent = nullptr);
    ~IslandViewModel() override;

    // Keeps a model of its own alive with the view model, for views shown without the island.
    void keepModel(std::unique_ptr<IslandModel> model);

    double windowWidth() const;
    double windowHeight() const;
    double islandX() const { return frame_.rect.x; }
    double islandY() const { return frame_.rect.y; }
    double islandWidth() const { return frame_.rect.width; }
    double islandHeight() const { return frame_.rect.height; }
    double ear() const { return frame_.outline.ear; }
    double attachedRadius() const { return frame_.outline.topRadius; }
    double freeRadius() const { return frame_.outline.bottomRadius; }
    bool attachedAtTop() const { return frame_.attachedAtTop; }

signals:
    void layoutChanged();

private:
    void refresh();

    std::unique_ptr<IslandModel> ownModel_;
    IslandModel& model_;
    IslandOutlineFrame frame_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
