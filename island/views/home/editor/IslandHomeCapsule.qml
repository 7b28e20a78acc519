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
        implicitWidth: label.implicitWidth + 2 * ThemeMetrics.spacingXl
        implicitHeight: IslandHomeTheme.editorHeader
        radius: height / 2
        color: capsule.destructive ? IslandHomeTheme.capsuleDestructive
             : capsule.prominent ? IslandHomeTheme.capsuleProminent : IslandHomeTheme.capsulePlain

        Text {
            id: label

            anchors.centerIn: parent
            text: capsule.title
            textFormat: Text.PlainText
            font.pixelSize: IslandHomeTheme.capsuleLabel
            font.weight: Font.DemiBold
            color: capsule.prominent && !capsule.destructive ? IslandHomeTheme.capsuleDark
                                                              : ThemeColours.islandText
            maximumLineCount: 1
        }
    }
}
