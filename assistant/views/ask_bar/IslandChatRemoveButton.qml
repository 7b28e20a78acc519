// The small button over a picture's corner that removes it from the chat.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    kind: IslandButtonStyle.Text
    padding: AssistantAskBarTheme.removeInset
    Accessible.name: qsTr("Remove Image")

    contentItem: SymbolIcon {
        symbol: "xmark.circle.fill"
        size: ThemeType.fontBody
        color: ThemeColours.islandText
    }

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Remove Image")
    }
}
