// The screenshot result card for the screenshot service's preview, in the box its host gives it.
// A picture: its thumbnail (188 x 124; a click marks it up, a drag carries its file out), the
// size line with the close button, the "Copied" and folder lines, and two rows of round buttons
// (copy, save or show in the file manager, markup, pin; copy text, save as, delete). Copied
// text: "Text copied" and the text in a scrolling box. A failure or no text found: the message
// with its symbol and one capsule (Try Again, or the privacy settings). Every close button calls
// the host's close when it has one (`hostCloses`, the `closed` signal), else dismisses the
// preview. From an IslandScreenshotCardViewModel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: result

    // An IslandScreenshotCardViewModel.
    required property var card
    // The host closes the card itself on `closed`.
    property bool hostCloses: false

    signal closed()

    function close() {
        if (result.hostCloses)
            result.closed()
        else
            result.card.dismiss()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (result.card.layout) {
            case IslandScreenshotCardViewModel.Picture:
                return pictureLayout
            case IslandScreenshotCardViewModel.Text:
                return textLayout
            case IslandScreenshotCardViewModel.Message:
                return messageLayout
            }
            return null
        }
    }

    Component {
        id: pictureLayout

        Item {
            IslandScreenshotThumbnail {
                id: thumbnail

                width: 188
                height: 124
                card: result.card
                recordId: result.card.recordId
                help: result.card.thumbnailHelp
                sizeText: result.card.sizeText
                onClick: result.card.markup()
                onDragBegan: result.card.dragBegan()
                onDragEnded: accepted => result.card.dragEnded(accepted)
            }

            Item {
                id: side

                anchors.left: thumbnail.right
                anchors.leftMargin: ThemeMetrics.spacingXl
                anchors.right: parent.right
                height: parent.height

                Text {
                    id: size

                    anchors.left: parent.left
                    anchors.right: close.left
                    text: result.card.sizeText
                    textFormat: Text.PlainText
                    font.pixelSize: IslandScreenshotsTheme.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                    elide: Text.ElideRight
                }

                IslandIconButton {
                    id: close

                    symbol: "xmark"
                    size: ThemeType.fontCaption
                    help: qsTr("Close")
                    onClicked: result.close()

                    anchors.right: parent.right
                    anchors.rightMargin: -IslandScreenshotsTheme.closeShift
                    anchors.verticalCenter: size.verticalCenter
                    anchors.verticalCenterOffset: -IslandScreenshotsTheme.closeShift
                }

                Column {
                    anchors.top: size.bottom
                    anchors.topMargin: ThemeMetrics.spacingHairline
                    spacing: ThemeMetrics.spacingHairline

                    IslandScreenshotStatusLabel {
                        visible: result.card.copied
                        symbol: "checkmark.circle.fill"
                        symbolColor: ThemeColours.islandDoneGreen
                        title: qsTr("Copied")
                        maximumWidth: side.width
                    }
                    IslandScreenshotStatusLabel {
                        id: folder

                        visible: result.card.folderName !== ""
                        symbol: "folder.fill"
                        symbolColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        title: result.card.folderName
                        maximumWidth: side.width

                        HoverHandler {
                            id: folderHover
                        }
                        HoverToolTip {
                            control: folder
                            hovering: folderHover.hovered
                            text: result.card.folderHelp
                            delay: 500
                        }
                    }
                }

                Column {
                    anchors.bottom: parent.bottom
                    spacing: ThemeMetrics.spacingM

                    Repeater {
                        model: [result.card.firstRow, result.card.secondRow]

                        Row {
                            id: buttons

                            required property var modelData
                            required property int index

                            spacing: ThemeMetrics.spacingM

                            Repeater {
                                model: buttons.modelData

                                IslandRoundButton {
                                    required property var modelData
                                    required property int index

                                    anchors.verticalCenter: parent.verticalCenter
                                    diameter: 30
                                    symbol: modelData.symbol
                                    help: modelData.help
                                    onClicked: result.card.useButton(buttons.index, index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: textLayout

        Item {
            Row {
                id: header

                width: parent.width
                spacing: ThemeMetrics.spacingS

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "checkmark.circle.fill"
                    size: IslandScreenshotsTheme.titleFont
                    weight: Font.DemiBold
                    color: ThemeColours.islandDoneGreen
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: header.width - IslandScreenshotsTheme.titleFont - textClose.width
                           - 2 * header.spacing
                    text: qsTr("Text copied")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandScreenshotsTheme.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                    elide: Text.ElideRight
                }
                IslandIconButton {
                    id: textClose

                    symbol: "xmark"
                    size: ThemeType.fontCaption
                    help: qsTr("Close")
                    onClicked: result.close()

                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Rectangle {
                anchors.top: header.bottom
                anchors.topMargin: ThemeMetrics.spacingM
                anchors.bottom: parent.bottom
                width: parent.width
                radius: IslandScreenshotsTheme.textBoxRadius
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.06)

                Flickable {
                    id: scroller

                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingM
                    clip: true
                    contentWidth: width
                    contentHeight: copied.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    Text {
                        id: copied

                        width: scroller.width
                        text: result.card.copiedText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: ThemeType.fontCallout
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
                    }
                }
            }
        }
    }

    Component {
        id: messageLayout

        Item {
            Rectangle {
                id: badge

                width: IslandScreenshotsTheme.messageCircle
                height: IslandScreenshotsTheme.messageCircle
                radius: width / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.08)

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: result.card.messageSymbol
                    size: IslandScreenshotsTheme.messageSymbolFont
                    weight: Font.Medium
                    color: IslandScreenshotsTheme.accent
                }
            }

            Item {
                anchors.left: badge.right
                anchors.leftMargin: ThemeMetrics.spacingXl
                anchors.right: parent.right
                height: parent.height

                Text {
                    id: title

                    anchors.left: parent.left
                    anchors.right: messageClose.left
                    anchors.rightMargin: ThemeMetrics.spacingM
                    text: result.card.messageTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: IslandScreenshotsTheme.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }

                IslandIconButton {
                    id: messageClose

                    symbol: "xmark"
                    size: ThemeType.fontCaption
                    help: qsTr("Close")
                    onClicked: result.close()

                    anchors.right: parent.right
                    anchors.rightMargin: -IslandScreenshotsTheme.closeShift
                    anchors.top: parent.top
                    anchors.topMargin: -IslandScreenshotsTheme.closeShift - ThemeMetrics.spacingXs
                }

                Text {
                    anchors.top: title.bottom
                    anchors.topMargin: ThemeMetrics.spacingXs
                    width: parent.width
                    text: result.card.messageText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: ThemeType.fontCallout
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }

                IslandCapsuleButton {
                    anchors.bottom: parent.bottom
                    title: result.card.capsuleTitle
                    symbol: result.card.capsuleSymbol
                    onClicked: result.card.runCapsule()
                }
            }
        }
    }
}
