// The card of the reminders that have just come due, in the reminders notice and in the alert card
// over the open island. One reminder: its bell on its list's colour, its title and detail, then
// Done and three snooze chips. Several: how many, the first three with a check circle, their
// detail and a ten-minute chip each, a link to the others past three, then All Done and a one-hour
// chip for all. The close button ends the alert. Titles are the user's and show as they stand.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: dueCard

    required property IslandReminderDueCardModel card

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Reminders")

    Loader {
        anchors.fill: parent
        sourceComponent: dueCard.card.layout === IslandReminderDueCardModel.Single ? single
                       : dueCard.card.layout === IslandReminderDueCardModel.Several ? several
                       : null
    }

    Component {
        id: single

        ColumnLayout {
            id: oneReminder

            readonly property var reminder: dueCard.card.rows[0]

            spacing: IslandRemindersLook.cardSpacing

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: IslandRemindersLook.cardHeaderHeight
                spacing: IslandRemindersLook.cardSpacing

                Rectangle {
                    implicitWidth: IslandRemindersLook.bellSize
                    implicitHeight: IslandRemindersLook.bellSize
                    radius: width / 2
                    color: oneReminder.reminder.tint
                    Accessible.ignored: true

                    IslandSymbol {
                        anchors.centerIn: parent
                        symbol: "bell.fill"
                        size: IslandRemindersLook.bellFont
                        weight: Font.DemiBold
                        color: ThemeColours.islandCapsuleContent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: IslandRemindersLook.cardTextSpacing

                    Text {
                        Layout.fillWidth: true
                        text: oneReminder.reminder.title
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        color: ThemeColours.islandText
                        font.pixelSize: IslandRemindersLook.cardTitleFont
                        font.weight: Font.Bold
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: oneReminder.reminder.detail
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        font.pixelSize: IslandRemindersLook.cardDetailFont
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                IslandRoundButton {
                    symbol: "xmark"
                    diameter: IslandRemindersLook.closeDiameter
                    help: qsTr("Close")
                    onClicked: dueCard.card.dismiss()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: IslandRemindersLook.cardActionHeight
                spacing: IslandRemindersLook.cardActionSpacing

                IslandProminentCapsule {
                    title: qsTr("Done")
                    symbol: "checkmark"
                    tint: oneReminder.reminder.tint
                    onClicked: dueCard.card.done(oneReminder.reminder.id)
                }
                Repeater {
                    model: dueCard.card.chips

                    IslandReminderTimeChip {
                        required property var modelData
                        required property int index

                        title: modelData.title
                        symbol: modelData.symbol
                        onClicked: dueCard.card.snooze(oneReminder.reminder.id, index)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }

    Component {
        id: several

        ColumnLayout {
            spacing: IslandRemindersLook.severalSpacing

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: IslandRemindersLook.severalHeaderHeight

                Text {
                    text: dueCard.card.headerText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandRemindersLook.severalHeaderFont
                    font.weight: Font.Bold
                }
                Item {
                    Layout.fillWidth: true
                }
                IslandRoundButton {
                    symbol: "xmark"
                    diameter: IslandRemindersLook.closeDiameter
                    help: qsTr("Close")
                    onClicked: dueCard.card.dismiss()
                }
            }
            Repeater {
                model: dueCard.card.rows

                RowLayout {
                    id: dueRow

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredHeight: IslandRemindersLook.severalRowHeight
                    spacing: IslandRemindersLook.severalRowSpacing

                    IslandButton {
                        id: completeButton

                        kind: IslandButtonStyle.Text
                        Accessible.name: qsTr("Mark as Completed")
                        onClicked: dueCard.card.done(dueRow.modelData.id)

                        contentItem: Rectangle {
                            implicitWidth: IslandRemindersLook.checkSize
                            implicitHeight: IslandRemindersLook.checkSize
                            radius: width / 2
                            color: "transparent"
                            border.width: IslandRemindersLook.checkLineWidth
                            border.color: dueRow.modelData.tint
                        }

                        HoverToolTip {
                            control: completeButton
                            hovering: completeButton.hovered
                            text: qsTr("Mark as Completed")
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: dueRow.modelData.title
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            textFormat: Text.PlainText
                            color: ThemeColours.islandText
                            font.pixelSize: IslandRemindersLook.severalTitleFont
                            font.weight: Font.DemiBold
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: dueRow.modelData.detail
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            textFormat: Text.PlainText
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                            font.pixelSize: IslandRemindersLook.severalDetailFont
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                    IslandReminderTimeChip {
                        Layout.leftMargin: IslandRemindersLook.severalChipGap
                        title: dueCard.card.rowChip.title
                        symbol: dueCard.card.rowChip.symbol
                        onClicked: dueCard.card.snoozeRow(dueRow.modelData.id)
                    }
                }
            }
            IslandButton {
                visible: dueCard.card.hasMore
                Layout.preferredHeight: IslandRemindersLook.moreHeight
                kind: IslandButtonStyle.Text
                Accessible.name: dueCard.card.moreText
                onClicked: dueCard.card.openPage()

                contentItem: Text {
                    text: dueCard.card.moreText
                    textFormat: Text.PlainText
                    color: moreTint.color
                    font.pixelSize: IslandRemindersLook.moreFont
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter

                    IslandHoverColor {
                        id: moreTint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                        hovered: ThemeColours.islandText
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: IslandRemindersLook.cardActionHeight
                Layout.topMargin: IslandRemindersLook.actionTopPadding
                spacing: IslandRemindersLook.cardActionSpacing

                IslandProminentCapsule {
                    title: qsTr("All Done")
                    symbol: "checkmark"
                    tint: IslandRemindersLook.accent
                    onClicked: dueCard.card.doneAll()
                }
                IslandReminderTimeChip {
                    title: dueCard.card.allChip.title
                    symbol: dueCard.card.allChip.symbol
                    onClicked: dueCard.card.snoozeAll()
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
