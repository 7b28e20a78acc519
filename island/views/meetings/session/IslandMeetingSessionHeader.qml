// The meeting session panel's header: the round icon (capturing or not), the session's name with
// its in-place rename and the recordings stepper, the details line (time, guests, labels and the
// label button), and at the right end the capture control the panel hands in.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: header

    required property IslandMeetingSessionHeaderModel viewModel
    // The capture control at the right end; none leaves the end empty.
    property Component captureControl: null

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(IslandMeetingsTheme.meetingHeaderMinHeight, row.implicitHeight)

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: IslandMeetingsTheme.meetingHeaderSpacing

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: IslandMeetingsTheme.meetingHeaderIcon
            implicitHeight: IslandMeetingsTheme.meetingHeaderIcon
            radius: width / 2
            color: header.viewModel.capturing ? ThemeColours.islandRecordingRed : ThemeColours.islandAccent
            Accessible.ignored: true

            SymbolIcon {
                anchors.centerIn: parent
                symbol: header.viewModel.icon
                size: IslandMeetingsTheme.meetingHeaderIconGlyph
                weight: Font.DemiBold
                color: ThemeColours.islandOnAccent
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            spacing: IslandMeetingsTheme.meetingHeaderLineSpacing

            RowLayout {
                spacing: IslandMeetingsTheme.meetingHeaderTitleSpacing

                IslandButton {
                    id: titleButton

                    visible: !header.viewModel.renaming
                    enabled: header.viewModel.canRename
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    kind: IslandButtonStyle.Text
                    HoverToolTip {
                        control: titleButton
                        hovering: titleButton.hovered && header.viewModel.titleTooltip !== ""
                        text: header.viewModel.titleTooltip
                        delay: 0
                    }
                    Accessible.name: header.viewModel.title
                    Accessible.description: header.viewModel.titleTooltip
                    onClicked: header.viewModel.beginRename()

                    contentItem: RowLayout {
                        spacing: IslandMeetingsTheme.meetingHeaderPencilGap

                        Text {
                            Layout.fillWidth: true
                            text: header.viewModel.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: IslandMeetingsTheme.meetingHeaderTitleFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                   header.viewModel.untitled ? 0.6 : 1)
                        }
                        SymbolIcon {
                            visible: header.viewModel.canRename
                            symbol: "pencil"
                            size: IslandMeetingsTheme.meetingHeaderPencilGlyph
                            weight: Font.DemiBold
                            color: pencilTint.color

                            IslandHoverColor {
                                id: pencilTint

                                resting: "transparent"
                                hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                            }
                        }
                    }
                }

                TextField {
                    id: nameField

                    TextBound.length: TextBound.longest
                    visible: header.viewModel.renaming
                    Layout.maximumWidth: IslandMeetingsTheme.meetingHeaderNameMaxWidth
                    Layout.fillWidth: true
                    text: header.viewModel.name
                    placeholderText: qsTr("Session Name")
                    placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                    color: ThemeColours.islandText
                    font.pixelSize: IslandMeetingsTheme.meetingHeaderTitleFont
                    font.weight: Font.DemiBold
                    leftPadding: IslandMeetingsTheme.meetingHeaderNamePaddingX
                    rightPadding: IslandMeetingsTheme.meetingHeaderNamePaddingX
                    topPadding: IslandMeetingsTheme.meetingHeaderNamePaddingY
                    bottomPadding: IslandMeetingsTheme.meetingHeaderNamePaddingY
                    focus: header.viewModel.nameFocused
                    Accessible.name: qsTr("Session Name")
                    background: Rectangle {
                        radius: IslandMeetingsTheme.meetingHeaderNameRadius
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
                        border.width: 1
                        border.color: ThemeColours.withAlpha(ThemeColours.islandAccent, 0.6)
                    }
                    onTextEdited: header.viewModel.name = text
                    onAccepted: header.viewModel.commitRename()
                    onActiveFocusChanged: {
                        if (!activeFocus && header.viewModel.renaming)
                            header.viewModel.commitRename()
                    }
                    onVisibleChanged: {
                        if (visible && header.viewModel.nameFocused)
                            forceActiveFocus()
                    }
                    Keys.onEscapePressed: header.viewModel.cancelRename()

                    Connections {
                        target: header.viewModel

                        function onRenameChanged() {
                            if (header.viewModel.nameFocused && nameField.visible)
                                nameField.forceActiveFocus()
                        }
                    }
                }

                Row {
                    visible: header.viewModel.hasStepper
                    spacing: ThemeMetrics.spacingHairline

                    IslandIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.left"
                        size: IslandMeetingsTheme.meetingHeaderStepperGlyph
                        help: qsTr("Previous Recording")
                        enabled: header.viewModel.canGoBack
                        onClicked: header.viewModel.showPreviousRecording()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.viewModel.stepperText
                        textFormat: Text.PlainText
                        font.pixelSize: IslandMeetingsTheme.meetingHeaderStepperFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                    }
                    IslandIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.right"
                        size: IslandMeetingsTheme.meetingHeaderStepperGlyph
                        help: qsTr("Next Recording")
                        enabled: header.viewModel.canGoForward
                        onClicked: header.viewModel.showNextRecording()
                    }
                }
            }

            Row {
                spacing: IslandMeetingsTheme.meetingHeaderDetailsSpacing

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: header.viewModel.timeText !== ""
                    text: header.viewModel.timeText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font.pixelSize: IslandMeetingsTheme.meetingHeaderDetailsFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: header.viewModel.guestCount > 0
                    spacing: IslandMeetingsTheme.meetingHeaderGuestsGap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: header.viewModel.guestsAccessibilityText

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "person.2.fill"
                        size: IslandMeetingsTheme.meetingHeaderGuestsGlyph
                        weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.viewModel.guestCount
                        font.pixelSize: IslandMeetingsTheme.meetingHeaderDetailsFont
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        Accessible.ignored: true
                    }
                }
                Repeater {
                    model: header.viewModel.labelChips

                    delegate: Row {
                        required property var modelData

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: IslandMeetingsTheme.meetingHeaderLabelGap

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: IslandMeetingsTheme.meetingHeaderLabelDot
                            height: IslandMeetingsTheme.meetingHeaderLabelDot
                            radius: width / 2
                            color: parent.modelData.color
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font.pixelSize: IslandMeetingsTheme.meetingHeaderDetailsFont
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: header.viewModel.moreLabelsText !== ""
                    text: header.viewModel.moreLabelsText
                    font.pixelSize: IslandMeetingsTheme.meetingHeaderDetailsFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }
                IslandButton {
                    id: labelButton

                    anchors.verticalCenter: parent.verticalCenter
                    kind: IslandButtonStyle.Text
                    enabled: header.viewModel.canLabel
                    Accessible.name: qsTr("Label This Session")
                    onClicked: header.viewModel.openLabelPicker()

                    contentItem: Item {
                        implicitWidth: IslandMeetingsTheme.meetingHeaderLabelButtonWidth
                        implicitHeight: IslandMeetingsTheme.meetingHeaderLabelButtonHeight

                        SymbolIcon {
                            anchors.centerIn: parent
                            symbol: "tag"
                            size: IslandMeetingsTheme.meetingHeaderPencilGlyph
                            weight: Font.DemiBold
                            color: tagTint.color

                            IslandHoverColor {
                                id: tagTint

                                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                                hovered: ThemeColours.islandText
                            }
                        }
                    }

                    HoverToolTip {
                        control: labelButton
                        hovering: labelButton.hovered
                        text: qsTr("Label This Session")
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: IslandMeetingsTheme.meetingHeaderSpacerMin
        }

        Loader {
            Layout.alignment: Qt.AlignVCenter
            active: header.captureControl !== null
            sourceComponent: header.captureControl
        }
    }
}
