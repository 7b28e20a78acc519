// The Downloads page of the settings window: the switch of the island's Downloads page and, while
// it is on, the watched folders (each with its path, a note when it is missing or cannot be read
// and its remove button), "Add Folder…" and the switches of the progress ring and of the notice
// when a download finishes.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property DownloadsSettingsViewModel viewModel

    // A switch with its title and the caption below it.
    component CaptionedSwitch: RowLayout {
        id: switchRow

        property string title
        property string caption
        property bool on
        signal flipped(bool on)

        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingM

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingHairline

            Text {
                Layout.fillWidth: true
                text: switchRow.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: switchRow.caption
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        SettingsSwitch {
            id: toggle

            Accessible.name: switchRow.title
            checked: switchRow.on
            onToggled: switchRow.flipped(checked)
        }
    }

    implicitWidth: 560
    implicitHeight: 520

    SettingsSection {
        Layout.fillWidth: true
        footer: qsTr("Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.")

        CaptionedSwitch {
            title: qsTr("Show Downloads in the Island")
            caption: qsTr("Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.")
            on: page.viewModel.downloadsEnabled
            onFlipped: on => page.viewModel.downloadsEnabled = on
        }

        Repeater {
            model: page.viewModel.downloadsEnabled ? page.viewModel.folders : []

            RowLayout {
                id: folderRow

                required property var modelData

                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingM

                SymbolIcon {
                    symbol: "folder"
                    size: 18
                    color: ThemeColours.textSecondary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ThemeMetrics.spacingHairline

                    Text {
                        Layout.fillWidth: true
                        text: folderRow.modelData.name
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: folderRow.modelData.shownPath
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                }
                Text {
                    visible: folderRow.modelData.note !== ""
                    text: folderRow.modelData.note
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }
                SettingsRemoveButton {
                    subject: folderRow.modelData.name
                    enabled: folderRow.modelData.removable
                    onRemoved: page.viewModel.removeFolder(folderRow.modelData.path)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: page.viewModel.downloadsEnabled

            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Add Folder…")
                onClicked: page.viewModel.addFolders()
            }
        }

        CaptionedSwitch {
            visible: page.viewModel.downloadsEnabled
            title: qsTr("Show Progress on the Island")
            caption: qsTr("While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.")
            on: page.viewModel.onRidud
            onFlipped: on => page.viewModel.onRidud = on
        }

        CaptionedSwitch {
            visible: page.viewModel.downloadsEnabled
            title: qsTr("Say When a Download Finishes")
            caption: qsTr("The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.")
            on: page.viewModel.alertDownloads
            onFlipped: on => page.viewModel.alertDownloads = on
        }
    }
}
