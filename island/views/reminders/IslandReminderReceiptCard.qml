// The card of a reminder receipt notice: the kind's symbol on an accent circle, what happened in
// the accent ("Reminder Set", "Completed", "Snoozed"), the reminder's title and detail line, and
// Undo; for a reminder just added, the quick times that give it a due under them. A new reminder
// cross-fades the card. Titles are the user's and show as they stand; the card has no label of
// its own, its texts say what it is.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: receiptCard

    required property IslandReminderReceiptCardModel card

    Accessible.role: Accessible.Grouping

    ColumnLayout {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: IslandRemindersLook.receiptSpacing

        property string shownID: receiptCard.card.reminderID
        onShownIDChanged: fade.restart()

        NumberAnimation {
            id: fade

            target: body
            property: "opacity"
            from: 0
            to: 1
            duration: IslandRemindersLook.chipFade
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: IslandRemindersLook.receiptRowHeight
            spacing: IslandRemindersLook.receiptRowSpacing

            Rectangle {
                implicitWidth: IslandRemindersLook.bellSize
                implicitHeight: IslandRemindersLook.bellSize
                radius: width / 2
                color: IslandRemindersLook.accent
                Accessible.ignored: true

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: receiptCard.card.symbol
                    size: IslandRemindersLook.receiptIconFont
                    weight: Font.Bold
                    color: ThemeColours.islandCapsuleContent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: IslandRemindersLook.receiptTextSpacing

                Text {
                    text: receiptCard.card.heading
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: IslandRemindersLook.accent
                    font.pixelSize: IslandRemindersLook.receiptHeadingFont
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    text: receiptCard.card.title
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandRemindersLook.receiptTitleFont
                    font.weight: Font.Bold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: receiptCard.card.detail
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                    font.pixelSize: IslandRemindersLook.receiptDetailFont
                    maximumLineCount: 1
                    // Set smaller before it is cut short: the languages that run longer than
                    // English need it beside the Undo button.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(IslandRemindersLook.receiptDetailFont * 0.8)
                    elide: Text.ElideRight
                }
            }
            IslandCapsuleButton {
                Layout.leftMargin: IslandRemindersLook.receiptGap
                title: qsTr("Undo")
                symbol: "arrow.uturn.backward"
                onClicked: receiptCard.card.undo()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: IslandRemindersLook.receiptChipsHeight
            visible: receiptCard.card.hasChips
            spacing: IslandRemindersLook.receiptChipsSpacing

            Repeater {
                model: receiptCard.card.chips

                IslandReminderTimeChip {
                    required property var modelData
                    required property int index

                    title: modelData.title
                    symbol: modelData.symbol
                    onClicked: receiptCard.card.pick(index)
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
