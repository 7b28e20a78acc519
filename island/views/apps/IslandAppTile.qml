// The tile of one pinned app on the Apps page: its icon (or a dashed app when the app cannot be
// found), its name and a dot while it runs, on the island's surface look; lifted (larger, with a
// shadow) while dragged, and shaded while lifted or while its menu is open. It draws only what
// the page passes in; the grid's one pointer area acts for it. Assistive tools see a button that
// opens the app, with its further actions inside: Show in File Manager while the app can be
// found, Quit while it runs, Move Left and Move Right where it can move, Remove from Island.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    // One of IslandAppsPageModel.tiles (`leaving` while it fades out).
    required property var tileData
    property IslandAppsPageModel apps

    width: apps ? apps.tileWidth : 0
    height: IslandAppsTheme.tile
    scale: tileData.lifted ? 1.08 : 1
    Behavior on scale {
        NumberAnimation {
            duration: ThemeMotion.spring015.duration
            easing: ThemeMotion.spring015.easing
        }
    }

    Accessible.role: Accessible.Button
    // A tile on its way out is no longer one of the page's.
    Accessible.ignored: tileData.leaving === true
    Accessible.name: tileData.name
    Accessible.description: tileData.accessibleValue
    Accessible.onPressAction: tile.apps.openApp(tile.tileData.key)

    // The tile's actions for assistive tools: its menu's, and the moves a pointer makes by
    // dragging.
    NamedAction {
        visible: tile.tileData.leaving !== true && tile.tileData.canReveal === true
        name: qsTr("Show in File Manager")
        onTriggered: tile.apps.revealApp(tile.tileData.key)
    }
    NamedAction {
        visible: tile.tileData.leaving !== true && tile.tileData.canQuit === true
        name: qsTr("Quit")
        onTriggered: tile.apps.quitApp(tile.tileData.key)
    }
    NamedAction {
        visible: tile.tileData.leaving !== true && tile.tileData.canMoveLeft === true
        name: qsTr("Move Left")
        onTriggered: tile.apps.moveApp(tile.tileData.key, -1)
    }
    NamedAction {
        visible: tile.tileData.leaving !== true && tile.tileData.canMoveRight === true
        name: qsTr("Move Right")
        onTriggered: tile.apps.moveApp(tile.tileData.key, 1)
    }
    NamedAction {
        visible: tile.tileData.leaving !== true
        name: qsTr("Remove from Island")
        onTriggered: tile.apps.removeApp(tile.tileData.key)
    }

    // The lifted tile's shadow, blurred by 10 and 5 points down, coming and going with the lift on
    // its spring.
    SoftShadow {
        x: -margin
        y: -margin + IslandAppsTheme.liftShadowY
        shapeWidth: tile.width
        shapeHeight: tile.height
        cornerRadius: IslandAppsTheme.tileRadius
        radius: IslandAppsTheme.liftShadowRadius
        color: IslandAppsTheme.shadow
        opacity: tile.tileData.lifted ? 1 : 0
        visible: opacity > 0
        enabled: tile.tileData.lifted

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring015.duration
                easing: ThemeMotion.spring015.easing
            }
        }
    }

    IslandSurface {
        anchors.fill: parent
        cornerRadius: IslandAppsTheme.tileRadius
        isLit: tile.tileData.lit
        isPressed: tile.tileData.pressed

        Rectangle {
            width: tile.width
            height: tile.height
            radius: IslandAppsTheme.tileRadius
            color: tile.tileData.lifted || tile.tileData.marked ? IslandAppsTheme.lifted
                                                                : ThemeColours.islandFill
            opacity: tile.tileData.lifted || tile.tileData.marked ? 1 : 0
        }

        Column {
            width: tile.width
            topPadding: ThemeMetrics.spacingS
            spacing: 0

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: IslandAppsTheme.icon
                height: IslandAppsTheme.icon

                Image {
                    anchors.fill: parent
                    visible: tile.tileData.icon !== ""
                    source: tile.tileData.icon
                    sourceSize.width: 2 * IslandAppsTheme.icon
                    sourceSize.height: 2 * IslandAppsTheme.icon
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    asynchronous: false
                }
                IslandSymbol {
                    anchors.centerIn: parent
                    visible: tile.tileData.icon === ""
                    symbol: "app.dashed"
                    size: IslandAppsTheme.glyph
                    weight: Font.Light
                    color: ThemeColours.islandAppsGlyphMissing
                }
            }
            Text {
                width: parent.width
                topPadding: ThemeMetrics.spacingXs
                leftPadding: ThemeMetrics.spacingXs
                rightPadding: ThemeMetrics.spacingXs
                height: 18
                horizontalAlignment: Text.AlignHCenter
                text: tile.tileData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: tile.tileData.icon !== "" ? IslandAppsTheme.name
                                                 : IslandAppsTheme.nameMissing
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Medium
            }
            // The running dot, 3 below the name.
            Item {
                width: parent.width
                height: IslandAppsTheme.dotGap + ThemeMetrics.spacingXs

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ThemeMetrics.spacingXs
                    height: ThemeMetrics.spacingXs
                    radius: ThemeMetrics.spacingXxs
                    color: ThemeColours.islandAppsDot
                    opacity: tile.tileData.running ? 1 : 0
                }
            }
        }
    }
}
