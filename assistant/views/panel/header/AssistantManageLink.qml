// A text link of the assistant panel's cards ("Manage Templates…", "Manage Models…"): 11-point
// semibold, in the assistant's accent at rest and white under the pointer.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: link

    property string title

    kind: IslandButtonStyle.Text
    Accessible.name: title

    contentItem: Text {
        text: link.title
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.assistantKeyHintFont
        font.weight: Font.DemiBold
        color: tint.color

        IslandHoverColor {
            id: tint

            resting: ThemeColours.assistantAccent
            hovered: ThemeColours.islandText
        }
    }
}
