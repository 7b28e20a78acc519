// The Clipboard page's centred message: a large dim symbol, a title and a message wrapped within
// 460 points, with the buttons placed under it (its children), centred in all the room it has.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: message

    property string symbol
    property string title
    property string message
    default property alias buttons: buttonRow.data

    Accessible.role: Accessible.StaticText
    Accessible.name: title

    Column {
        anchors.centerIn: parent
        width: Math.min(IslandClipboardLook.messageWidth, message.width)
        spacing: IslandClipboardLook.gap

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: message.symbol
            size: IslandClipboardLook.messageSymbol
            weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: message.title
            textFormat: Text.PlainText
            font.pixelSize: IslandClipboardLook.messageTitleFont
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: message.message
            textFormat: Text.PlainText
            font.pixelSize: IslandClipboardLook.labelFont
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            wrapMode: Text.WordWrap
        }
        Row {
            id: buttonRow

            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: IslandClipboardLook.tinyGap
            spacing: IslandClipboardLook.gap
        }
    }
}
