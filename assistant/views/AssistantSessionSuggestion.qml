// A suggestion inside a session row (a label or a meeting to file it under): its text, a tick
// that accepts it and a cross that dismisses it.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Row {
    id: suggestion

    property string text
    property string acceptName

    signal accepted()
    signal dismissed()

    spacing: Theme.spacingXs

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: suggestion.width - accept.width - dismiss.width - 2 * suggestion.spacing
        text: suggestion.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.assistantAccent
        font.pixelSize: AssistantSidebarLook.rowDetailFont
    }
    IslandButton {
        id: accept

        kind: IslandButtonStyle.Text
        Accessible.name: suggestion.acceptName
        ToolTip.visible: hovered
        ToolTip.text: suggestion.acceptName
        onClicked: suggestion.accepted()
        contentItem: SymbolIcon {
            symbol: "checkmark"
            size: AssistantSidebarLook.barSymbol
            color: Theme.assistantAccent
        }
    }
    IslandButton {
        id: dismiss

        kind: IslandButtonStyle.Text
        Accessible.name: qsTr("Dismiss the suggestion")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Dismiss the suggestion")
        onClicked: suggestion.dismissed()
        contentItem: SymbolIcon {
            symbol: "xmark"
            size: AssistantSidebarLook.barSymbol
            color: Theme.withAlpha(Theme.islandText, 0.5)
        }
    }
}
