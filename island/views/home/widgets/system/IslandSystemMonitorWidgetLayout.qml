// The System Monitor widget: the kind's icon and title, then the processor and memory meters
// (the memory bar in the pressure's colour, its tooltip the memory used), and at the medium size
// the three busiest applications to the right, at the bottom edge: the meters take the width
// they need, the applications the rest, their names shrinking to 80% before they are cut. Where a
// language's names need more, the meters give up room down to their titles' smallest size. While
// it shows, the monitor reads the machine.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandSystemMonitorWidgetModel.
    required property var face
    property bool medium: false

    Component.onCompleted: face.setShown(true)
    Component.onDestruction: face.setShown(false)

    Row {
        id: header

        x: IslandHomeTheme.widgetPadding
        y: IslandHomeTheme.widgetPadding
        width: parent.width - 2 * IslandHomeTheme.widgetPadding
        spacing: ThemeMetrics.spacingS

        SymbolIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            symbol: layout.face.symbol
            size: IslandHomeTheme.widgetIcon
            weight: Font.DemiBold
            color: layout.face.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - icon.width - parent.spacing
            elide: Text.ElideRight
            maximumLineCount: 1
            // The small tile's title shrinks a little to be read whole ("System Monitor").
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(IslandHomeTheme.widgetTitle * 0.75)
            text: layout.face.title
            textFormat: Text.PlainText
            font.pixelSize: IslandHomeTheme.widgetTitle
            font.weight: Font.DemiBold
            color: IslandHomeTheme.widgetTitleColor
        }
    }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        spacing: IslandHomeTheme.widgetPadding

        Column {
            id: meters

            width: layout.medium
                   ? Math.max(Math.max(cpu.narrowestWidth, memory.narrowestWidth),
                              Math.min(Math.max(cpu.naturalWidth, memory.naturalWidth),
                                       (parent.width - parent.spacing) / 2,
                                       parent.width - parent.spacing - apps.need))
                   : parent.width
            spacing: ThemeMetrics.spacingM

            IslandTimeWidgetMeter {
                id: cpu

                width: parent.width
                title: qsTr("CPU")
                value: layout.face.cpuValue
                fill: layout.face.cpuFill
                accessibleValue: layout.face.cpuAccessibleValue
            }
            IslandTimeWidgetMeter {
                id: memory

                width: parent.width
                title: qsTr("Memory")
                value: layout.face.memoryValue
                fill: layout.face.memoryFill
                color: layout.face.memoryColor
                accessibleValue: layout.face.memoryAccessibleValue

                MouseArea {
                    id: memoryArea

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    Accessible.ignored: true
                    HoverToolTip {
                        control: memoryArea
                        hovering: memoryArea.containsMouse && layout.face.memoryHelp !== ""
                        text: layout.face.memoryHelp
                        delay: 500
                    }
                }
            }
        }

        Column {
            id: apps

            // The widest row with its name at the smallest size.
            property real need: 0

            function measure() {
                let widest = 0
                for (let i = 0; i < appRows.count; ++i) {
                    const row = appRows.itemAt(i)
                    if (row)
                        widest = Math.max(widest, row.need)
                }
                need = widest
            }

            anchors.bottom: meters.bottom
            width: parent.width - meters.width - parent.spacing
            visible: layout.medium
            spacing: ThemeMetrics.spacingXs

            Repeater {
                id: appRows

                model: layout.medium ? layout.face.apps : []
                onItemAdded: apps.measure()
                onItemRemoved: apps.measure()

                Item {
                    id: app

                    required property var modelData
                    readonly property real need: tile.width + ThemeMetrics.spacingS
                                                 + Math.ceil(nameAtFullSize.advanceWidth * name.minimumPixelSize
                                                             / IslandHomeTheme.widgetCaption)
                                                 + ThemeMetrics.spacingXs + load.implicitWidth

                    onNeedChanged: apps.measure()

                    width: parent.width
                    height: IslandHomeTheme.monitorAppRow
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name
                    Accessible.description: modelData.cpu

                    // The application's own icon, or a symbol on a faint square without one.
                    Rectangle {
                        id: tile

                        anchors.verticalCenter: parent.verticalCenter
                        width: IslandHomeTheme.monitorAppIcon
                        height: IslandHomeTheme.monitorAppIcon
                        radius: IslandHomeTheme.monitorAppIconRadius
                        color: app.modelData.icon !== "" ? "transparent"
                                                         : IslandHomeTheme.monitorAppIconFill

                        Image {
                            anchors.fill: parent
                            visible: app.modelData.icon !== ""
                            source: app.modelData.icon
                            sourceSize.width: 2 * IslandHomeTheme.monitorAppIcon
                            sourceSize.height: 2 * IslandHomeTheme.monitorAppIcon
                            smooth: true
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            Accessible.ignored: true
                        }
                        SymbolIcon {
                            visible: app.modelData.icon === ""
                            anchors.centerIn: parent
                            symbol: app.modelData.symbol
                            size: IslandHomeTheme.monitorAppGlyph
                            weight: Font.DemiBold
                            color: IslandHomeTheme.monitorAppGlyphColor
                        }
                    }
                    TextMetrics {
                        id: nameAtFullSize

                        text: app.modelData.name
                        font.pixelSize: IslandHomeTheme.widgetCaption
                        font.weight: Font.Medium
                    }
                    Text {
                        id: name

                        anchors.left: tile.right
                        anchors.leftMargin: ThemeMetrics.spacingS
                        anchors.right: load.left
                        anchors.rightMargin: ThemeMetrics.spacingXs
                        anchors.verticalCenter: parent.verticalCenter
                        text: app.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: IslandHomeTheme.widgetCaption
                        font.weight: Font.Medium
                        color: app.modelData.dimmed ? IslandHomeTheme.monitorAppNameDim
                                                    : IslandHomeTheme.monitorAppName
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.ceil(IslandHomeTheme.widgetCaption * IslandHomeTheme.monitorTextShrink)
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    Text {
                        id: load

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: app.modelData.cpu
                        textFormat: Text.PlainText
                        font.pixelSize: IslandHomeTheme.widgetCaption
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
