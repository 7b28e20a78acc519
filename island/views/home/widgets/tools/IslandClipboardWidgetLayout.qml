// The Clipboard widget: the kind's icon and title with the state's badge, then the newest clip as
// a card (small) or the three newest as rows with their ages (medium), or the message in their
// place. Every clip's text is plain text. A click on a card or row pastes or copies that clip;
// the tooltip says which, under the clip's summary.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandClipboardWidgetModel.
    required property var face
    property bool medium: false

    Binding {
        target: layout.face
        property: "medium"
        value: layout.medium
    }

    Item {
        id: header

        x: Theme.islandHomeWidgetPadding
        y: Theme.islandHomeWidgetPadding
        width: parent.width - 2 * Theme.islandHomeWidgetPadding
        height: Theme.islandHomeWidgetIcon + Theme.spacingXs

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: layout.face.symbol
                size: Theme.islandHomeWidgetIcon
                weight: Font.DemiBold
                color: layout.face.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: layout.face.title
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandHomeWidgetTitle
                font.weight: Font.DemiBold
                color: Theme.islandHomeWidgetTitleColor
            }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: layout.face.badge !== ""
            width: badge.implicitWidth + 2 * Theme.spacingS
            height: Theme.islandClipBadgeHeight
            radius: height / 2
            color: Theme.islandClipBadgeFill

            Text {
                id: badge

                anchors.centerIn: parent
                text: layout.face.badge
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandClipBadgeText
                font.weight: Font.Bold
                color: Theme.islandClipBadgeInk
            }
        }
    }

    Item {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.islandHomeWidgetPadding
        anchors.topMargin: Theme.spacingS

        Text {
            anchors.fill: parent
            visible: layout.face.message !== ""
            text: layout.face.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.islandHomeWidgetCaption
            font.weight: Font.Medium
            color: Theme.islandHomeWidgetCaptionColor
            wrapMode: Text.Wrap
            maximumLineCount: 4
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: Theme.islandHomeWidgetCaption * 0.85
            elide: Text.ElideRight
        }

        // The small size's card.
        Repeater {
            model: layout.medium ? [] : layout.face.clips

            IslandButton {
                id: card

                required property var modelData

                width: content.width
                height: content.height
                kind: IslandButtonStyle.Rounded
                cornerRadius: Theme.islandClipCardRadius
                Accessible.name: modelData.accessibleLabel
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: modelData.help
                onClicked: layout.face.use(card.modelData.id)

                contentItem: Rectangle {
                    radius: Theme.islandClipCardRadius
                    color: Theme.islandClipCardFill
                    clip: true

                    IslandClipWidgetMark {
                        anchors.fill: parent
                        visible: card.modelData.kind === "image"
                        entry: card.modelData
                        cornerRadius: Theme.islandClipCardRadius
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.spacingS
                        visible: card.modelData.kind === "color"
                        spacing: Theme.spacingS

                        IslandClipWidgetMark {
                            width: Theme.islandClipSwatch
                            height: Theme.islandClipSwatch
                            entry: card.modelData
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - Theme.islandClipSwatch - parent.spacing
                            text: card.modelData.line
                            textFormat: Text.PlainText
                            font.family: Theme.monospaceFamily
                            font.pixelSize: Theme.islandClipCardText
                            font.weight: Font.DemiBold
                            color: Theme.islandText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.islandClipCardText * 0.7
                            maximumLineCount: 1
                        }
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.spacingS
                        visible: card.modelData.symbol !== ""
                        spacing: Theme.islandClipCardGap

                        SymbolIcon {
                            symbol: card.modelData.symbol
                            size: Theme.islandClipCardMark
                            weight: Font.DemiBold
                            color: Theme.islandClipCardMarkColor
                        }
                        Text {
                            objectName: "clipText"
                            width: parent.width
                            text: card.modelData.line
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.islandClipCardText
                            color: Theme.islandClipText
                            wrapMode: Text.Wrap
                            maximumLineCount: card.modelData.kind === "text" ? 3 : 2
                            elide: card.modelData.kind === "files" ? Text.ElideMiddle
                                                                  : Text.ElideRight
                        }
                    }
                }
            }
        }

        // The medium size's rows.
        Column {
            width: parent.width
            visible: layout.medium
            spacing: Theme.spacingXxs

            Repeater {
                model: layout.medium ? layout.face.clips : []

                IslandButton {
                    id: row

                    required property var modelData

                    width: content.width
                    height: Theme.islandClipRowHeight
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: Theme.islandClipRowRadius
                    Accessible.name: modelData.accessibleLabel
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: modelData.help
                    onClicked: layout.face.use(row.modelData.id)

                    contentItem: IslandClipWidgetRowContent {
                        entry: row.modelData
                    }
                }
            }
        }
    }
}
