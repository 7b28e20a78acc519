// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Capture
import Korvane.Ui

// The markup editor: the tool, colour and weight rows, the canvas with the crop hint, and the
// bar of Undo, Redo, Copy, Save As and Done. Every control changes the session through the view
// model.
Rectangle {
    id: root

    property MarkupEditorModel viewModel

    // A symbol of the program's map in the primary text colour, as a button's icon.
    function symbolSource(name) {
        return "image://symbol/" + name + "/" + Theme.textPrimary.toString().slice(-6)
    }

    color: Theme.windowBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: toolBar

            Layout.fillWidth: true
            Layout.preferredHeight: Theme.markupBarHeight
            Layout.leftMargin: Theme.spacingXl
            Layout.rightMargin: Theme.spacingXl
            spacing: Theme.spacingL

            Row {
                spacing: Theme.spacingXxs

                Repeater {
                    model: root.viewModel ? root.viewModel.tools : []

                    delegate: AbstractButton {
                        id: toolButton

                        required property var modelData
                        required property int index

                        width: Theme.markupToolWidth
                        height: Theme.markupToolHeight
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.help
                        ToolTip.delay: 600
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Rectangle {
                            radius: Theme.spacingS
                            color: toolButton.modelData.selected ? Theme.activeFill : "transparent"
                        }
                        contentItem: SymbolIcon {
                            symbol: toolButton.modelData.symbol
                            size: Theme.markupToolSymbol
                            weight: Font.Medium
                            color: toolButton.modelData.selected ? Theme.onAccent : Theme.textPrimary
                        }
                        Accessible.onPressAction: root.viewModel.selectTool(index)
                        onClicked: root.viewModel.selectTool(index)
                    }
                }
            }

            ToolSeparator {
                Layout.preferredHeight: Theme.markupBarDividerHeight
            }

            Row {
                spacing: Theme.markupColorSpacing
                opacity: root.viewModel && root.viewModel.colorsDimmed ? Theme.markupDimmedOpacity : 1

                Repeater {
                    model: root.viewModel ? root.viewModel.colors : []

                    delegate: AbstractButton {
                        id: colorButton

                        required property var modelData
                        required property int index

                        width: Theme.markupSwatchSide + 2 * Theme.markupSwatchPadding
                        height: width
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.title
                        ToolTip.delay: 600
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Item {
                            Rectangle {
                                anchors.centerIn: parent
                                width: Theme.markupSwatchSide
                                height: width
                                radius: width / 2
                                color: colorButton.modelData.color
                                border.width: 1
                                border.color: Theme.markupSwatchEdge
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 2
                                border.color: Theme.activeFill
                                visible: colorButton.modelData.selected
                            }
                        }
                        Accessible.onPressAction: root.viewModel.selectColor(index)
                        onClicked: root.viewModel.selectColor(index)
                    }
                }
            }

            ToolSeparator {
                Layout.preferredHeight: Theme.markupBarDividerHeight
            }

            Row {
                spacing: Theme.spacingXxs

                Repeater {
                    model: root.viewModel ? root.viewModel.weights : []

                    delegate: AbstractButton {
                        id: weightButton

                        required property var modelData
                        required property int index

                        width: Theme.markupWeightSide
                        height: Theme.markupWeightSide
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.title
                        ToolTip.delay: 600
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Rectangle {
                            radius: Theme.spacingS
                            color: weightButton.modelData.selected ? Theme.markupWeightSelectedFill
                                                                   : "transparent"
                            Rectangle {
                                anchors.centerIn: parent
                                width: Theme.markupWeightBarWidth
                                height: weightButton.modelData.barHeight
                                radius: height / 2
                                color: Theme.textPrimary
                            }
                        }
                        Accessible.onPressAction: root.viewModel.selectWeight(index)
                        onClicked: root.viewModel.selectWeight(index)
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.separator
        }

        MarkupCanvas {
            objectName: "canvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel ? root.viewModel.canvas : null
            clip: true

            // Over the canvas's top, taking no clicks: they reach the canvas below.
            Rectangle {
                objectName: "cropHint"
                visible: root.viewModel !== null && root.viewModel.cropHintShown
                anchors.top: parent.top
                anchors.topMargin: Theme.spacingL
                anchors.horizontalCenter: parent.horizontalCenter
                width: hintText.implicitWidth + 2 * Theme.spacingXl
                height: hintText.implicitHeight + 2 * Theme.spacingS
                radius: height / 2
                color: Theme.markupCropHintFill

                Text {
                    id: hintText

                    anchors.centerIn: parent
                    text: qsTr("Drag the corners to crop, then press Return.")
                    font.pixelSize: Theme.fontCallout
                    font.weight: Font.Medium
                    color: Theme.onAccent
                }
            }

            Rectangle {
                objectName: "exportError"
                visible: root.viewModel !== null && root.viewModel.exportError !== ""
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacingL
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * Theme.spacingXl,
                                errorRow.implicitWidth + 2 * Theme.spacingXl)
                height: errorRow.implicitHeight + 2 * Theme.spacingS
                radius: Theme.radiusSmall
                color: Theme.windowBackground
                border.width: 1
                border.color: Theme.separator

                RowLayout {
                    id: errorRow

                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacingXl
                    anchors.rightMargin: Theme.spacingXl
                    spacing: Theme.spacingM

                    Text {
                        Layout.fillWidth: true
                        text: root.viewModel ? root.viewModel.exportError : ""
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.fontCallout
                        color: Theme.failure
                    }
                    PushButton {
                        text: qsTr("OK")
                        onClicked: root.viewModel.dismissExportError()
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.separator
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.markupBarHeight
            Layout.leftMargin: Theme.spacingXl
            Layout.rightMargin: Theme.spacingXl
            spacing: Theme.spacingM

            PushButton {
                objectName: "undo"
                icon.source: root.symbolSource("arrow.uturn.backward")
                enabled: root.viewModel !== null && root.viewModel.canUndo
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Undo (Ctrl+Z)")
                Accessible.name: qsTr("Undo (Ctrl+Z)")
                onClicked: root.viewModel.undo()
            }
            PushButton {
                objectName: "redo"
                icon.source: root.symbolSource("arrow.uturn.forward")
                enabled: root.viewModel !== null && root.viewModel.canRedo
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Redo (Shift+Ctrl+Z)")
                Accessible.name: qsTr("Redo (Shift+Ctrl+Z)")
                onClicked: root.viewModel.redo()
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.spacingM
            }
            PushButton {
                objectName: "copy"
                readonly property bool copied: root.viewModel !== null && root.viewModel.copied
                text: copied ? qsTr("Copied") : qsTr("Copy")
                icon.source: copied ? root.symbolSource("checkmark")
                                    : root.symbolSource("doc.on.doc")
                onClicked: root.viewModel.copy()
            }
            PushButton {
                objectName: "saveAs"
                text: qsTr("Save As…")
                icon.source: root.symbolSource("square.and.arrow.down")
                onClicked: root.viewModel.saveAs()
            }
            PushButton {
                objectName: "done"
                text: qsTr("Done")
                highlighted: true
                Layout.minimumWidth: Theme.markupDoneMinimumWidth
                onClicked: root.viewModel.finish()
            }
        }
    }

    // Return that no control took (the canvas and its text field take it first) is Done.
    Keys.onReturnPressed: root.viewModel.finish()
    Keys.onEnterPressed: root.viewModel.finish()
}
