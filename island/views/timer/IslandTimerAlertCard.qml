// The timer alert card of the open island: while a countdown has finished and another page than
// the Timer page shows, a floating card of 372 × 108 with a pointer, beside the band's timer
// button (IslandTimerViewModel.alertCardPlace), holding the alert. Fills the space it is laid
// over; empty otherwise.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: cardSpace

    // An IslandTimerViewModel; null: no card.
    property var timer: null
    readonly property bool shown: !!timer && timer.alertCardShown && timer.buttonPlaced
    readonly property var place: shown ? timer.alertCardPlace(timer.buttonBounds, width, height)
                                       : null

    Loader {
        anchors.fill: parent
        active: !!cardSpace.timer

        sourceComponent: Item {
            IslandPanelCard {
                x: cardSpace.place ? cardSpace.place.x : 0
                y: cardSpace.place ? cardSpace.place.y : 0
                width: IslandTimerTheme.alertCardWidth
                height: IslandTimerTheme.alertCardHeight
                visible: opacity > 0
                enabled: cardSpace.shown
                opacity: cardSpace.shown ? 1 : 0
                pointsUp: cardSpace.place ? cardSpace.place.pointsUp : true
                pointerX: cardSpace.place ? cardSpace.place.pointerX : 0
                showsPointer: cardSpace.place ? cardSpace.place.showsPointer : false

                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }

                IslandTimerAlert {
                    width: parent.width
                    timer: cardSpace.timer
                }
            }
        }
    }
}
