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
    // The most width the capsule may take: with less room than it wants, it leaves its symbol
    // out, then sets its title smaller (to 80 % of its size), then cuts it short. Its own width
    // when it has room.
    property real room: Infinity
    // The width it takes with the room it wants.
    readonly property real naturalWidth: titleOnOneLine.advanceWidth + wantedSymbolRoom
                                         + 2 * IslandControlsTheme.capsulePadding
    readonly property real wantedSymbolRoom: symbol !== ""
                                             ? IslandControlsTheme.capsuleSymbol + IslandControlsTheme.capsuleSpacing
                                             : 0
    readonly property bool squeezed: naturalWidth > room
    readonly property real symbolRoom: squeezed ? 0 : wantedSymbolRoom

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    TextMetrics {
        id: titleOnOneLine

        text: capsule.title
        font.pixelSize: ThemeType.fontCallout
        font.weight: Font.DemiBold
    }

    contentItem: Rectangle {
        implicitWidth: Math.min(face.implicitWidth + 2 * IslandControlsTheme.capsulePadding,
                                capsule.room)
        implicitHeight: IslandControlsTheme.capsuleHeight
        radius: height / 2
        color: IslandControlsTheme.capsuleFill

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandControlsTheme.capsuleSpacing

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== "" && !capsule.squeezed
                symbol: capsule.symbol
                size: IslandControlsTheme.capsuleSymbol
                weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            // As wide as the text lays itself out at its full size (a font's hinted advances,
            // which TextMetrics gives, run short of that, and the text then set itself smaller),
            // or the room left.
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(implicitWidth),
                                capsule.room - 2 * IslandControlsTheme.capsulePadding - capsule.symbolRoom)
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: IslandControlsTheme.capsuleTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(ThemeType.fontCallout * 0.8)
                elide: Text.ElideRight
            }
        }
    }
}
