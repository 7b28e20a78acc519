// The timer alert peek of the folded island: the timer's strip against the island's edge and,
// 25 points beyond it, the alert, 16 points in on either side.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel (or a picture's stand-in), handed over by the slot once the peek is
    // made: its timer, attachedAtTop and peekStripHeight are read.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: !!peek.viewModel && !!peek.viewModel.timer

        sourceComponent: IslandPeekStack {
            id: stack

            atBottom: !peek.viewModel.attachedAtTop
            gap: IslandTimerTheme.alertPeekGap
            strip: IslandTimerStrip {
                width: stack.width
                height: peek.viewModel.peekStripHeight
                timer: peek.viewModel.timer
            }
            content: Item {
                width: stack.width
                height: IslandTimerTheme.alertHeight

                IslandTimerAlert {
                    x: ThemeMetrics.spacingXxl
                    width: parent.width - 2 * x
                    timer: peek.viewModel.timer
                }
            }
        }
    }
}
