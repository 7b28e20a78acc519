// A picture of the chat whose image is not at hand: "Screenshot" while it is being read back,
// "Screenshot (not saved)" otherwise, with the remove button off its top-trailing corner.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

Item {
    id: missing

    property string label
    signal removed

    implicitWidth: row.implicitWidth + 2 * Theme.spacingL
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.withAlpha(Theme.islandText, 0.08)
    }
    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spacingS

        SymbolIcon {
            symbol: "camera.viewfinder"
            size: Theme.chatWarningFont
            color: Theme.withAlpha(Theme.islandText, 0.5)
        }
        Text {
            text: missing.label
            textFormat: Text.PlainText
            color: Theme.withAlpha(Theme.islandText, 0.5)
            font.pixelSize: Theme.chatWarningFont
            font.weight: Font.DemiBold
        }
    }
    IslandChatRemoveButton {
        x: parent.width - width + Theme.spacingM
        y: -Theme.spacingM
        onClicked: missing.removed()
    }
}
