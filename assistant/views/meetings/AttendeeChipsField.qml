// A token field of people's names: each name a chip with its remove button, then a one-line input
// in the same wrapping flow, which stretches over the rest of its row. A comma, semicolon or line
// break turns what comes before it into chips, Return all of it; clicking a chip's name takes it
// back into the input, and Delete in an empty input pulls the last chip back. The input holds one
// name; a paste past it is a list whose every name becomes a chip. The names are the owner's
// (`names`); the rules are AttendeeChipsFieldModel's. A change of the names moves the chips and
// the input to their places and fades new chips in, easing out over 0.12 s. At most `maxHeight`
// high, taller content scrolls. `textColour` and `accent` follow the surface it sits on.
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
    property real maxHeight: ThemeMetrics.attendeeSettingsMaxHeight
    property color textColour: ThemeColours.textPrimary
    property color accent: ThemeColours.link

    readonly property real contentHeight: flow.implicitHeight + 2 * AssistantMeetingsTheme.attendeeFieldPadding

    implicitHeight: Math.min(maxHeight, Math.max(contentHeight, AssistantMeetingsTheme.attendeeFieldMinHeight))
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
        radius: AssistantMeetingsTheme.attendeeFieldRadius
        color: ThemeColours.withAlpha(field.textColour, AssistantMeetingsTheme.attendeeFieldFillOpacity)
        border.width: 1
        border.color: input.activeFocus
                      ? ThemeColours.withAlpha(field.accent, AssistantMeetingsTheme.attendeeFieldFocusEdgeOpacity)
                      : ThemeColours.withAlpha(field.textColour, AssistantMeetingsTheme.attendeeFieldEdgeOpacity)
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

        // A name more or fewer: the chips and the input move to their new places, and the input
        // stays in view, at the bottom.
        Connections {
            target: field.names
            function onNamesChanged() {
                flow.animateNextLayout()
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            }
        }

        ChipFlowLayout {
            id: flow

            x: AssistantMeetingsTheme.attendeeFieldPadding
            y: AssistantMeetingsTheme.attendeeFieldPadding
            width: field.width - 2 * AssistantMeetingsTheme.attendeeFieldPadding
            spacing: AssistantMeetingsTheme.attendeeFlowSpacing
            stretchesLastChild: true
            lastChildMinWidth: AssistantMeetingsTheme.attendeeInputMinWidth
            // A change of the names eases out over 0.12 s.
            moveDuration: AssistantMeetingsTheme.attendeeFlowMotion
            moveEasing.type: Easing.OutQuad

            Repeater {
                model: field.names ? field.names.names : []

                delegate: Rectangle {
                    id: chip

                    required property string modelData
                    required property int index

                    // By the name's own width: the layout narrows a chip wider than the field, and
                    // the name then gives way.
                    implicitWidth: nameButton.implicitWidth + AssistantMeetingsTheme.attendeeChipGap
                                   + chipRemoveButton.implicitWidth
                                   + 2 * AssistantMeetingsTheme.attendeeChipInset
                    implicitHeight: AssistantMeetingsTheme.attendeeChipHeight
                    radius: height / 2
                    color: ThemeColours.withAlpha(field.textColour, AssistantMeetingsTheme.attendeeChipFillOpacity)

                    Row {
                        id: chipRow

                        anchors.centerIn: parent
                        spacing: AssistantMeetingsTheme.attendeeChipGap

                        AbstractButton {
                            id: nameButton

                            // A name wider than the field ends cut short, its remove button still
                            // in the chip.
                            width: Math.min(implicitWidth,
                                            chip.width - 2 * AssistantMeetingsTheme.attendeeChipInset
                                            - AssistantMeetingsTheme.attendeeChipGap
                                            - chipRemoveButton.implicitWidth)
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.role: Accessible.Button
                            Accessible.name: chip.modelData
                            Accessible.onPressAction: editor.editChip(chip.index)
                            HoverToolTip {
                                control: nameButton
                                hovering: nameButton.hovered
                                text: editor.editTip()
                                delay: 0
                            }
                            onClicked: editor.editChip(chip.index)
                            contentItem: Text {
                                text: chip.modelData
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: AssistantMeetingsTheme.attendeeChipFont
                                font.weight: Font.Medium
                                color: field.textColour
                            }
                        }
                        AbstractButton {
                            id: chipRemoveButton

                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: AssistantMeetingsTheme.attendeeRemoveBox
                            implicitHeight: AssistantMeetingsTheme.attendeeRemoveBox
                            Accessible.role: Accessible.Button
                            Accessible.name: editor.removeLabel(chip.modelData)
                            Accessible.onPressAction: editor.removeChip(chip.index)
                            onClicked: editor.removeChip(chip.index)
                            contentItem: SymbolIcon {
                                symbol: "xmark"
                                size: AssistantMeetingsTheme.attendeeRemoveGlyph
                                weight: Font.Bold
                                color: ThemeColours.withAlpha(field.textColour, 0.55)
                            }

                            HoverToolTip {
                                control: chipRemoveButton
                                hovering: chipRemoveButton.hovered
                                text: editor.removeLabel(chip.modelData)
                            }
                        }
                    }
                }
            }

            TextField {
                id: input

                objectName: "attendee-input"
                TextBound.length: editor.nameBound
                TextBound.pasteTaker: editor
                implicitHeight: AssistantMeetingsTheme.attendeeChipHeight
                padding: 0
                text: editor.draft
                placeholderText: editor.placeholder
                placeholderTextColor: ThemeColours.withAlpha(field.textColour, 0.35)
                color: field.textColour
                font.pixelSize: AssistantMeetingsTheme.attendeeChipFont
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
