#include "island/views/shell/pages/island_incubation_controller.h"

#include <QTimerEvent>

namespace korvane {

void IslandIncubationController::incubatingObjectCountChanged(int incubatingObjectCount) {
    if (incubatingObjectCount > 0 && !slices_.isActive())
        slices_.start(kPauseMilliseconds, Qt::PreciseTimer, this);
}

void IslandIncubationController::timerEvent(QTimerEvent* event) {
    if (event->timerId() != slices_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(kSliceMilliseconds);
    if (incubatingObjectCount() == 0)
        slices_.stop();
}

}  // namespace korvane
