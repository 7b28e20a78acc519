// The screenshot countdown's compact strip in the island's strip slot, over the root view
// model's screenshot card view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: slot

    // The IslandViewModel, handed over by the slot once the strip is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: !!slot.viewModel && !!slot.viewModel.screenshotCard

        sourceComponent: IslandScreenshotStrip {
            card: slot.viewModel.screenshotCard
            // The drawn ridud's strip, under the open island, leaves the reading to the island's.
            Accessible.ignored: slot.viewModel.stripRead === false
        }
    }
}
