// A picture the conversation refers to but cannot show: a small box on the user's side with
// "camera.viewfinder" and its title ("Screenshot" while it loads, else "Screenshot (not saved)"),
// and a remove button on its top-trailing corner, moved 8 points out.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Item {
    id: row

    property string title

    signal remove()

    implicitHeight: 28

    Rectangle {
        id: box

        x: row.width - width
        width: Math.min(label.implicitWidth + 2 * AssistantTranscriptLook.placeholderInsetH, Math.max(0, row.width - AssistantTranscriptLook.placeholderFarSide))
        height: 28
        radius: AssistantTranscriptLook.thumbnailCorner
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

        Row {
            id: label

            anchors.centerIn: parent
            spacing: AssistantTranscriptLook.labelGap

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "camera.viewfinder"
                size: 11
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: AssistantTranscriptLook.placeholderFont
                font.weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }
        }
    }

    IslandRemoveButton {
        x: box.x + box.width - width + 8
        y: box.y - 8
        label: qsTr("Remove Screenshot")
        onClicked: row.remove()
    }
}
