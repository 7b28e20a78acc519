// The dictation's compact strip in the island's strip slot, over the root view model's
// dictation: the main row above the wide strip's badge row, the badge in the row where the
// strip shows its middle. The drawn ridud's view model hands its own dictation, badge row and
// housing in place of the island's strip areas.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: slot

    // The IslandViewModel (or the drawn ridud's IslandStandInRidudViewModel), handed over by
    // the slot once the strip is made.
    property var viewModel: null
    readonly property bool drawnRidud: slot.viewModel !== null && slot.viewModel.strip === undefined
    readonly property real badgeRow: slot.viewModel === null ? 0
                                     : slot.drawnRidud ? slot.viewModel.badgeRow
                                                       : slot.viewModel.strip.badgeRow

    Loader {
        anchors.fill: parent
        active: slot.viewModel !== null && slot.viewModel.dictation !== null

        sourceComponent: IslandDictationStrip {
            dictation: slot.viewModel.dictation
            rowHeight: slot.height - Math.max(0, slot.badgeRow)
            badgeRow: slot.badgeRow
            // Around a drawn housing the middle of the strip is the housing.
            showsBadge: slot.drawnRidud ? !slot.viewModel.stripLeading
                                        : slot.viewModel.strip.showsMiddle
            // The drawn ridud's strip, under the open island, leaves the reading to the island's.
            Accessible.ignored: slot.viewModel.stripRead === false
        }
    }
}
