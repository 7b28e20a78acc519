// The island's prominent call to action: a capsule filled with `tint`, 28 high, holding an
// optional symbol (11 bold) and `title` (12 semibold, shown as it stands, on one line) in black,
// 6 apart with 12 on either side. Given a `widest` it is never wider: a title longer than that
// room takes a second line and the capsule grows as high as its two lines. It takes the capsule kind of the island's button style, which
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
    // The most the capsule takes across; unbounded unless its row is short of room.
    property real widest: Infinity

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        id: plate

        readonly property real symbolRoom: mark.visible ? mark.width + face.spacing : 0

        implicitWidth: Math.min(capsule.widest,
                                symbolRoom + label.implicitWidth + 2 * IslandControlsTheme.capsulePadding)
        implicitHeight: label.lineCount > 1
                        ? Math.max(IslandControlsTheme.capsuleHeight,
                                   label.height + 2 * IslandControlsTheme.capsuleSpacing)
                        : IslandControlsTheme.capsuleHeight
        radius: height / 2
        color: capsule.tint

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandControlsTheme.capsuleSpacing

            IslandSymbol {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: IslandControlsTheme.capsuleSymbol
                weight: Font.Bold
                color: capsule.contentColor
            }
            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, capsule.widest - plate.symbolRoom
                                                   - 2 * IslandControlsTheme.capsulePadding)
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: IslandControlsTheme.capsuleTitle
                font.weight: Font.DemiBold
                color: capsule.contentColor
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
        }
    }
}
