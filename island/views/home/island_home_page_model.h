#pragma once

// IslandHomePageModel: the island's Home page as QML sees it. Out of the stored Home list it keeps
// the widgets shown on Home that this build offers and the settings let show, packs them with one
// more small slot for the Edit Widgets tile (island/layout/arrangement/island_home_layout.h) into
// columns of the page's width, and hands every tile its face (a kind's own model over its service,
// or the kind's symbol and title where its face is not built). A click on a tile runs the widget's
// opening (island/home/island_widget_opening.h) through the island model or its actions; the edit
// tile and the empty state start editing, and the editor (its own model) takes over while the
// island model edits Home. A face model lives only while its widget is on the page, so that nothing
// ticks for a widget that is not shown. Main thread; the model, the services in the context and the
// actions outlive the page model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/island_widget_context.h"
#include "island/layout/arrangement/island_home_layout.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class IslandActionsObject;
struct IslandFeatures;
class IslandHomeEditorModel;
class IslandModel;
struct IslandFeatures;
class IslandWidgetFaceModel;
class KeyedListModel;

class IslandHomePageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island content's view model")

    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // One map per tile: widget, title, x, y, width, height, medium, opens, openTitle, face, and
    // the name of the tile's action that opens its page for assistive tools ("Open Timer"; empty
    // for a tile without a page).
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // The same tiles keyed by widget, so that a tile keeps its delegate while it moves.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* tileModel READ tileModel CONSTANT)
    Q_PROPERTY(double editX READ editX NOTIFY changed)
    Q_PROPERTY(double editY READ editY NOTIFY changed)
    Q_PROPERTY(double tileWidth READ tileWidth NOTIFY changed)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed)
    Q_MOC_INCLUDE("island/views/home/editor/island_home_editor_model.h")
    Q_PROPERTY(korvane::IslandHomeEditorModel* editor READ editor CONSTANT)

public:
    // `context` names the services the widgets show (any may be none: that widget shows its
    // kind's symbol and title); its actions are taken from `actions`.
    IslandHomePageModel(IslandModel& model, IslandWidgetContext context,
                        IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandHomePageModel() override;

    bool editing() const;
    bool empty() const { return tiles_.empty(); }
    QVariantList tiles() const;
    double editX() const { return editFrame_.x; }
    double editY() const { return editFrame_.y; }
    double tileWidth() const { return cellWidth_; }
    double contentHeight() const { return contentHeight_; }
    IslandHomeEditorModel* editor() const { return editor_.get(); }
    KeyedListModel* tileModel() const { return tileModel_; }

    Q_INVOKABLE void setWidth(double width);
    // A click on the tile of `widget` (its stored name); a kind without an opening does nothing.
    Q_INVOKABLE void open(const QString& widget);
    Q_INVOKABLE void startEditing();

    // The kinds on the page, in order.
    std::vector<IslandWidget> shownForTest() const;

signals:
    void changed();

private:
    struct Tile {
        IslandWidget widget;
        bool medium;
        double x, y, width, height;
        // What the tile's row holds beyond its frame, made when the list changes: a new width
        // only moves the frames.
        QVariantMap row;
    };
    // The shown widgets read again, their faces made or dropped, then laid out.
    void refresh();
    // The tiles placed in the columns of the page's width and handed to the view.
    void layOut();
    QVariantMap rowOf(IslandWidget widget, bool medium);
    IslandWidgetFaceModel* faceOf(IslandWidget widget);
    std::unique_ptr<IslandWidgetFaceModel> makeFace(IslandWidget widget);

    IslandModel& model_;
    IslandWidgetContext context_;
    IslandActionsObject& actions_;
    double width_ = 0;
    // The column count the tiles' rows and columns were placed for (the frames' widths follow
    // the page's width at every change, their places only when the count changes).
    int placedColumns_ = -1;
    std::vector<IslandHomeLayout::Placement> placed_;
    double cellWidth_ = 0;
    double contentHeight_ = 0;
    struct Frame {
        double x = 0, y = 0;
    } editFrame_;
    std::vector<Tile> tiles_;
    std::map<IslandWidget, std::unique_ptr<IslandWidgetFaceModel>> faces_;
    std::unique_ptr<IslandHomeEditorModel> editor_;
    KeyedListModel* tileModel_;
    std::vector<Subscription> watches_;
};

// The items the Home page shows: the visible entries this build offers and the settings let show.
std::vector<IslandHomeWidgets::Item> islandHomeShownItems(const IslandHomeWidgets& widgets,
                                                          const IslandFeatures& features,
                                                          const AppSettings& settings);

}  // namespace korvane
