// A capsule button of the island's cards: an optional symbol (11, semibold) and a title (12,
// semibold) 6 apart in white, padded 12 at the sides, on a capsule 28 high of white at 16 %.
// `clicked` is its action.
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
        implicitWidth: face.implicitWidth + 2 * IslandControlsTheme.capsulePadding
        implicitHeight: IslandControlsTheme.capsuleHeight
        radius: height / 2
        color: IslandControlsTheme.capsuleFill

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandControlsTheme.capsuleSpacing

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: IslandControlsTheme.capsuleSymbol
                weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: IslandControlsTheme.capsuleTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
            }
        }
    }
}
