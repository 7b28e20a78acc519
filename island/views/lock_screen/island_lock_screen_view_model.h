#pragma once

// IslandLockScreenViewModel: the grid of the lock-screen panel as QML sees it. Out of the Home list
// it keeps the widgets allowed over the lock screen (read live, so a change to the list or the
// weather switch while locked changes the cells; the rows stay those chosen at show time), places
// them in the panel's grid, each row centred on its own, and hands every cell its widget's face.
// A cell's press acts at once where the widget works under the lock (the stopwatch, keep-awake,
// and Focus once the desktop's Focus is known) and otherwise asks the controller to carry on after
// the unlock; work a face does outside the island goes the same way, through the face's desktop
// action. While the grid is drawn (not while the displays sleep) it keeps the shown widgets'
// services live: the up-next service through a token of its own, the weather store asked every
// 300 seconds, the battery read every 10 seconds. Main thread; what the content names outlives
// the view model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/lock_screen/island_lock_screen_panels.h"

namespace korvane {

class IslandActionsObject;
class IslandWidgetFaceModel;

class IslandLockScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lock-screen panel")

    // False while the displays sleep: the view then draws nothing.
    Q_PROPERTY(bool drawn READ drawn NOTIFY changed)
    // The panel stands over the lock screen: the grid fades in.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    // One map per cell: widget, title, x, y, width, height, medium, face, hinted, songCard.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)

public:
    IslandLockScreenViewModel(IslandLockScreenContent content, IslandActionsObject& actions,
                              QObject* parent = nullptr);
    ~IslandLockScreenViewModel() override;

    bool drawn() const;
    bool shown() const;
    bool reduceMotion() const { return content_.context.reduceMotion; }
    QVariantList cells() const;

    // The panel's size; the grid stands 24 points inside it.
    Q_INVOKABLE void setSize(double width, double height);
    // A click on the cell of `widget` (its stored name), or its accessible press.
    Q_INVOKABLE void press(const QString& widget);

    std::vector<IslandWidget> shownForTest() const;
    IslandWidgetFaceModel* faceForTest(IslandWidget widget);

signals:
    void changed();

private:
    struct Cell {
        IslandWidget widget;
        bool medium;
        Rect frame;
    };
    void refresh();
    void feed();
    IslandWidgetFaceModel* faceOf(IslandWidget widget);
    void afterUnlock(IslandWidget widget, std::function<void()> action);

    IslandLockScreenContent content_;
    IslandActionsObject& actions_;
    double width_ = 0;
    std::vector<Cell> cells_;
    std::vector<IslandWidget> shows_;
    std::map<IslandWidget, std::unique_ptr<IslandWidgetFaceModel>> faces_;
    std::vector<Subscription> watches_;
    Subscription upNextFeed_;
    Subscription weatherFeed_;
    Subscription batteryFeed_;
};

}  // namespace korvane
