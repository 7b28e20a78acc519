#pragma once

// IslandViewModel: the island's root view as QML sees it: where the island's shape stands in the
// panel window for the model's metrics and presentation, the outline numbers it is drawn with,
// the open page's area, and the model's floating layer, which the view feeds with the page's
// bounds and the outlines floating over it. It follows the model's presentation, metrics, page
// and notice. The island's pages join the root view as they are built. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/island_outline_frame.h"
#include "island/views/island_actions_object.h"
#include "island/views/island_floating_layer_object.h"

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
    // The open page's area in the window; pageShown is false unless the island is expanded.
    Q_PROPERTY(bool pageShown READ pageShown NOTIFY layoutChanged)
    Q_PROPERTY(double pageX READ pageX NOTIFY layoutChanged)
    Q_PROPERTY(double pageY READ pageY NOTIFY layoutChanged)
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY layoutChanged)
    Q_PROPERTY(double pageHeight READ pageHeight NOTIFY layoutChanged)
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer CONSTANT)
    // What the island's views act through.
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actionsObject CONSTANT)

public:
    // `model` outlives the view model.
    explicit IslandViewModel(IslandModel& model, QObject* parent = nullptr);
    ~IslandViewModel() override;

    // Keeps a model of its own alive with the view model, for views shown without the island.
    void keepModel(std::unique_ptr<IslandModel> model);
    // What the island's pages, peeks, strips and cards act through.
    void setActions(IslandActions actions);
    const IslandActions& actions() const;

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
    bool pageShown() const { return frame_.page.has_value(); }
    double pageX() const { return page().x; }
    double pageY() const { return page().y; }
    double pageWidth() const { return page().width; }
    double pageHeight() const { return page().height; }
    IslandFloatingLayerObject* floatingLayer() { return &floatingLayer_; }
    IslandActionsObject* actionsObject() { return &actions_; }

signals:
    void layoutChanged();

private:
    void refresh();
    Rect page() const { return frame_.page.value_or(Rect{}); }

    std::unique_ptr<IslandModel> ownModel_;
    IslandModel& model_;
    // Goes before the model whose layer it watches.
    IslandFloatingLayerObject floatingLayer_;
    IslandOutlineFrame frame_;
    std::vector<Subscription> watches_;
    IslandActionsObject actions_;
};

}  // namespace korvane
