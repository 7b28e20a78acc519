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

        x: IslandHomeTheme.widgetPadding
        y: IslandHomeTheme.widgetPadding
        width: parent.width - 2 * IslandHomeTheme.widgetPadding
        height: IslandHomeTheme.widgetIcon + ThemeMetrics.spacingXs

        Row {
            anchors.verticalCenter: parent.verticalCenter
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
        IslandRoundedRect {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: layout.face.badge !== ""
            width: badge.implicitWidth + 2 * ThemeMetrics.spacingS
            height: IslandHomeTheme.clipBadgeHeight
            radius: height / 2
            color: IslandHomeTheme.clipBadgeFill

            Text {
                id: badge

                anchors.centerIn: parent
                text: layout.face.badge
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.clipBadgeText
                font.weight: Font.Bold
                color: IslandHomeTheme.clipBadgeInk
            }
        }
    }

    Item {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        anchors.topMargin: ThemeMetrics.spacingS

        Text {
            anchors.fill: parent
            visible: layout.face.message !== ""
            text: layout.face.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: IslandHomeTheme.widgetCaption
            font.weight: Font.Medium
            color: IslandHomeTheme.widgetCaptionColor
            wrapMode: Text.Wrap
            maximumLineCount: 4
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: IslandHomeTheme.widgetCaption * 0.85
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
                cornerRadius: IslandHomeTheme.clipCardRadius
                Accessible.name: modelData.accessibleLabel
                HoverToolTip {
                    control: card
                    hovering: card.hovered
                    text: card.modelData.help
                    delay: 500
                }
                onClicked: layout.face.use(card.modelData.id)

                contentItem: IslandRoundedRect {
                    radius: IslandHomeTheme.clipCardRadius
                    color: IslandHomeTheme.clipCardFill
                    clip: true

                    IslandClipWidgetMark {
                        anchors.fill: parent
                        visible: card.modelData.kind === "image"
                        entry: card.modelData
                        cornerRadius: IslandHomeTheme.clipCardRadius
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: ThemeMetrics.spacingS
                        visible: card.modelData.kind === "color"
                        spacing: ThemeMetrics.spacingS

                        IslandClipWidgetMark {
                            width: IslandHomeTheme.clipSwatch
                            height: IslandHomeTheme.clipSwatch
                            entry: card.modelData
                        }
                        IslandWidgetFittedText {
                            anchors.verticalCenter: parent.verticalCenter
                            room: parent.width - IslandHomeTheme.clipSwatch - parent.spacing
                            text: card.modelData.line
                            textFormat: Text.PlainText
                            font.family: ThemeType.monospaceFamily
                            font.weight: Font.DemiBold
                            fullPixelSize: IslandHomeTheme.clipCardText
                            smallestPixelSize: IslandHomeTheme.clipCardText * 0.7
                            elide: Text.ElideNone
                            color: ThemeColours.islandText
                        }
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: ThemeMetrics.spacingS
                        visible: card.modelData.symbol !== ""
                        spacing: IslandHomeTheme.clipCardGap

                        SymbolIcon {
                            symbol: card.modelData.symbol
                            size: IslandHomeTheme.clipCardMark
                            weight: Font.DemiBold
                            color: IslandHomeTheme.clipCardMarkColor
                        }
                        Text {
                            objectName: "clipText"
                            width: parent.width
                            text: card.modelData.line
                            textFormat: Text.PlainText
                            font.pixelSize: IslandHomeTheme.clipCardText
                            color: IslandHomeTheme.clipText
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
            spacing: ThemeMetrics.spacingXxs

            Repeater {
                model: layout.medium ? layout.face.clips : []

                IslandButton {
                    id: row

                    required property var modelData

                    width: content.width
                    height: IslandHomeTheme.clipRowHeight
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandHomeTheme.clipRowRadius
                    Accessible.name: modelData.accessibleLabel
                    HoverToolTip {
                        control: row
                        hovering: row.hovered
                        text: row.modelData.help
                        delay: 500
                    }
                    onClicked: layout.face.use(row.modelData.id)

                    contentItem: IslandClipWidgetRowContent {
                        entry: row.modelData
                    }
                }
            }
        }
    }
}
