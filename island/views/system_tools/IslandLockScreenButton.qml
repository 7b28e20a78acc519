// The lock-screen tool's button among the island's tools: the lock at 13, medium, in white at
// 88 %, centred in 28 x 28 on a clear capsule that takes the clicks, in the tab look of its
// neighbours. Its tip and accessible name are "Lock Screen"; `clicked` locks the screen.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Lock Screen")
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Lock Screen")

    contentItem: Item {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize

        IslandSymbol {
            anchors.centerIn: parent
            symbol: "lock"
            size: 13
            weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
        }
    }
}
