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

    implicitWidth: grid.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: grid.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    component Level: QtObject {
        property real level
    }
    component Caption: Text {
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCallout
        textFormat: Text.PlainText
    }

    Grid {
        id: grid

        anchors.centerIn: parent
        columns: 5
        rowSpacing: ThemeMetrics.spacingXl
        columnSpacing: ThemeMetrics.spacingXxl
        verticalItemAlignment: Grid.AlignVCenter

        Caption { text: qsTr("Bars") }
        IslandVoiceBars { tint: ThemeColours.islandText; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0 } }
        IslandVoiceBars { tint: ThemeColours.assistantAccent; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0.25 } }
        IslandVoiceBars { tint: ThemeColours.islandAccent; tallest: 14; paused: true; frameTime: root.frame; recorder: Level { level: 0.9 } }
        IslandVoiceBars { tint: ThemeColours.islandText; tallest: 14; reduceMotion: true; recorder: Level { level: 0.4 } }

        Caption { text: qsTr("Dots") }
        IslandThinkingDots { tint: ThemeColours.islandText; diameter: 5; paused: true; frameTime: root.frame }
        IslandThinkingDots { tint: ThemeColours.assistantAccent; diameter: 4; paused: true; frameTime: root.frame + 0.3 }
        IslandThinkingDots { tint: ThemeColours.islandAccent; diameter: 6; paused: true; frameTime: root.frame + 0.6 }
        IslandThinkingDots { tint: ThemeColours.islandText; diameter: 5; reduceMotion: true }

        Caption { text: qsTr("Clock") }
        IslandElapsed { since: new Date(Date.now() - 5000); font.pixelSize: ThemeType.fontSubheadline; font.bold: true; color: ThemeColours.islandText }
        IslandElapsed { since: new Date(Date.now() - 754000); font.pixelSize: ThemeType.fontSubheadline; font.bold: true; color: ThemeColours.assistantAccent }
        IslandElapsed { since: new Date(Date.now() - 3723000); font.pixelSize: ThemeType.fontSubheadline; font.bold: true; color: ThemeColours.islandAccent }
        IslandElapsed { since: new Date(Date.now() + 60000); font.pixelSize: ThemeType.fontSubheadline; font.bold: true; color: ThemeColours.islandText }

        Caption { text: qsTr("Capsule") }
        IslandProminentCapsule { title: qsTr("Stop"); symbol: "stop.fill"; tint: ThemeColours.assistantAccent }
        IslandProminentCapsule { title: qsTr("Stop"); symbol: "stop.fill"; tint: ThemeColours.islandText }
        IslandProminentCapsule { title: qsTr("Answer"); tint: ThemeColours.islandAccent }
        IslandProminentCapsule { title: qsTr("A Long Title Stays on One Line"); symbol: "wand.and.stars"; tint: ThemeColours.stopRed }
    }
}
