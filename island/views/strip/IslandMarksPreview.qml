// The island's activity marks, for the pictures of the views: the voice bars in silence, at a
// middle and at a full level, and with reduced motion; the thinking dots moving and still; the
// elapsed label under a minute and past an hour; the prominent capsule with and without a symbol.
// The moving marks are held at one frame.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    // A frame at which the bars and the dots show their wave.
    readonly property real frame: 805000000.35

    implicitWidth: grid.implicitWidth + 2 * Theme.spacingXxxl
    implicitHeight: grid.implicitHeight + 2 * Theme.spacingXxxl
    color: Theme.islandFill

    component Level: QtObject {
        property real level
    }
    component Caption: Text {
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.fontCallout
        textFormat: Text.PlainText
    }

    Grid {
        id: grid

        anchors.centerIn: parent
        columns: 5
        rowSpacing: Theme.spacingXl
        columnSpacing: Theme.spacingXxl
        verticalItemAlignment: Grid.AlignVCenter

        Caption { text: qsTr("Bars") }
        IslandVoiceBars { tint: Theme.islandText; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0 } }
        IslandVoiceBars { tint: Theme.assistantAccent; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0.25 } }
        IslandVoiceBars { tint: Theme.islandAccent; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0.9 } }
        IslandVoiceBars { tint: Theme.islandText; tallest: 14; reduceMotion: true; recorder: Level { level: 0.4 } }

        Caption { text: qsTr("Dots") }
        IslandThinkingDots { tint: Theme.islandText; diameter: 5; paused: true; frameTime: root.frame }
        IslandThinkingDots { tint: Theme.assistantAccent; diameter: 4; paused: true; frameTime: root.frame + 0.3 }
        IslandThinkingDots { tint: Theme.islandAccent; diameter: 6; paused: true; frameTime: root.frame + 0.6 }
        IslandThinkingDots { tint: Theme.islandText; diameter: 5; reduceMotion: true }

        Caption { text: qsTr("Clock") }
        IslandElapsed { since: new Date(Date.now() - 5000); font.pixelSize: Theme.fontSubheadline; font.bold: true; color: Theme.islandText }
        IslandElapsed { since: new Date(Date.now() - 754000); font.pixelSize: Theme.fontSubheadline; font.bold: true; color: Theme.assistantAccent }
        IslandElapsed { since: new Date(Date.now() - 3723000); font.pixelSize: Theme.fontSubheadline; font.bold: true; color: Theme.islandAccent }
        IslandElapsed { since: new Date(Date.now() + 60000); font.pixelSize: Theme.fontSubheadline; font.bold: true; color: Theme.islandText }

        Caption { text: qsTr("Capsule") }
        IslandProminentCapsule { title: qsTr("Stop"); symbol: "stop.fill"; tint: Theme.assistantAccent }
        IslandProminentCapsule { title: qsTr("Stop"); symbol: "stop.fill"; tint: Theme.islandText }
        IslandProminentCapsule { title: qsTr("Answer"); tint: Theme.islandAccent }
        IslandProminentCapsule { title: qsTr("A long title stays on one line"); symbol: "wand.and.stars"; tint: Theme.stopRed }
    }
}
