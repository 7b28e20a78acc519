// The island's chat page as the ask bar shows it: the pictures going with the question (each with
// a button that removes it), the question's field with the picture controls and the send button,
// and one line for the bar's notice, with a link that downloads the on-device model when a
// question failed without it. The field takes the keyboard whenever the bar asks for it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: page

    required property AskBarViewModel viewModel

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 2 * Theme.spacingL
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Ask Korvane")
    radius: Theme.islandCardRadius
    color: Theme.islandFill

    // A control that adds a picture: a tool button with its symbol, resting while a picture is
    // being read.
    component PictureButton: IslandButton {
        id: button

        property string symbol

        enabled: !page.viewModel.isAttaching
        kind: IslandButtonStyle.Tool

        contentItem: Item {
            implicitWidth: Theme.islandToolButtonSize
            implicitHeight: Theme.islandToolButtonSize

            IslandSymbol {
                anchors.centerIn: parent
                symbol: button.symbol
                size: Theme.islandToolSymbolSize
                color: tint.color

                IslandHoverColor {
                    id: tint

                    resting: Theme.islandSymbolResting
                    hovered: Theme.islandSymbolHovered
                }
            }
        }
    }

    Connections {
        target: page.viewModel
        function onFocusRequested() {
            field.forceActiveFocus()
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM

        Row {
            visible: page.viewModel.attachments.length > 0
            spacing: Theme.spacingS

            Repeater {
                model: page.viewModel.attachments

                Item {
                    id: picture

                    required property var modelData
                    required property int index

                    width: 52
                    height: 52

                    PictureThumbnailItem {
                        anchors.fill: parent
                        image: page.viewModel.thumbnail(picture.index)
                        cornerRadius: Theme.radiusSmall
                    }

                    IslandButton {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        kind: IslandButtonStyle.Text
                        Accessible.name: qsTr("Remove")
                        onClicked: page.viewModel.removeAttachment(picture.modelData.id)

                        contentItem: SymbolIcon {
                            symbol: "xmark.circle.fill"
                            size: Theme.fontTitle3
                            color: Theme.islandText
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            TextField {
                id: field

                Layout.fillWidth: true
                text: page.viewModel.draft
                placeholderText: qsTr("Ask a question")
                Accessible.name: qsTr("Question")
                color: Theme.islandText
                placeholderTextColor: Theme.islandTextSecondary
                font.pixelSize: Theme.fontBody
                leftPadding: Theme.spacingM
                rightPadding: Theme.spacingM
                background: IslandCardBackground {}
                onTextEdited: page.viewModel.draft = text
                onAccepted: page.viewModel.submit()
            }

            PictureButton {
                visible: page.viewModel.clipboardHasImage
                symbol: "doc.on.clipboard"
                Accessible.name: qsTr("Paste Image")
                onClicked: page.viewModel.pasteImage()
            }

            PictureButton {
                symbol: "camera.viewfinder"
                Accessible.name: qsTr("Capture Screen")
                onClicked: page.viewModel.captureScreen()
            }

            PictureButton {
                symbol: "macwindow"
                Accessible.name: qsTr("Capture Front Window")
                onClicked: page.viewModel.captureFrontWindow()
            }

            IslandButton {
                kind: IslandButtonStyle.Tool
                enabled: page.viewModel.canSubmit
                Accessible.name: qsTr("Send")
                onClicked: page.viewModel.submit()

                contentItem: Item {
                    implicitWidth: Theme.islandToolButtonSize
                    implicitHeight: Theme.islandToolButtonSize

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "arrow.up.circle.fill"
                        size: Theme.fontTitle
                        color: page.viewModel.canSubmit ? Theme.assistantAccent : Theme.islandSymbolResting
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: notice.text.length > 0
            spacing: Theme.spacingS

            Text {
                id: notice

                // As wide as its text, shrinking (and eliding) before the link does.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: page.viewModel.isBusy ? qsTr("Still answering the last question.")
                                            : page.viewModel.isAttaching ? qsTr("Adding the picture\u2026")
                                                                         : page.viewModel.message
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.islandTextSecondary
                font.pixelSize: Theme.fontCallout
                // Said where the question was asked, to a screen reader too.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            LinkText {
                id: download

                visible: page.viewModel.offersModelDownload
                text: qsTr("Download It")
                color: Theme.assistantAccent
                font.pixelSize: Theme.fontCallout
                onActivated: page.viewModel.downloadOnDeviceModel()
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
