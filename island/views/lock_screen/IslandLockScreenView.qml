// The panel over the lock screen: its widgets in glass cells, where the view model places them in
// the grid 24 points inside the panel, fading in (and growing from 97 %, unless motion is reduced)
// once the panel stands over the lock screen. Nothing is drawn while the displays sleep.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: view

    property IslandLockScreenViewModel viewModel

    onViewModelChanged: if (viewModel) viewModel.setSize(width, height)
    onWidthChanged: if (viewModel) viewModel.setSize(width, height)
    onHeightChanged: if (viewModel) viewModel.setSize(width, height)

    Item {
        id: grid

        readonly property bool shown: view.viewModel !== null && view.viewModel.shown

        anchors.fill: parent
        anchors.margins: IslandLockScreenTheme.margin
        visible: view.viewModel !== null && view.viewModel.drawn
        opacity: shown ? 1 : 0
        scale: shown || (view.viewModel !== null && view.viewModel.reduceMotion) ? 1 : 0.97
        transformOrigin: Item.Top

        // Both move on the panel's spring (0.35 s, no overshoot).
        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring035.duration
                easing: ThemeMotion.spring035.easing
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: ThemeMotion.spring035.duration
                easing: ThemeMotion.spring035.easing
            }
        }

        Repeater {
            model: view.viewModel ? view.viewModel.cells : []

            IslandLockScreenCell {
                required property var modelData

                tile: modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                onPressed: view.viewModel.press(modelData.widget)
            }
        }
    }
}
