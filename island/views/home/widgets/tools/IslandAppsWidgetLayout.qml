// The Apps widget with pinned apps: the kind's icon and title on top, then a grid of two rows
// (2 columns small, 4 medium) of the first apps, each its icon (a dashed app when it cannot be
// found) over a dot that shows while it runs. A click opens the app, with the keys held at the
// click. While it shows, the launcher follows the running apps.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandAppsWidgetModel.
    required property var face
    property bool medium: false
    readonly property int columns: medium ? 4 : 2
    readonly property real cellWidth: (grid.width - (columns - 1) * ThemeMetrics.spacingXs) / columns
    readonly property real cellHeight: (grid.height - ThemeMetrics.spacingXs) / 2

    Component.onCompleted: face.setShown(true)
    Component.onDestruction: face.setShown(false)

    Row {
        id: header

        x: IslandHomeTheme.widgetPadding
        y: IslandHomeTheme.widgetPadding
        spacing: ThemeMetrics.spacingS

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: layout.face.symbol
            size: IslandHomeTheme.widgetIcon
            weight: Font.DemiBold
            color: layout.face.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: layout.face.title
            textFormat: Text.PlainText
            font.pixelSize: IslandHomeTheme.widgetTitle
            font.weight: Font.DemiBold
            color: IslandHomeTheme.widgetTitleColor
        }
    }

    Grid {
        id: grid

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        anchors.topMargin: ThemeMetrics.spacingS
        columns: layout.columns
        rowSpacing: ThemeMetrics.spacingXs
        columnSpacing: ThemeMetrics.spacingXs

        Repeater {
            model: layout.face.apps.slice(0, 2 * layout.columns)

            Item {
                id: cell

                required property var modelData

                width: layout.cellWidth
                height: layout.cellHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.description: modelData.accessibleValue
                Accessible.onPressAction: layout.face.open(cell.modelData.key, false, false)

                IslandSurface {
                    anchors.fill: parent
                    cornerRadius: IslandHomeTheme.swatchRadius
                    isLit: pointer.containsMouse
                    isPressed: pointer.pressed
                }

                Column {
                    anchors.centerIn: parent
                    spacing: ThemeMetrics.spacingXxs

                    Item {
                        width: IslandHomeTheme.appIcon
                        height: IslandHomeTheme.appIcon

                        Image {
                            anchors.fill: parent
                            visible: cell.modelData.icon !== ""
                            source: cell.modelData.icon
                            sourceSize.width: 2 * IslandHomeTheme.appIcon
                            sourceSize.height: 2 * IslandHomeTheme.appIcon
                            smooth: true
                        }
                        IslandSymbol {
                            anchors.centerIn: parent
                            visible: cell.modelData.icon === ""
                            symbol: "app.dashed"
                            size: IslandHomeTheme.appGlyph
                            weight: Font.Light
                            color: ThemeColours.islandAppsGlyphMissing
                        }
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: IslandHomeTheme.appDot
                        height: IslandHomeTheme.appDot
                        radius: width / 2
                        color: ThemeColours.islandAppsDot
                        opacity: cell.modelData.running ? 1 : 0
                    }
                }

                MouseArea {
                    id: pointer

                    anchors.fill: parent
                    hoverEnabled: true
                    Accessible.ignored: true
                    HoverToolTip {
                        control: pointer
                        hovering: pointer.containsMouse
                        text: cell.modelData.name
                        delay: 500
                    }
                    onClicked: mouse => layout.face.open(cell.modelData.key,
                                                         (mouse.modifiers & Qt.ControlModifier) !== 0,
                                                         (mouse.modifiers & Qt.ShiftModifier) !== 0)
                }
            }
        }
    }
}
