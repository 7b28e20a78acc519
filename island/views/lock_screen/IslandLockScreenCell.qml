// One cell over the lock screen: the widget's face on glass, lighter under the pointer (the medium
// Now Playing says "Nothing playing" under a note while no song plays). While the cell shows the
// unlock hint the widget gives way to a lock and "Unlock to continue". A click, or the accessible
// press, runs the cell's action (the view model decides whether it acts at once or after the
// unlock).
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: cell

    // One of IslandLockScreenViewModel.cells.
    required property var tile

    signal pressed

    Accessible.role: Accessible.Button
    Accessible.name: tile.title
    Accessible.onPressAction: cell.pressed()

    Rectangle {
        anchors.fill: parent
        radius: ThemeMetrics.islandHomeTileRadius
        color: IslandLockScreenTheme.glass
        border.width: 1
        border.color: IslandLockScreenTheme.edge
        Accessible.ignored: true

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: IslandLockScreenTheme.hover
            opacity: pointer.containsMouse ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 120
                    easing.type: Easing.OutQuad
                }
            }
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        Accessible.ignored: true
        onClicked: cell.pressed()
    }

    // The song card says when nothing plays, where Home shows the widget's small face.
    readonly property bool nothingPlaying: tile.songCard && tile.face.showsSong !== true

    IslandWidgetContent {
        anchors.fill: parent
        widget: cell.tile.widget
        medium: cell.tile.medium
        face: cell.tile.face
        visible: !cell.nothingPlaying
        opacity: cell.tile.hinted ? 0 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutQuad
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: IslandLockScreenTheme.songGap
        visible: cell.nothingPlaying
        opacity: cell.tile.hinted ? 0 : 1

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "music.note"
            size: IslandLockScreenTheme.songSymbol
            weight: Font.Medium
            color: IslandLockScreenTheme.songSymbolColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Nothing playing")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: IslandLockScreenTheme.songTextColor
            font.pixelSize: IslandLockScreenTheme.songText
            font.weight: Font.DemiBold
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * ThemeMetrics.spacingL
        spacing: ThemeMetrics.spacingS
        opacity: cell.tile.hinted ? 1 : 0
        visible: opacity > 0
        enabled: cell.tile.hinted

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutQuad
            }
        }

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "lock.fill"
            size: IslandLockScreenTheme.hintSymbol
            weight: Font.DemiBold
            color: ThemeColours.islandText
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Unlock to continue")
            color: ThemeColours.islandText
            font.pixelSize: IslandLockScreenTheme.hintText
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: IslandLockScreenTheme.hintText * 0.8
        }
    }
}
