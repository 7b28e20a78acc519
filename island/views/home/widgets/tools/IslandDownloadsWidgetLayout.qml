// The Downloads widget with files to show: its header (the kind's symbol, on the medium size its
// title; the newest file's age while nothing runs on the small size; the ring and the combined
// percentage while downloads run), then the newest file as a large tile (small), or the first
// three as rows or as icon tiles a third of the width each (medium), as the downloads' view style
// says.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandDownloadsWidgetModel.
    required property var face
    property bool medium: false

    Binding {
        target: layout.face
        property: "medium"
        value: layout.medium
    }

    Column {
        anchors.fill: parent
        anchors.margins: IslandHomeTheme.widgetPadding
        spacing: ThemeMetrics.spacingS

        Item {
            width: parent.width
            height: IslandDownloadsTheme.widgetHeader

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: IslandDownloadsTheme.widgetHeaderGap

                // The kind's symbol at 13, in a column 16 wide.
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: IslandDownloadsTheme.widgetHeader
                    symbol: layout.face.symbol
                    size: IslandDownloadsTheme.widgetSymbol
                    weight: Font.DemiBold
                    color: layout.face.tint
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.medium
                    text: layout.face.title
                    textFormat: Text.PlainText
                    color: IslandHomeTheme.widgetTitleColor
                    font.pixelSize: IslandHomeTheme.widgetTitle
                    font.weight: Font.DemiBold
                }
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !layout.medium && !layout.face.running
                text: layout.face.age
                textFormat: Text.PlainText
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandDownloadsTheme.widgetDetailFont * 0.8
                color: IslandDownloadsTheme.quiet
                font.pixelSize: IslandDownloadsTheme.widgetDetailFont
                font.weight: Font.Medium
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: layout.face.running
                spacing: ThemeMetrics.spacingXs
                Accessible.role: Accessible.StaticText
                Accessible.name: layout.face.activity.accessibilityValue

                IslandDownloadRing {
                    anchors.verticalCenter: parent.verticalCenter
                    activity: layout.face.activity
                    diameter: IslandDownloadsTheme.widgetRing
                    lineWidth: IslandDownloadsTheme.widgetRingLine
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.face.percent !== ""
                    text: layout.face.percent
                    textFormat: Text.PlainText
                    color: IslandDownloadsTheme.accent
                    font.pixelSize: ThemeType.fontSubheadline
                    font.weight: Font.DemiBold
                }
            }
        }

        // Small: the newest file.
        Repeater {
            model: layout.medium ? [] : layout.face.files.slice(0, 1)

            IslandDownloadsWidgetFile {
                required property var modelData

                width: parent.width
                height: layout.height - 2 * IslandHomeTheme.widgetPadding
                        - IslandDownloadsTheme.widgetHeader - ThemeMetrics.spacingS
                file: modelData
                face: layout.face
                look: "large"
            }
        }

        // Medium, rows.
        Repeater {
            model: layout.medium && layout.face.showsRows ? layout.face.files : []

            IslandDownloadsWidgetFile {
                required property var modelData

                width: parent.width
                height: IslandDownloadsTheme.widgetRow
                file: modelData
                face: layout.face
                look: "row"
            }
        }

        // Medium, icon tiles: each a third of the width, however many there are.
        Row {
            visible: layout.medium && !layout.face.showsRows
            spacing: ThemeMetrics.spacingXs

            Repeater {
                model: layout.medium && !layout.face.showsRows ? layout.face.files : []

                IslandDownloadsWidgetFile {
                    required property var modelData

                    width: (layout.width - 2 * IslandHomeTheme.widgetPadding
                            - 2 * ThemeMetrics.spacingXs) / 3
                    height: IslandDownloadsTheme.widgetTile
                    file: modelData
                    face: layout.face
                    look: "tile"
                }
            }
        }
    }
}
