// The label picker: a small dark card that files sessions under series, takes them off, and
// creates a series from the typed name with a colour of the user's choice.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    required property AssistantLabelPickerModel viewModel

    implicitWidth: AssistantLabelLook.pickerWidth
    implicitHeight: content.implicitHeight

    SoftShadow {
        x: -margin
        y: -margin + AssistantLabelLook.pickerShadowY
        shapeWidth: card.width
        shapeHeight: card.height
        cornerRadius: card.radius
        radius: AssistantLabelLook.pickerShadowRadius
        color: ThemeColours.assistantPickerShadow
    }

    Rectangle {
        id: card

        anchors.fill: parent
        radius: AssistantLabelLook.pickerRadius
        color: ThemeColours.assistantPickerFill
        clip: true

        Column {
            id: content

            width: parent.width

            // Header.
            Row {
                leftPadding: AssistantLabelLook.sectionPadding
                rightPadding: AssistantLabelLook.sectionPadding
                topPadding: AssistantLabelLook.headerPadding
                bottomPadding: AssistantLabelLook.headerPadding
                spacing: AssistantLabelLook.headerSpacing
                width: parent.width

                SymbolIcon {
                    y: AssistantLabelLook.titleSpacing * 2
                    symbol: "tag"
                    size: 10
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                Column {
                    width: parent.width - 2 * AssistantLabelLook.sectionPadding
                           - 3 * AssistantLabelLook.headerSpacing - AssistantLabelLook.smallFont
                           - AssistantLabelLook.closeSize - AssistantLabelLook.colourRowPadding
                    spacing: AssistantLabelLook.titleSpacing

                    Text {
                        width: parent.width
                        text: root.viewModel.title
                        textFormat: Text.PlainText
                        font.pixelSize: AssistantLabelLook.titleFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                    }
                    Text {
                        width: parent.width
                        text: root.viewModel.subtitle
                        textFormat: Text.PlainText
                        font.pixelSize: AssistantLabelLook.smallFont
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Item {
                    width: AssistantLabelLook.colourRowPadding
                    height: 1
                }
                IslandButton {
                    id: closeButton

                    kind: IslandButtonStyle.Text
                    Accessible.name: qsTr("Close")
                    onClicked: root.viewModel.close()
                    contentItem: Item {
                        implicitWidth: AssistantLabelLook.closeSize
                        implicitHeight: AssistantLabelLook.closeSize

                        SymbolIcon {
                            anchors.centerIn: parent
                            symbol: "xmark"
                            size: 9
                            color: closeTint.color

                            IslandHoverColor {
                                id: closeTint

                                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                                hovered: ThemeColours.islandText
                            }
                        }
                    }

                    HoverToolTip {
                        control: closeButton
                        hovering: closeButton.hovered
                        text: qsTr("Close")
                    }
                }
            }

            AssistantPickerDivider {}

            TextField {
                id: field

                TextBound.length: root.viewModel.labelBound
                width: parent.width
                leftPadding: AssistantLabelLook.sectionPadding
                rightPadding: AssistantLabelLook.sectionPadding
                topPadding: AssistantLabelLook.headerPadding
                bottomPadding: AssistantLabelLook.headerPadding
                background: null
                font.pixelSize: AssistantLabelLook.fieldFont
                color: ThemeColours.islandText
                placeholderText: root.viewModel.placeholder
                placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                Accessible.name: qsTr("Series Name")
                text: root.viewModel.query
                onTextEdited: root.viewModel.query = text
                onAccepted: root.viewModel.submit()
                Keys.onEscapePressed: root.viewModel.close()
                Component.onCompleted: Qt.callLater(field.forceActiveFocus) // qmllint disable type
            }

            // Colour of the series about to be created.
            AssistantPickerDivider {
                visible: root.viewModel.canCreate
            }
            Item {
                visible: root.viewModel.canCreate
                width: parent.width
                height: visible ? colourRow.implicitHeight + 2 * AssistantLabelLook.colourRowPadding : 0

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: AssistantLabelLook.sectionPadding
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Color")
                    font.pixelSize: AssistantLabelLook.smallFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                AssistantLabelSwatches {
                    id: colourRow

                    anchors.right: parent.right
                    anchors.rightMargin: AssistantLabelLook.sectionPadding
                    anchors.verticalCenter: parent.verticalCenter
                    size: AssistantLabelLook.swatchSize
                    selection: root.viewModel.swatchSelection
                    onChose: index => root.viewModel.swatchSelection = index
                    // A colour chosen from the keyboard leaves Esc closing the picker, as in the field.
                    Keys.onEscapePressed: root.viewModel.close()
                }
            }

            // The list.
            AssistantPickerDivider {
                visible: root.viewModel.showsList || root.viewModel.hint.length > 0
                         || root.viewModel.unusableNote.length > 0
            }
            ScrollView {
                visible: root.viewModel.showsList
                width: parent.width
                height: visible ? root.viewModel.listHeight : 0
                ScrollBar.vertical.policy: ScrollBar.AsNeeded

                Column {
                    width: root.width
                    padding: AssistantLabelLook.listPadding
                    spacing: AssistantLabelLook.rowSpacing

                    IslandButton {
                        visible: root.viewModel.canCreate
                        width: parent.width - 2 * AssistantLabelLook.listPadding
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: AssistantLabelLook.rowRadius
                        enabled: !root.viewModel.atCap
                        Accessible.name: root.viewModel.createText
                        onClicked: root.viewModel.submit()
                        contentItem: Row {
                            id: createRow

                            leftPadding: AssistantLabelLook.rowPadding
                            rightPadding: AssistantLabelLook.rowPadding
                            spacing: AssistantLabelLook.rowPadding
                            height: AssistantLabelLook.rowHeight

                            SymbolIcon {
                                id: createSymbol

                                anchors.verticalCenter: parent.verticalCenter
                                width: AssistantLabelLook.dotSize
                                symbol: "plus"
                                size: 10
                                color: createText.color
                            }
                            // A long name ends in an ellipsis inside the row, as the series'
                            // names below do.
                            Text {
                                id: createText

                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth,
                                                createRow.width - createRow.leftPadding - createRow.rightPadding
                                                - createSymbol.width - createRow.spacing)
                                text: root.viewModel.createText
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: AssistantLabelLook.fieldFont
                                color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                       root.viewModel.atCap ? 0.4 : 0.9)
                            }
                        }
                    }

                    Repeater {
                        model: root.viewModel.rows

                        delegate: AbstractButton {
                            id: seriesRow

                            required property var modelData

                            width: parent.width - 2 * AssistantLabelLook.listPadding
                            height: AssistantLabelLook.rowHeight
                            enabled: modelData.enabled
                            hoverEnabled: true
                            HoverToolTip {
                                control: seriesRow
                                hovering: seriesRow.hovered
                                text: seriesRow.modelData.help
                                delay: 0
                            }
                            Accessible.role: Accessible.CheckBox
                            Accessible.name: modelData.name
                            Accessible.description: modelData.help
                            Accessible.checkable: true
                            Accessible.checked: modelData.state === AssistantLabelPickerModel.On
                            Accessible.onPressAction: seriesRow.clicked()
                            onClicked: root.viewModel.toggle(modelData.name)
                            background: Rectangle {
                                radius: AssistantLabelLook.rowRadius
                                color: seriesRow.modelData.state === AssistantLabelPickerModel.On
                                       ? ThemeColours.withAlpha(ThemeColours.islandText, 0.1) : "transparent"
                            }
                            contentItem: Item {
                                Rectangle {
                                    id: dot

                                    x: AssistantLabelLook.rowPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: AssistantLabelLook.dotSize
                                    height: width
                                    radius: width / 2
                                    color: seriesRow.modelData.color
                                }
                                Text {
                                    anchors.left: dot.right
                                    anchors.leftMargin: AssistantLabelLook.rowPadding
                                    anchors.right: count.left
                                    anchors.rightMargin: AssistantLabelLook.listPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: seriesRow.modelData.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: AssistantLabelLook.fieldFont
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                Text {
                                    id: count

                                    anchors.right: mark.left
                                    anchors.rightMargin: AssistantLabelLook.rowPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: seriesRow.modelData.countText
                                    font.pixelSize: AssistantLabelLook.smallFont
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                                }
                                SymbolIcon {
                                    id: mark

                                    anchors.right: parent.right
                                    anchors.rightMargin: AssistantLabelLook.rowPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: seriesRow.modelData.state === AssistantLabelPickerModel.Mixed ? "minus" : "checkmark"
                                    size: 10
                                    color: ThemeColours.assistantAccent
                                    opacity: seriesRow.modelData.state === AssistantLabelPickerModel.Off ? 0 : 1
                                }
                            }
                        }
                    }
                }
            }
            Text {
                visible: root.viewModel.hint.length > 0
                width: parent.width
                leftPadding: AssistantLabelLook.sectionPadding
                rightPadding: AssistantLabelLook.sectionPadding
                topPadding: AssistantLabelLook.hintPadding
                bottomPadding: AssistantLabelLook.hintPadding
                text: root.viewModel.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: AssistantLabelLook.hintFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }

            // Why the typed name makes no label.
            Text {
                visible: root.viewModel.unusableNote.length > 0
                width: parent.width
                leftPadding: AssistantLabelLook.sectionPadding
                rightPadding: AssistantLabelLook.sectionPadding
                topPadding: AssistantLabelLook.hintPadding
                bottomPadding: AssistantLabelLook.hintPadding
                text: root.viewModel.unusableNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: AssistantLabelLook.hintFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }

            // The limit note.
            AssistantPickerDivider {
                visible: root.viewModel.limitNote.length > 0
            }
            Text {
                visible: root.viewModel.limitNote.length > 0
                width: parent.width
                leftPadding: AssistantLabelLook.sectionPadding
                rightPadding: AssistantLabelLook.sectionPadding
                topPadding: AssistantLabelLook.notePadding
                bottomPadding: AssistantLabelLook.notePadding
                text: root.viewModel.limitNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: AssistantLabelLook.smallFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            }
        }
    }

    // The edge, drawn inside the card's outline over its content.
    Rectangle {
        anchors.fill: card
        radius: card.radius
        color: "transparent"
        border.width: 1
        border.color: ThemeColours.assistantPickerEdge
    }
}
