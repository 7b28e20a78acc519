// The dictation's compact strip in the island's strip slot, over the root view model's
// dictation: the main row above the wide strip's badge row, the badge in the row where the
// strip shows its middle.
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
        active: slot.viewModel !== null

        sourceComponent: IslandDictationStrip {
            dictation: slot.viewModel.dictation
            rowHeight: slot.height - Math.max(0, slot.viewModel.strip.badgeRow)
            badgeRow: slot.viewModel.strip.badgeRow
            showsBadge: slot.viewModel.strip.showsMiddle
        }
    }
}
