#pragma once

// IslandStandInRidudViewModel: the drawn ridud as QML sees it: the resting island's outline for
// the metrics of the display it serves, filling a window of the resting island's size. The
// metrics are fixed for the window's life (a change of display or shape rebuilds the window).
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "island/island_outline_frame.h"

namespace korvane {

class IslandStandInRidudViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with a drawn-ridud window")
    Q_PROPERTY(double islandWidth READ islandWidth CONSTANT)
    Q_PROPERTY(double islandHeight READ islandHeight CONSTANT)
    Q_PROPERTY(double ear READ ear CONSTANT)
    Q_PROPERTY(double attachedRadius READ attachedRadius CONSTANT)
    Q_PROPERTY(double freeRadius READ freeRadius CONSTANT)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop CONSTANT)

public:
    explicit IslandStandInRidudViewModel(const IslandMetrics& metrics, QObject* parent = nullptr);

    double islandWidth() const { return frame_.rect.width; }
    double islandHeight() const { return frame_.rect.height; }
    double ear() const { return frame_.outline.ear; }
    double attachedRadius() const { return frame_.outline.topRadius; }
    double freeRadius() const { return frame_.outline.bottomRadius; }
    bool attachedAtTop() const { return frame_.attachedAtTop; }

private:
    IslandOutlineFrame frame_;
};

}  // namespace korvane
