// The row of the translate-dictation shortcut: its switch, what it does, and its key caps.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

ColumnLayout {
    id: row

    required property TranslateDictationRowModel model

    spacing: ThemeMetrics.spacingXs

    RowLayout {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXxs

            Text {
                text: qsTr("Translate Dictation")
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("A separate hotkey that records and translates into your target language, instead of transcribing.")
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        SettingsSwitch {
            Accessible.name: qsTr("Translate Dictation")
            checked: row.model.enabled
            onToggled: row.model.enabled = checked
        }
    }
    RowLayout {
        visible: row.model.enabled
        spacing: ThemeMetrics.spacingXs

        Repeater {
            model: row.model.keycaps

            Rectangle {
                id: keycap

                required property string modelData

                implicitWidth: capText.implicitWidth + 2 * ThemeMetrics.spacingS
                implicitHeight: capText.implicitHeight + ThemeMetrics.spacingXs
                radius: ThemeMetrics.spacingXs
                color: ThemeColours.groupFill
                border.color: ThemeColours.groupEdge
                border.width: 1

                Text {
                    id: capText

                    anchors.centerIn: parent
                    text: keycap.modelData
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    color: ThemeColours.textPrimary
                }
            }
        }
        Text {
            Layout.leftMargin: ThemeMetrics.spacingXs
            text: row.model.editorCaption
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
}
