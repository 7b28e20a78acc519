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

    implicitWidth: IslandCameraMirrorTheme.optionsWidth
    implicitHeight: content.implicitHeight + 2 * ThemeMetrics.spacingXl
    onImplicitHeightChanged: viewModel.contentResized()
    radius: IslandCameraMirrorTheme.optionsRadius
    color: IslandCameraMirrorTheme.optionsFill
    border.width: 1
    border.color: IslandCameraMirrorTheme.optionsEdge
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
        cornerRadius: IslandCameraMirrorTheme.chipRadius
        HoverToolTip {
            control: chip
            hovering: chip.hovered
            text: chip.help
            delay: 500
        }
        Accessible.name: help
        Accessible.selected: isOn

        contentItem: Rectangle {
            implicitHeight: IslandCameraMirrorTheme.chipHeight
            radius: IslandCameraMirrorTheme.chipRadius
            color: chip.isOn ? ThemeColours.islandText : IslandCameraMirrorTheme.chipFill

            IslandSymbol {
                anchors.centerIn: parent
                visible: chip.symbol !== ""
                symbol: chip.symbol
                size: IslandCameraMirrorTheme.optionsText
                color: chip.isOn ? ThemeColours.islandFill : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: ThemeMetrics.spacingXs
                anchors.rightMargin: ThemeMetrics.spacingXs
                visible: chip.symbol === ""
                text: chip.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: IslandCameraMirrorTheme.optionsSmallText
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandCameraMirrorTheme.optionsSmallText * 0.75
                color: chip.isOn ? ThemeColours.islandFill : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            }
        }
    }

    component RowLabel: Text {
        Layout.preferredWidth: IslandCameraMirrorTheme.rowLabelWidth
        textFormat: Text.PlainText
        font.pixelSize: IslandCameraMirrorTheme.optionsSmallText
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: IslandCameraMirrorTheme.optionsSmallText * 0.8
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingL

        Item {
            Layout.fillWidth: true
            implicitHeight: IslandCameraMirrorTheme.optionsHeader

            IslandPanelTitle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Camera Mirror")
            }
            IslandMenuSettingsButton {
                anchors.right: parent.right
                anchors.rightMargin: -ThemeMetrics.spacingXs
                anchors.verticalCenter: parent.verticalCenter
                visible: card.viewModel.settingsShown
                title: card.viewModel.settingsTitle
                onClicked: card.viewModel.openSettings()
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.minimumHeight: IslandCameraMirrorTheme.rowHeight
            Layout.leftMargin: ThemeMetrics.spacingS
            visible: card.viewModel.cameras.length === 0
            text: qsTr("No camera connected")
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: IslandCameraMirrorTheme.optionsText
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.viewModel.cameras.length > 0
            spacing: ThemeMetrics.spacingXxs

            Repeater {
                model: card.viewModel.cameras

                delegate: IslandButton {
                    id: cameraRow

                    required property var modelData

                    objectName: "cameraMirrorCamera"
                    Layout.fillWidth: true
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandCameraMirrorTheme.chipRadius
                    HoverToolTip {
                        control: cameraRow
                        hovering: cameraRow.hovered
                        text: cameraRow.modelData.name
                        delay: 500
                    }
                    Accessible.name: modelData.name
                    Accessible.selected: modelData.selected
                    onClicked: card.viewModel.selectCamera(modelData.id)

                    contentItem: RowLayout {
                        implicitHeight: IslandCameraMirrorTheme.rowHeight
                        spacing: ThemeMetrics.spacingS

                        IslandSymbol {
                            Layout.leftMargin: ThemeMetrics.spacingS
                            Layout.preferredWidth: IslandCameraMirrorTheme.rowSymbolWidth
                            symbol: cameraRow.modelData.symbol
                            size: IslandCameraMirrorTheme.optionsText
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                        }
                        Text {
                            Layout.fillWidth: true
                            text: cameraRow.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: IslandCameraMirrorTheme.optionsText
                            font.weight: Font.Medium
                            color: ThemeColours.islandText
                        }
                        IslandSymbol {
                            Layout.rightMargin: ThemeMetrics.spacingS
                            symbol: "checkmark"
                            size: IslandCameraMirrorTheme.optionsSmallText
                            color: IslandCameraMirrorTheme.green
                            opacity: cameraRow.modelData.selected ? 1 : 0
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: IslandCameraMirrorTheme.optionsDivider
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingS

            RowLabel {
                text: qsTr("Shape")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs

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
            spacing: ThemeMetrics.spacingS

            RowLabel {
                text: qsTr("Size")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs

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
            spacing: ThemeMetrics.spacingS

            // By count, so that the options stay as one flips, with the keyboard.
            Repeater {
                model: card.viewModel.toggles.length

                IslandRecordingToggle {
                    required property int index

                    objectName: index === 0 ? "cameraMirrorFlips" : "cameraMirrorGuides"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    option: card.viewModel.toggles[index]
                    onClicked: card.viewModel.flipToggle(index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: ThemeMetrics.spacingS
            Layout.rightMargin: ThemeMetrics.spacingS
            spacing: ThemeMetrics.spacingS
            Accessible.role: Accessible.StaticText
            Accessible.name: note.text

            readonly property color tint: card.viewModel.hiddenFromSharing
                                          ? ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                                          : IslandCameraMirrorTheme.sharedRed

            IslandSymbol {
                Layout.preferredWidth: IslandCameraMirrorTheme.rowSymbolWidth
                symbol: card.viewModel.hiddenFromSharing ? "eye.slash" : "eye"
                size: IslandCameraMirrorTheme.optionsSmallText - 1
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
                font.pixelSize: IslandCameraMirrorTheme.optionsSmallText
                font.weight: Font.Medium
                color: parent.tint
            }
        }
    }
}
