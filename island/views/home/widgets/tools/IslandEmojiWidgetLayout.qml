// The Emoji widget: the kind's icon and title, then two rows of three emoji, the most used first.
// A click types the emoji into the application in front and folds the island; with Shift it
// keeps the island open for the next one, with Alt it only copies. As it appears the picker
// notes where to type and loads its catalogue, saying so until it is read.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandEmojiWidgetModel.
    required property var face
    readonly property real cellWidth: (grid.width - 2 * ThemeMetrics.spacingXxs) / 3
    readonly property real cellHeight: (grid.height - ThemeMetrics.spacingXxs) / 2

    Component.onCompleted: face.prepare()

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

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        visible: text !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: layout.face.waitingText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: ThemeType.fontCaption
        color: IslandHomeTheme.upNextEmptyTextColor
    }

    Grid {
        id: grid

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        anchors.topMargin: ThemeMetrics.spacingS
        columns: 3
        rowSpacing: ThemeMetrics.spacingXxs
        columnSpacing: ThemeMetrics.spacingXxs

        Repeater {
            model: layout.face.emoji

            IslandButton {
                id: cell

                required property var modelData
                required property int index

                width: layout.cellWidth
                height: layout.cellHeight
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandHomeTheme.emojiWidgetCellRadius
                Accessible.name: modelData.name
                HoverToolTip {
                    control: cell
                    hovering: cell.hovered
                    text: layout.face.help
                    delay: 500
                }

                contentItem: Text {
                    text: cell.modelData.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: IslandHomeTheme.emojiWidgetGlyph
                    color: ThemeColours.islandText
                }

                // The keys held at the click choose what it does.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    onClicked: mouse => layout.face.use(cell.index,
                                                        (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                                        (mouse.modifiers & Qt.AltModifier) !== 0)
                }
                onClicked: layout.face.use(cell.index, false, false)
            }
        }
    }
}
