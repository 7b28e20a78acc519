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
        implicitWidth: face.implicitWidth + 2 * ThemeMetrics.spacingL
        implicitHeight: face.implicitHeight + 2 * ThemeMetrics.spacingXs
        radius: height / 2
        color: IslandControlsTheme.assistantCapsuleFill

        Row {
            id: face

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingXs

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: ThemeType.fontCallout
                weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
            }
        }
    }
}
