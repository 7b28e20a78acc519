// The camera mirror's options: on one dark card the cameras (the chosen one checked), the shape
// and size chips, the mirroring and guides toggles and whether the mirror shows in screen
// sharing. The view model writes the choices; the card only lays them out.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: card

    required property CameraMirrorOptionsViewModel viewModel

    implicitWidth: Theme.cameraMirrorOptionsWidth
    implicitHeight: content.implicitHeight + 2 * Theme.spacingXl
    onImplicitHeightChanged: viewModel.contentResized()
    radius: Theme.cameraMirrorOptionsRadius
    color: Theme.cameraMirrorOptionsFill
    border.width: 1
    border.color: Theme.cameraMirrorOptionsEdge
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Camera Mirror")

    component Chip: IslandButton {
        id: chip

        property bool isOn
        property string help
        property string symbol
        property string title

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: IslandButtonStyle.Rounded
        cornerRadius: Theme.cameraMirrorChipRadius
        ToolTip.text: help
        ToolTip.visible: hovered
        ToolTip.delay: 500
        Accessible.name: help
        Accessible.selected: isOn

        contentItem: Rectangle {
            implicitHeight: Theme.cameraMirrorChipHeight
            radius: Theme.cameraMirrorChipRadius
            color: chip.isOn ? Theme.islandText : Theme.cameraMirrorChipFill

            IslandSymbol {
                anchors.centerIn: parent
                visible: chip.symbol !== ""
                symbol: chip.symbol
                size: Theme.cameraMirrorOptionsText
                color: chip.isOn ? Theme.islandFill : Theme.withAlpha(Theme.islandText, 0.85)
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingXs
                anchors.rightMargin: Theme.spacingXs
                visible: chip.symbol === ""
                text: chip.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.cameraMirrorOptionsSmallText
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.cameraMirrorOptionsSmallText * 0.75
                color: chip.isOn ? Theme.islandFill : Theme.withAlpha(Theme.islandText, 0.85)
            }
        }
    }

    component RowLabel: Text {
        Layout.preferredWidth: Theme.cameraMirrorRowLabelWidth
        textFormat: Text.PlainText
        font.pixelSize: Theme.cameraMirrorOptionsSmallText
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.cameraMirrorOptionsSmallText * 0.8
        color: Theme.withAlpha(Theme.islandText, 0.55)
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingL

        IslandPanelTitle {
            Layout.fillWidth: true
            text: qsTr("Camera Mirror")
        }

        Text {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.cameraMirrorRowHeight
            Layout.leftMargin: Theme.spacingS
            visible: card.viewModel.cameras.length === 0
            text: qsTr("No camera connected")
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.cameraMirrorOptionsText
            font.weight: Font.Medium
            color: Theme.withAlpha(Theme.islandText, 0.5)
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.viewModel.cameras.length > 0
            spacing: Theme.spacingXxs

            Repeater {
                model: card.viewModel.cameras

                delegate: IslandButton {
                    id: cameraRow

                    required property var modelData

                    objectName: "cameraMirrorCamera"
                    Layout.fillWidth: true
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: Theme.cameraMirrorChipRadius
                    ToolTip.text: modelData.name
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    Accessible.name: modelData.name
                    Accessible.selected: modelData.selected
                    onClicked: card.viewModel.selectCamera(modelData.id)

                    contentItem: RowLayout {
                        implicitHeight: Theme.cameraMirrorRowHeight
                        spacing: Theme.spacingS

                        IslandSymbol {
                            Layout.leftMargin: Theme.spacingS
                            Layout.preferredWidth: Theme.cameraMirrorRowSymbolWidth
                            symbol: cameraRow.modelData.symbol
                            size: Theme.cameraMirrorOptionsText
                            color: Theme.withAlpha(Theme.islandText, 0.75)
                        }
                        Text {
                            Layout.fillWidth: true
                            text: cameraRow.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: Theme.cameraMirrorOptionsText
                            font.weight: Font.Medium
                            color: Theme.islandText
                        }
                        IslandSymbol {
                            Layout.rightMargin: Theme.spacingS
                            symbol: "checkmark"
                            size: Theme.cameraMirrorOptionsSmallText
                            color: Theme.cameraMirrorGreen
                            opacity: cameraRow.modelData.selected ? 1 : 0
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.cameraMirrorOptionsDivider
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            RowLabel {
                text: qsTr("Shape")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs

                Repeater {
                    model: card.viewModel.shapes

                    delegate: Chip {
                        required property var modelData

                        objectName: "cameraMirrorShape-" + modelData.key
                        isOn: modelData.isOn
                        help: modelData.title
                        symbol: modelData.symbol
                        onClicked: card.viewModel.chooseShape(modelData.key)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            RowLabel {
                text: qsTr("Size")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs

                Repeater {
                    model: card.viewModel.sizes

                    delegate: Chip {
                        required property var modelData

                        objectName: "cameraMirrorSize-" + modelData.key
                        isOn: modelData.isOn
                        help: modelData.title
                        title: modelData.title
                        onClicked: card.viewModel.chooseSize(modelData.key)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            Chip {
                objectName: "cameraMirrorFlips"
                isOn: card.viewModel.flips
                help: qsTr("Mirror Image")
                symbol: isOn ? "flip.horizontal.fill" : "flip.horizontal"
                onClicked: card.viewModel.flips = !card.viewModel.flips
            }
            Chip {
                objectName: "cameraMirrorGuides"
                isOn: card.viewModel.guides
                help: qsTr("Framing Guides")
                symbol: isOn ? "rectangle.split.3x3.fill" : "rectangle.split.3x3"
                onClicked: card.viewModel.guides = !card.viewModel.guides
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingS
            Layout.rightMargin: Theme.spacingS
            spacing: Theme.spacingS
            Accessible.role: Accessible.StaticText
            Accessible.name: note.text

            readonly property color tint: card.viewModel.hiddenFromSharing
                                          ? Theme.withAlpha(Theme.islandText, 0.5)
                                          : Theme.cameraMirrorSharedRed

            IslandSymbol {
                Layout.preferredWidth: Theme.cameraMirrorRowSymbolWidth
                symbol: card.viewModel.hiddenFromSharing ? "eye.slash" : "eye"
                size: Theme.cameraMirrorOptionsSmallText - 1
                color: parent.tint
            }
            Text {
                id: note

                Layout.fillWidth: true
                text: card.viewModel.hiddenFromSharing ? qsTr("Hidden from screen sharing")
                                                       : qsTr("Visible in screen sharing")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: Theme.cameraMirrorOptionsSmallText
                font.weight: Font.Medium
                color: parent.tint
            }
        }
    }
}
