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
                                                             : IslandDownloadsTheme.widgetQuiet

    Accessible.role: Accessible.Button
    Accessible.name: file.name
    Accessible.description: file.accessibleValue
    Accessible.onPressAction: face.click(file.id)
    HoverToolTip {
        control: cell
        hovering: hover.hovered
        text: cell.file.help
        delay: 500
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: IslandDownloadsTheme.widgetRadius
        color: hover.hovered ? IslandDownloadsTheme.pickerFill : "transparent"
    }

    Item {
        anchors.fill: parent
        opacity: cell.pressed ? 0.55 : 1

        // The small size's one file.
        Column {
            anchors.fill: parent
            anchors.leftMargin: ThemeMetrics.spacingXxs
            anchors.rightMargin: ThemeMetrics.spacingXxs
            anchors.topMargin: ThemeMetrics.spacingXxs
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
                                                                  parent.width - 4, false)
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
                    font.pixelSize: ThemeType.fontSubheadline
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
                minimumPixelSize: ThemeType.fontCaption * 0.8
                color: cell.file.held ? IslandDownloadsTheme.widgetQuiet
                                      : IslandDownloadsTheme.accent
                font.pixelSize: ThemeType.fontCaption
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

        // The medium size's row.
        Row {
            anchors.fill: parent
            anchors.leftMargin: ThemeMetrics.spacingXs
            anchors.rightMargin: ThemeMetrics.spacingXs
            visible: cell.look === "row"
            spacing: ThemeMetrics.spacingS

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
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.DemiBold
            }
            Text {
                id: rowDetail

                anchors.verticalCenter: parent.verticalCenter
                text: cell.file.detail
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: cell.detailColor
                font.pixelSize: ThemeType.fontCaption
                font.weight: Font.Medium
            }
        }

        // The medium size's icon tile.
        Column {
            anchors.fill: parent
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
                                                                  parent.width - 4, true)
                                            : [cell.file.name]

                Text {
                    required property string modelData

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: IslandDownloadsTheme.widgetTileName
                    font.pixelSize: ThemeType.fontCaption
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
                minimumPixelSize: ThemeType.fontCaption2 * 0.8
                color: cell.detailColor
                font.pixelSize: ThemeType.fontCaption2
                font.weight: Font.DemiBold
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
        onPressedChanged: down => cell.pressed = down
        onBegan: cell.face.dragBegan()
        onEnded: performed => cell.face.dragEnded(performed)
        onRefused: cell.face.dragRefused()
    }
}
