// A token field of people's names: each name a chip with its remove button, then a one-line input
// in the same wrapping flow, which stretches over the rest of its row. A comma, semicolon or line
// break turns what comes before it into chips, Return all of it; clicking a chip's name takes it
// back into the input, and Delete in an empty input pulls the last chip back. The input holds one
// name; a paste past it, or of several names, is a list whose every name becomes a chip. Of a long
// list only the chips in and around the field's view and those beside the input are made, space
// standing for the rest, so that thousands of names cost what a few do. The names are the owner's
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
    // What assistive tools call the field and its input.
    property string label: editor.inputLabel
    property string prompt
    property real maxHeight: ThemeMetrics.attendeeSettingsMaxHeight
    property color textColour: ThemeColours.textPrimary
    property color accent: ThemeColours.link

    readonly property real contentHeight: flow.implicitHeight + 2 * AssistantMeetingsTheme.attendeeFieldPadding

    implicitHeight: Math.min(maxHeight, Math.max(contentHeight, AssistantMeetingsTheme.attendeeFieldMinHeight))
    Accessible.role: Accessible.Grouping
    Accessible.name: field.label
    Accessible.onPressAction: input.forceActiveFocus()

    // One name's chip: the name, which a click takes back into the input, and its remove button.
    Component {
        id: chipMaker

        Rectangle {
            id: chip

            // A map of the chip's shown name and its place in the list.
            required property var modelData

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
                    Accessible.name: chip.modelData.name
                    Accessible.onPressAction: editor.editChip(chip.modelData.index)
                    HoverToolTip {
                        control: nameButton
                        hovering: nameButton.hovered
                        text: editor.editTip()
                        delay: 0
                    }
                    onClicked: editor.editChip(chip.modelData.index)
                    contentItem: Text {
                        text: chip.modelData.name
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
                    Accessible.name: editor.removeLabel(chip.modelData.name)
                    Accessible.onPressAction: editor.removeChip(chip.modelData.index)
                    onClicked: editor.removeChip(chip.modelData.index)
                    contentItem: SymbolIcon {
                        symbol: "xmark"
                        size: AssistantMeetingsTheme.attendeeRemoveGlyph
                        weight: Font.Bold
                        color: ThemeColours.withAlpha(field.textColour, 0.55)
                    }

                    HoverToolTip {
                        control: chipRemoveButton
                        hovering: chipRemoveButton.hovered
                        text: editor.removeLabel(chip.modelData.name)
                    }
                }
            }
        }
    }

    AttendeeChipsFieldModel {
        id: editor

        names: field.names
        prompt: field.prompt
        // The chips' rows as the flow lays them out, and the part of them the field shows.
        rowWidth: flow.width
        rowSpacing: flow.spacing
        chipHeight: AssistantMeetingsTheme.attendeeChipHeight
        chipFont: Qt.font({ pixelSize: AssistantMeetingsTheme.attendeeChipFont, weight: Font.Medium })
        chipExtraWidth: AssistantMeetingsTheme.attendeeChipGap + AssistantMeetingsTheme.attendeeRemoveBox
                        + 2 * AssistantMeetingsTheme.attendeeChipInset
        inputWidth: flow.lastChildMinWidth
        viewTop: scroller.contentY - flow.y
        viewHeight: scroller.height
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

        objectName: "attendee-scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: field.contentHeight
        interactive: field.contentHeight > field.maxHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Set as the names change, until the flow has taken its new height.
        property bool showsInputOnce: false

        function showInput() {
            contentY = Math.max(0, contentHeight - height)
        }

        // A name more or fewer: the chips and the input move to their new places, and the input
        // stays in view, at the bottom, also once the flow has laid the names out anew.
        Connections {
            target: field.names
            function onNamesChanged() {
                flow.animateNextLayout()
                scroller.showsInputOnce = true
                scroller.showInput()
            }
        }
        onContentHeightChanged: {
            if (showsInputOnce) {
                showsInputOnce = false
                showInput()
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

            // The rows before the chips made, as the space they take.
            Item {
                visible: editor.spaceAbove > 0
                implicitWidth: flow.width
                implicitHeight: editor.spaceAbove
            }
            Repeater {
                model: editor.shownChips
                delegate: chipMaker
            }
            // The rows between them and the last row.
            Item {
                visible: editor.spaceBetween > 0
                implicitWidth: flow.width
                implicitHeight: editor.spaceBetween
            }
            Repeater {
                model: editor.tailChips
                delegate: chipMaker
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
                Accessible.name: field.label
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
