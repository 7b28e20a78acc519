// The settings entry of an island menu: the link's title in small white text, brighter under the
// pointer. `clicked` is its action.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string title

    kind: IslandButtonStyle.Text
    Accessible.name: title

    contentItem: Text {
        text: button.title
        textFormat: Text.PlainText
        font.pixelSize: IslandControlsTheme.popoutTitleFont
        color: tint.color
        maximumLineCount: 1

        IslandHoverColor {
            id: tint

            resting: ThemeColours.islandSymbolResting
            hovered: ThemeColours.islandSymbolHovered
        }
    }
}
