// A capsule button of the island's cards: an optional symbol and a title in white on a faint
// capsule. `clicked` is its action.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: capsule

    property string title
    property string symbol

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * Theme.spacingL
        implicitHeight: face.implicitHeight + 2 * Theme.spacingXs
        radius: height / 2
        color: Theme.assistantCapsuleFill

        Row {
            id: face

            anchors.centerIn: parent
            spacing: Theme.spacingXs

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: Theme.fontCallout
                weight: Font.DemiBold
                color: Theme.islandText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontCallout
                font.weight: Font.DemiBold
                color: Theme.islandText
                maximumLineCount: 1
            }
        }
    }
}
