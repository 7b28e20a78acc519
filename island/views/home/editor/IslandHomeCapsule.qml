// A capsule of the Home editor's header: plain (white at 14 %), prominent (white, black label) or
// destructive (the alert red); dimmed and inert while disabled.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: capsule

    property string title
    property bool prominent: false
    property bool destructive: false

    kind: IslandButtonStyle.Capsule
    Accessible.name: title
    opacity: enabled ? 1 : 0.4

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 2 * Theme.spacingXl
        implicitHeight: Theme.islandHomeEditorHeader
        radius: height / 2
        color: capsule.destructive ? Theme.islandHomeCapsuleDestructive
             : capsule.prominent ? Theme.islandHomeCapsuleProminent : Theme.islandHomeCapsulePlain

        Text {
            id: label

            anchors.centerIn: parent
            text: capsule.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.islandHomeCapsuleLabel
            font.weight: Font.DemiBold
            color: capsule.prominent && !capsule.destructive ? Theme.islandHomeCapsuleDark
                                                              : Theme.islandText
            maximumLineCount: 1
        }
    }
}
