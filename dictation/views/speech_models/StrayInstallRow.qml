// A leftover model folder in the settings' storage list: "Older Model Files" with what it held
// (so that two leftovers tell apart) and a detail line, and a button that reclaims the space after
// a confirmation.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: row

    // The folder's name, or the name of the model it held.
    property string name
    property string detail
    // "Reclaim 3.2 GB" and "This frees 3.2 GB of disk space.".
    property string reclaimTitle
    property string confirmMessage

    signal deleteRequested()

    spacing: ThemeMetrics.spacingXl

    Rectangle {
        implicitWidth: 30
        implicitHeight: 30
        radius: ThemeMetrics.radiusSmall
        color: ThemeColours.quietFill

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "archivebox"
            size: 15
            weight: Font.Medium
            color: ThemeColours.textSecondary
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingXxs

        Text {
            text: qsTr("Older Model Files")
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.Medium
            color: ThemeColours.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: row.detail
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
    PushButton {
        text: row.reclaimTitle
        font.pixelSize: ThemeType.fontCallout
        onClicked: confirmation.open()
    }
    QuestionDialog {
        id: confirmation

        title: qsTr("Delete older model files?")
        message: row.confirmMessage
        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: confirmation.close()
            }

            PushButton {
                text: qsTr("Delete Files")
                destructive: true
                onClicked: {
                    confirmation.close()
                    row.deleteRequested()
                }
            }
        }
    }
}
