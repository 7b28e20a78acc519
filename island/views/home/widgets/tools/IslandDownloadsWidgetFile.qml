// One file of the Downloads widget: the face its look asks for (the small size's large tile, the
// medium size's row or icon tile) over the lit surface of the island, with the island's drag
// source over it: a click opens a finished file (Shift keeping the island open) and shows
// anything else, or anything with Ctrl, in the file manager; a finished file drags out into any
// application. One accessible button named after the file, its tooltip the help text.
// Qt 6.4's qmllint does not see the face's properties from its base class (so it is held untyped).
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: cell

    // A file of IslandDownloadsWidgetModel.files, and that model.
    required property var file
    required property var face
    // "large", "row" or "tile".
    property string look: "row"
    property bool pressed: false
    readonly property real pictureSize: look === "large" ? IslandDownloadsTheme.widgetLargePicture
                                      : look === "tile" ? IslandDownloadsTheme.widgetTilePicture
                                                        : IslandDownloadsTheme.widgetRowPicture
    readonly property color nameColor: file.held ? IslandDownloadsTheme.heldText
                                                 : ThemeColours.islandText
    readonly property color detailColor: file.detailInAccent ? IslandDownloadsTheme.accent
                                                             : IslandDownloadsTheme.quiet

    Accessible.role: Accessible.Button
    Accessible.name: file.name
    Accessible.description: file.accessibleValue
    Accessible.onPressAction: face.click(file.id)

    NamedAction {
        name: qsTr("Show in File Manager")
        onTriggered: cell.face.reveal(cell.file.id)
    }
    // The pointer is over the cell, as its drag source says.
    property bool hovered: false

    HoverToolTip {
        control: cell
        hovering: cell.hovered
        text: cell.file.help
        delay: 500
    }

    // The face on the island's surface: lit under the pointer over 0.12 s, easing out, and dimmed,
    // light and all, while pressed.
    IslandSurface {
        id: surface

        anchors.fill: parent
        cornerRadius: IslandDownloadsTheme.widgetRadius
        isLit: cell.hovered
        isPressed: cell.pressed
        fadeMilliseconds: IslandDownloadsTheme.hoverFade

        Item {
            width: surface.width
            height: surface.height

            // The small size's one file, 2 in from the sides and 3 from the top.
            Column {
                anchors.fill: parent
                anchors.leftMargin: ThemeMetrics.spacingXxs
                anchors.rightMargin: ThemeMetrics.spacingXxs
                anchors.topMargin: ThemeMetrics.spacingXxs + ThemeMetrics.spacingHairline
                visible: cell.look === "large"
                spacing: ThemeMetrics.spacingXs

                IslandDownloadsWidgetPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    file: cell.file
                    size: cell.pictureSize
                }
                Repeater {
                    model: cell.look !== "large" ? []
                           : cell.file.finished ? cell.face.nameLines(cell.file.name,
                                                                      parent.width, false)
                                                : [cell.file.name]

                    Text {
                        required property string modelData

                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        color: cell.nameColor
                        font.pixelSize: IslandDownloadsTheme.widgetNameFont
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    id: timeLeft

                    width: parent.width
                    visible: !cell.file.finished
                    horizontalAlignment: Text.AlignHCenter
                    // The longest of the texts that fits on one line, else the shortest.
                    text: {
                        const texts = cell.file.timeLeft
                        for (let i = 0; i < texts.length; ++i)
                            if (fit.advance(texts[i]) <= width)
                                return texts[i]
                        return texts.length > 0 ? texts[texts.length - 1] : ""
                    }
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: IslandDownloadsTheme.widgetDetailFont * 0.8
                    color: cell.file.held ? IslandDownloadsTheme.quiet
                                          : IslandDownloadsTheme.accent
                    font.pixelSize: IslandDownloadsTheme.widgetDetailFont
                    font.weight: Font.Medium

                    TextMetrics {
                        id: fit

                        font: timeLeft.font
                        function advance(line) {
                            fit.text = line
                            return fit.advanceWidth
                        }
                    }
                }
            }

            // The medium size's row, 5 in, its parts 7 apart.
            Row {
                anchors.fill: parent
                anchors.leftMargin: IslandDownloadsTheme.widgetRowInset
                anchors.rightMargin: IslandDownloadsTheme.widgetRowInset
                visible: cell.look === "row"
                spacing: IslandDownloadsTheme.widgetRowGap

                IslandDownloadsWidgetPicture {
                    anchors.verticalCenter: parent.verticalCenter
                    file: cell.file
                    size: cell.pictureSize
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - cell.pictureSize - rowDetail.width - 2 * parent.spacing
                    text: cell.file.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: cell.nameColor
                    font.pixelSize: IslandDownloadsTheme.widgetNameFont
                    font.weight: Font.DemiBold
                }
                Text {
                    id: rowDetail

                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.file.detail
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: cell.detailColor
                    font.pixelSize: IslandDownloadsTheme.widgetDetailFont
                    font.weight: Font.Medium
                }
            }

            // The medium size's icon tile, its texts 2 in from its sides.
            Column {
                anchors.fill: parent
                anchors.leftMargin: ThemeMetrics.spacingXxs
                anchors.rightMargin: ThemeMetrics.spacingXxs
                visible: cell.look === "tile"
                spacing: ThemeMetrics.spacingXs

                IslandDownloadsWidgetPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    file: cell.file
                    size: cell.pictureSize
                }
                Repeater {
                    model: cell.look !== "tile" ? []
                           : cell.file.finished ? cell.face.nameLines(cell.file.name,
                                                                      parent.width, true)
                                                : [cell.file.name]

                    Text {
                        required property string modelData

                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        color: IslandDownloadsTheme.tileName
                        font.pixelSize: IslandDownloadsTheme.widgetDetailFont
                        font.weight: Font.Medium
                    }
                }
                Text {
                    width: parent.width
                    visible: !cell.file.finished
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.file.detail
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: IslandDownloadsTheme.widgetTileDetailFont * 0.8
                    color: cell.detailColor
                    font.pixelSize: IslandDownloadsTheme.widgetTileDetailFont
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    IslandDragSource {
        anchors.fill: parent
        operations: Qt.CopyAction | Qt.MoveAction
        offer: function (point, bounds) {
            return cell.face.dragOffer(cell.file.id, point.x, point.y)
        }
        onClicked: cell.face.click(cell.file.id)
        onHoveredChanged: inside => cell.hovered = inside
        onPressedChanged: down => cell.pressed = down
        onBegan: cell.face.dragBegan()
        onEnded: performed => cell.face.dragEnded(performed)
        onRefused: cell.face.dragRefused()
    }
}
