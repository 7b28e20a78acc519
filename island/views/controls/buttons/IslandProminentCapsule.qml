// The island's prominent call to action: a capsule filled with `tint`, 28 high, holding an
// optional symbol (11 bold) and `title` (12 semibold, shown as it stands, on one line) in black,
// 6 apart with 12 on either side. It takes the capsule kind of the island's button style, which
// lays the hover light over it and dims it while pressed; `clicked` is its action.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: capsule

    property string title
    property string symbol
    property color tint: ThemeColours.assistantAccent
    // The symbol's and the title's colour.
    property color contentColor: ThemeColours.islandCapsuleContent

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * IslandControlsTheme.capsulePadding
        implicitHeight: IslandControlsTheme.capsuleHeight
        radius: height / 2
        color: capsule.tint

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandControlsTheme.capsuleSpacing

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: IslandControlsTheme.capsuleSymbol
                weight: Font.Bold
                color: capsule.contentColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: IslandControlsTheme.capsuleTitle
                font.weight: Font.DemiBold
                color: capsule.contentColor
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
    }
}
