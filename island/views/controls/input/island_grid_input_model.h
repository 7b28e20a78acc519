#pragma once

// IslandGridInputModel: the one input layer of the island's tile grids (the Apps page and the Home
// editor). IslandGridInput (QML) lays a transparent pointer area over a grid's content and hands it
// every pointer event in the content's coordinates; the model turns them into the grid's hover,
// press, click, menu and drag, and the grid maps each point to a tile by arithmetic. It knows
// nothing of tiles: the grid answers only whether a drag may start where the button went down.
//
// A press that stays within 4 points (straight line) of where it went down is a click, decided
// there, with the keys held then; one that goes further starts a drag where the grid allows one,
// else it only ends the press, and nothing of that press clicks any more. A press held for 0.5 s
// without moving asks for the menu where it went down, when the grid wants that. Super-click and a
// right click ask for the menu at once. Hover follows the pointer while no press is tracked.
//
// Main thread. The hold's timer runs on the main queue, which outlives the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

#include "core/geometry.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

// The keys held when a press went down that a click carries: Ctrl (the other platform's Command)
// and Shift.
struct IslandGridClickKeys {
    bool command = false;
    bool shift = false;

    bool operator==(const IslandGridClickKeys&) const = default;
};

struct IslandGridEvent {
    enum class Kind { hover, press, click, menu, dragBegan, dragMoved, dragEnded };

    Kind kind = Kind::hover;
    // None for a hover that left the grid and for a press that is over.
    std::optional<Point> point;
    IslandGridClickKeys keys;

    bool operator==(const IslandGridEvent&) const = default;
};

class IslandGridInputModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the grid it serves")
    // How far a press moves before it is a drag, in points, and how long a held press waits
    // before it asks for the menu, in milliseconds.
    Q_PROPERTY(double dragThreshold READ dragThreshold CONSTANT)
    Q_PROPERTY(int holdMilliseconds READ holdMilliseconds CONSTANT)

public:
    static constexpr double kDragThreshold = 4;
    static constexpr std::chrono::milliseconds kHoldDuration{500};

    struct Grid {
        std::function<void(const IslandGridEvent&)> handle;
        // Whether a drag may start at the point where the button went down.
        std::function<bool(Point)> canDrag;
        bool holdOpensMenu = false;
    };

    IslandGridInputModel(Scheduler& mainQueue, Grid grid, QObject* parent = nullptr);
    ~IslandGridInputModel() override;

    double dragThreshold() const { return kDragThreshold; }
    int holdMilliseconds() const { return static_cast<int>(kHoldDuration.count()); }

    // The pointer came over the grid, or moved over it, at (x, y) of the content.
    Q_INVOKABLE void pointerEntered(double x, double y);
    Q_INVOKABLE void pointerMoved(double x, double y);
    Q_INVOKABLE void pointerExited();
    // The primary button went down with Qt's keyboard modifiers, moved while down, and went up
    // (`inside` when the pointer is over the grid then).
    Q_INVOKABLE void primaryPressed(double x, double y, int modifiers);
    Q_INVOKABLE void primaryDragged(double x, double y);
    Q_INVOKABLE void primaryReleased(double x, double y, bool inside);
    // The press was taken away (the window lost the pointer): it ends as a release outside.
    Q_INVOKABLE void primaryCanceled();
    Q_INVOKABLE void secondaryPressed(double x, double y);

private:
    void emitEvent(IslandGridEvent::Kind kind, std::optional<Point> point,
                   IslandGridClickKeys keys = {});
    void holdFired();

    Scheduler& mainQueue_;
    Grid grid_;
    // Where the primary button went down and the keys held then; none while no press is tracked.
    std::optional<Point> downAt_;
    IslandGridClickKeys downKeys_;
    Point lastAt_;
    bool moved_ = false;
    bool held_ = false;
    bool dragging_ = false;
    Subscription holdTimer_;
};

}  // namespace korvane
