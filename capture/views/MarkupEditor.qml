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
        return "image://symbol/" + name + "/" + ThemeColours.textPrimary.toString().slice(-6)
    }

    color: ThemeColours.windowBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: toolBar

            Layout.fillWidth: true
            Layout.preferredHeight: CaptureTheme.markupBarHeight
            Layout.leftMargin: ThemeMetrics.spacingXl
            Layout.rightMargin: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingL

            Row {
                spacing: ThemeMetrics.spacingXxs

                Repeater {
                    model: root.viewModel ? root.viewModel.tools : []

                    delegate: AbstractButton {
                        id: toolButton

                        required property var modelData
                        required property int index

                        width: CaptureTheme.markupToolWidth
                        height: CaptureTheme.markupToolHeight
                        hoverEnabled: true
                        HoverToolTip {
                            control: toolButton
                            hovering: toolButton.hovered
                            text: toolButton.modelData.help
                        }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Rectangle {
                            radius: ThemeMetrics.spacingS
                            color: toolButton.modelData.selected ? ThemeColours.activeFill : "transparent"
                        }
                        contentItem: SymbolIcon {
                            symbol: toolButton.modelData.symbol
                            size: CaptureTheme.markupToolSymbol
                            weight: Font.Medium
                            color: toolButton.modelData.selected ? ThemeColours.onAccent : ThemeColours.textPrimary
                        }
                        Accessible.onPressAction: root.viewModel.selectTool(index)
                        onClicked: root.viewModel.selectTool(index)
                    }
                }
            }

            ToolSeparator {
                Layout.preferredHeight: CaptureTheme.markupBarDividerHeight
            }

            Row {
                spacing: CaptureTheme.markupColorSpacing
                opacity: root.viewModel && root.viewModel.colorsDimmed ? CaptureTheme.markupDimmedOpacity : 1

                Repeater {
                    model: root.viewModel ? root.viewModel.colors : []

                    delegate: AbstractButton {
                        id: colorButton

                        required property var modelData
                        required property int index

                        width: CaptureTheme.markupSwatchSide + 2 * CaptureTheme.markupSwatchPadding
                        height: width
                        hoverEnabled: true
                        HoverToolTip {
                            control: colorButton
                            hovering: colorButton.hovered
                            text: colorButton.modelData.title
                        }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Item {
                            Rectangle {
                                anchors.centerIn: parent
                                width: CaptureTheme.markupSwatchSide
                                height: width
                                radius: width / 2
                                color: colorButton.modelData.color
                                border.width: 1
                                border.color: CaptureTheme.markupSwatchEdge
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 2
                                border.color: ThemeColours.activeFill
                                visible: colorButton.modelData.selected
                            }
                        }
                        Accessible.onPressAction: root.viewModel.selectColor(index)
                        onClicked: root.viewModel.selectColor(index)
                    }
                }
            }

            ToolSeparator {
                Layout.preferredHeight: CaptureTheme.markupBarDividerHeight
            }

            Row {
                spacing: ThemeMetrics.spacingXxs

                Repeater {
                    model: root.viewModel ? root.viewModel.weights : []

                    delegate: AbstractButton {
                        id: weightButton

                        required property var modelData
                        required property int index

                        width: CaptureTheme.markupWeightSide
                        height: CaptureTheme.markupWeightSide
                        hoverEnabled: true
                        HoverToolTip {
                            control: weightButton
                            hovering: weightButton.hovered
                            text: weightButton.modelData.title
                        }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        background: Rectangle {
                            radius: ThemeMetrics.spacingS
                            color: weightButton.modelData.selected ? CaptureTheme.markupWeightSelectedFill
                                                                   : "transparent"
                            Rectangle {
                                anchors.centerIn: parent
                                width: CaptureTheme.markupWeightBarWidth
                                height: weightButton.modelData.barHeight
                                radius: height / 2
                                color: ThemeColours.textPrimary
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
            color: ThemeColours.separator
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
                anchors.topMargin: ThemeMetrics.spacingL
                anchors.horizontalCenter: parent.horizontalCenter
                width: hintText.implicitWidth + 2 * ThemeMetrics.spacingXl
                height: hintText.implicitHeight + 2 * ThemeMetrics.spacingS
                radius: height / 2
                color: CaptureTheme.markupCropHintFill

                Text {
                    id: hintText

                    anchors.centerIn: parent
                    text: qsTr("Drag the corners to crop, then press Enter.")
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.Medium
                    color: ThemeColours.onAccent
                }
            }

            Rectangle {
                objectName: "exportError"
                visible: root.viewModel !== null && root.viewModel.exportError !== ""
                anchors.bottom: parent.bottom
                anchors.bottomMargin: ThemeMetrics.spacingL
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * ThemeMetrics.spacingXl,
                                errorRow.implicitWidth + 2 * ThemeMetrics.spacingXl)
                height: errorRow.implicitHeight + 2 * ThemeMetrics.spacingS
                radius: ThemeMetrics.radiusSmall
                color: ThemeColours.windowBackground
                border.width: 1
                border.color: ThemeColours.separator

                RowLayout {
                    id: errorRow

                    anchors.fill: parent
                    anchors.leftMargin: ThemeMetrics.spacingXl
                    anchors.rightMargin: ThemeMetrics.spacingXl
                    spacing: ThemeMetrics.spacingM

                    Text {
                        Layout.fillWidth: true
                        text: root.viewModel ? root.viewModel.exportError : ""
                        elide: Text.ElideMiddle
                        font.pixelSize: ThemeType.fontCallout
                        color: ThemeColours.failure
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
            color: ThemeColours.separator
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: CaptureTheme.markupBarHeight
            Layout.leftMargin: ThemeMetrics.spacingXl
            Layout.rightMargin: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingM

            PushButton {
                id: undoButton

                objectName: "undo"
                icon.source: root.symbolSource("arrow.uturn.backward")
                enabled: root.viewModel !== null && root.viewModel.canUndo
                Accessible.name: qsTr("Undo (Ctrl+Z)")
                onClicked: root.viewModel.undo()

                HoverToolTip {
                    control: undoButton
                    hovering: undoButton.hovered
                    text: qsTr("Undo (Ctrl+Z)")
                }
            }
            PushButton {
                id: redoButton

                objectName: "redo"
                icon.source: root.symbolSource("arrow.uturn.forward")
                enabled: root.viewModel !== null && root.viewModel.canRedo
                Accessible.name: qsTr("Redo (Shift+Ctrl+Z)")
                onClicked: root.viewModel.redo()

                HoverToolTip {
                    control: redoButton
                    hovering: redoButton.hovered
                    text: qsTr("Redo (Shift+Ctrl+Z)")
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: ThemeMetrics.spacingM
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
                Layout.minimumWidth: CaptureTheme.markupDoneMinimumWidth
                onClicked: root.viewModel.finish()
            }
        }
    }

    // Return that no control took (the canvas and its text field take it first) is Done.
    Keys.onReturnPressed: root.viewModel.finish()
    Keys.onEnterPressed: root.viewModel.finish()
}
