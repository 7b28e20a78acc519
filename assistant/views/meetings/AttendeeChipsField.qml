// A token field of people's names: each name a chip with its remove button, then a one-line input
// in the same wrapping flow, which stretches over the rest of its row. A comma, semicolon or line
// break turns what comes before it into chips, Return all of it; clicking a chip's name takes it
// back into the input, and Delete in an empty input pulls the last chip back. The names are the
// owner's (`names`); the rules are AttendeeChipsFieldModel's. At most `maxHeight` high, taller
// content scrolls. `textColour` and `accent` follow the surface it sits on.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Ui

Item {
    id: field

    required property AttendeeNames names
    property string prompt
    property real maxHeight: Theme.attendeeSettingsMaxHeight
    property color textColour: Theme.textPrimary
    property color accent: Theme.link

    readonly property real contentHeight: flow.implicitHeight + 2 * Theme.attendeeFieldPadding

    implicitHeight: Math.min(maxHeight, Math.max(contentHeight, Theme.attendeeFieldMinHeight))
    Accessible.role: Accessible.Grouping
    Accessible.name: editor.inputLabel
    Accessible.onPressAction: input.forceActiveFocus()

    AttendeeChipsFieldModel {
        id: editor

        names: field.names
        prompt: field.prompt
        onFocusRequested: input.forceActiveFocus()
    }

    Component.onDestruction: editor.commitOnDisappear()

    Rectangle {
        anchors.fill: parent
        radius: Theme.attendeeFieldRadius
        color: Theme.withAlpha(field.textColour, Theme.attendeeFieldFillOpacity)
        border.width: 1
        border.color: input.activeFocus
                      ? Theme.withAlpha(field.accent, Theme.attendeeFieldFocusEdgeOpacity)
                      : Theme.withAlpha(field.textColour, Theme.attendeeFieldEdgeOpacity)
    }

    // A click on the field outside the chips' buttons focuses the input.
    TapHandler {
        onTapped: input.forceActiveFocus()
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: field.contentHeight
        interactive: field.contentHeight > field.maxHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A name more or fewer: the input stays in view, at the bottom.
        Connections {
            target: field.names
            function onNamesChanged() {
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            }
        }

        ChipFlowLayout {
            id: flow

            x: Theme.attendeeFieldPadding
            y: Theme.attendeeFieldPadding
            width: field.width - 2 * Theme.attendeeFieldPadding
            spacing: Theme.attendeeFlowSpacing
            stretchesLastChild: true
            lastChildMinWidth: Theme.attendeeInputMinWidth

            Repeater {
                model: field.names ? field.names.names : []

                delegate: Rectangle {
                    id: chip

                    required property string modelData
                    required property int index

                    implicitWidth: chipRow.implicitWidth + 2 * Theme.attendeeChipInset
                    implicitHeight: Theme.attendeeChipHeight
                    radius: height / 2
                    color: Theme.withAlpha(field.textColour, Theme.attendeeChipFillOpacity)

                    Row {
                        id: chipRow

                        anchors.centerIn: parent
                        spacing: Theme.attendeeChipGap

                        AbstractButton {
                            id: nameButton

                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.role: Accessible.Button
                            Accessible.name: chip.modelData
                            Accessible.onPressAction: editor.editChip(chip.index)
                            ToolTip.visible: hovered
                            ToolTip.text: editor.editTip()
                            onClicked: editor.editChip(chip.index)
                            contentItem: Text {
                                text: chip.modelData
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Theme.attendeeChipFont
                                font.weight: Font.Medium
                                color: field.textColour
                            }
                        }
                        AbstractButton {
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: Theme.attendeeRemoveBox
                            implicitHeight: Theme.attendeeRemoveBox
                            Accessible.role: Accessible.Button
                            Accessible.name: editor.removeLabel(chip.modelData)
                            Accessible.onPressAction: editor.removeChip(chip.index)
                            ToolTip.visible: hovered
                            ToolTip.text: editor.removeLabel(chip.modelData)
                            onClicked: editor.removeChip(chip.index)
                            contentItem: SymbolIcon {
                                symbol: "xmark"
                                size: Theme.attendeeRemoveGlyph
                                weight: Font.Bold
                                color: Theme.withAlpha(field.textColour, 0.55)
                            }
                        }
                    }
                }
            }

            TextField {
                id: input

                objectName: "attendee-input"
                implicitHeight: Theme.attendeeChipHeight
                padding: 0
                text: editor.draft
                placeholderText: editor.placeholder
                placeholderTextColor: Theme.withAlpha(field.textColour, 0.35)
                color: field.textColour
                font.pixelSize: Theme.attendeeChipFont
                background: null
                Accessible.name: editor.inputLabel
                onTextEdited: {
                    editor.draftEdited(text)
                    if (text !== editor.draft)
                        text = editor.draft
                }
                onAccepted: {
                    editor.commitDraft()
                    text = editor.draft
                }
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace && editor.deleteBackward()) {
                        text = editor.draft
                        event.accepted = true
                    }
                }
            }
        }
    }
}
