#pragma once

// IslandHomeEditorModel: the Home page in editing mode as QML sees it. The page holds the widgets
// on Home that this build offers, as tiles with a remove badge and, where the kind offers two
// sizes, a size choice; the shelf under a caption holds the others, each with an add badge. The
// pointer, in the editor's content coordinates, comes in through the island's grid input
// (IslandGridInputModel) as hover, press, click and drag: a click
// on a badge takes a widget off Home, on a size choice resizes it, on a shelf tile puts it on
// Home (or, for a widget its setting keeps off, says to switch it on first); a drag lifts a page
// tile, moves it to the nearest place as the pointer moves (island/home/island_home_reorder.h),
// scrolls near the visible area's edges, and takes the widget off Home when dropped on the shelf.
// Every change is stored at once in the settings' Home list. Reset asks once ("Reset Home?", for
// 4 s) before the first-run list comes back; Done ends editing. Ending editing, or the editor
// going, during a drag ends the drag and lets the island fold again. Main thread; the model, the
// settings and the actions outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/home/island_home_editor_layout.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class IslandGridInputModel;
class IslandModel;
class KeyedListModel;
struct IslandGridEvent;

class IslandHomeEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // One map per page tile: widget, title, symbol, tint, x, y, width, height, lifted,
    // response (of the spring that carries the tile to this frame), lit, badgeLit, badgePressed,
    // available, sizeTitle, choices (x, y, width, height, symbol, current, lit, size, title),
    // canMoveEarlier, canMoveLater.
    Q_PROPERTY(QVariantList pageTiles READ pageTiles NOTIFY changed)
    // One map per shelf tile: widget, title, summary, symbol, tint, x, y, width, height,
    // available, lit, pressed, response.
    Q_PROPERTY(QVariantList shelfTiles READ shelfTiles NOTIFY changed)
    // The same tiles keyed by widget, so that a tile keeps its delegate while it moves; a tile
    // that leaves stays there, `leaving`, until its view lets it go.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* pageTileModel READ pageTileModel CONSTANT)
    Q_PROPERTY(korvane::KeyedListModel* shelfTileModel READ shelfTileModel CONSTANT)
    Q_PROPERTY(bool pageEmpty READ pageEmpty NOTIFY changed)
    Q_PROPERTY(double pageHeight READ pageHeight NOTIFY changed)
    Q_PROPERTY(double headerY READ headerY NOTIFY changed)
    Q_PROPERTY(QString shelfCaption READ shelfCaption NOTIFY changed)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString resetTitle READ resetTitle NOTIFY changed)
    Q_PROPERTY(bool resetDestructive READ resetDestructive NOTIFY changed)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    // The dashed outline over the shelf while a dragged tile's centre is over it.
    Q_PROPERTY(bool dropShown READ dropShown NOTIFY changed)
    Q_PROPERTY(double dropHeight READ dropHeight NOTIFY changed)
    // Where the content should scroll to while a drag rests near an edge.
    Q_PROPERTY(double scrollTarget READ scrollTarget NOTIFY scrollRequested)
    // The board's input layer.
    Q_MOC_INCLUDE("island/views/controls/input/island_grid_input_model.h")
    Q_PROPERTY(korvane::IslandGridInputModel* input READ input CONSTANT)

public:
    IslandHomeEditorModel(IslandModel& model, AppSettings& settings, IslandActionsObject& actions,
                          QObject* parent = nullptr);
    ~IslandHomeEditorModel() override;

    QVariantList pageTiles() const;
    QVariantList shelfTiles() const;
    KeyedListModel* pageTileModel() const { return pageTileModel_; }
    KeyedListModel* shelfTileModel() const { return shelfTileModel_; }
    bool pageEmpty() const { return page_.empty(); }
    double pageHeight() const { return layout_.pageHeight; }
    double headerY() const { return layout_.headerFrame.y; }
    QString shelfCaption() const;
    double contentHeight() const { return std::max(layout_.height, 1.0); }
    QString hint() const;
    QString resetTitle() const;
    bool resetDestructive() const { return confirmingReset_; }
    bool resetEnabled() const;
    bool dragging() const { return drag_.has_value(); }
    bool dropShown() const;
    double dropHeight() const;
    double scrollTarget() const { return scrollTarget_; }
    IslandGridInputModel* input() const { return input_; }

    Q_INVOKABLE void setWidth(double width);
    // The scroll view's offset, visible height and how far it can scroll.
    Q_INVOKABLE void setScroll(double offset, double viewport, double overflow);
    // What the input layer reports, in the board's content coordinates.
    void hover(double x, double y);
    void leave();
    void press(double x, double y);
    void release();
    void click(double x, double y);
    bool canDrag(double x, double y) const;
    void beginDrag(double x, double y);
    void dragTo(double x, double y);
    void endDrag();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void done();
    // The tiles' accessible actions, by the widget's stored name.
    Q_INVOKABLE void remove(const QString& widget);
    Q_INVOKABLE void moveBy(const QString& widget, int by);
    Q_INVOKABLE void setSize(const QString& widget, const QString& size);
    Q_INVOKABLE void add(const QString& widget);

    // One auto-scroll step, as the 0.3 s ticks of a drag take it.
    void autoScrollForTest() { autoScroll(); }

signals:
    void changed();
    void scrollRequested();

private:
    struct Drag {
        IslandWidget widget;
        Size size;
        Size grab;
        Point pointer;
        IslandHomeEditorLayout layout;
    };
    // The springs (response in seconds) that carry the tiles after each kind of change.
    static constexpr double kMembershipSpring = 0.25;  // on or off Home, and a reset
    static constexpr double kSizeSpring = 0.22;        // a size, a reorder, a drag's end
    static constexpr double kLiftSpring = 0.15;        // a drag's begin

    void refresh();
    void handle(const IslandGridEvent& event);
    // Changes the stored list; the tiles move to their new places with a spring of `response`
    // seconds.
    void change(const std::function<void(IslandHomeWidgets&)>& operation, double response);
    void followPointer(const IslandHomeEditorLayout& layout);
    void autoScroll();
    void finishDrag(bool dropped);
    Point dragCentre() const;
    std::optional<IslandHomeEditorLayout::Target> targetAt(double x, double y) const;
    bool available(IslandWidget widget) const;
    std::string offNotice(IslandWidget widget) const;

    IslandModel& model_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    double width_ = 0;
    std::vector<IslandHomeWidgets::Item> page_;
    std::vector<IslandHomeWidgets::Item> shelf_;
    IslandHomeEditorLayout layout_;
    std::optional<IslandHomeEditorLayout::Target> hovered_;
    std::optional<IslandHomeEditorLayout::Target> pressed_;
    std::optional<Drag> drag_;
    bool confirmingReset_ = false;
    Subscription resetExpiry_;
    Subscription autoScrollTicks_;
    double scrollOffset_ = 0;
    double scrollViewport_ = 0;
    double scrollOverflow_ = 0;
    double scrollTarget_ = 0;
    // The response of the spring that carries the tiles to the frames of the latest change.
    double motion_ = kSizeSpring;
    KeyedListModel* pageTileModel_;
    KeyedListModel* shelfTileModel_;
    IslandGridInputModel* input_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
