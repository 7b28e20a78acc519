// The row of the translate-dictation shortcut: its switch, what it does, and its key caps.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

ColumnLayout {
    id: row

    required property TranslateDictationRowModel model

    spacing: Theme.spacingXs

    RowLayout {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXxs

            Text {
                text: qsTr("Translate Dictation")
                font.pixelSize: Theme.fontBody
                color: Theme.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("A separate hotkey that records and translates into your target language, instead of transcribing.")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
        Switch {
            Accessible.name: qsTr("Translate Dictation")
            // Assistive tools flip it as a click does.
            Accessible.onToggleAction: {
                toggle()
                toggled()
            }
            checked: row.model.enabled
            onToggled: row.model.enabled = checked
        }
    }
    RowLayout {
        visible: row.model.enabled
        spacing: Theme.spacingXs

        Repeater {
            model: row.model.keycaps

            Rectangle {
                id: keycap

                required property string modelData

                implicitWidth: capText.implicitWidth + 2 * Theme.spacingS
                implicitHeight: capText.implicitHeight + Theme.spacingXs
                radius: Theme.spacingXs
                color: Theme.groupFill
                border.color: Theme.groupEdge
                border.width: 1

                Text {
                    id: capText

                    anchors.centerIn: parent
                    text: keycap.modelData
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontCallout
                    color: Theme.textPrimary
                }
            }
        }
        Text {
            Layout.leftMargin: Theme.spacingXs
            text: row.model.editorCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
}
