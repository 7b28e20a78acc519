// The dictation history page: whether dictations are kept and for how long, the pinned ones, then
// the search, one page of the others with its pager, "Export…" and "Clear All" with its question,
// and the reason when an export failed.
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

    required property DictationHistoryPageModel viewModel

    implicitWidth: 560
    implicitHeight: 720

    // One row, as both lists draw it, kept while its record stays listed.
    Component {
        id: rowDelegate

        DictationHistoryRow {
            required property var row

            Layout.fillWidth: true
            item: row
            onPinPressed: page.viewModel.togglePin(row.id)
            onInsertPressed: page.viewModel.insertIntoPreviousApp(row.id)
            onCopyPressed: page.viewModel.copyText(row.id)
            onOriginalPressed: page.viewModel.toggleOriginal(row.id)
            onDeletePressed: page.viewModel.deleteRecord(row.id)
        }
    }

    SettingsSection {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Save Transcription History")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            SettingsSwitch {
                id: enabledToggle

                Accessible.name: qsTr("Save Transcription History")
                checked: page.viewModel.historyEnabled
                onToggled: page.viewModel.historyEnabled = checked
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Keep Transcriptions For")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: page.viewModel.historyEnabled ? ThemeColours.textPrimary
                                                     : ThemeColours.textQuaternary
                Accessible.ignored: true
            }
            SettingsPicker {
                enabled: page.viewModel.historyEnabled
                model: page.viewModel.retentionLabels
                currentIndex: page.viewModel.retentionIndex
                Accessible.name: qsTr("Keep Transcriptions For")
                onActivated: index => page.viewModel.retentionIndex = index
            }
        }
    }
    // Made while it shows, rows and all: rows laid out while their section was hidden kept the
    // heights they had there, and stood on one another once it showed.
    Loader {
        Layout.fillWidth: true
        active: page.viewModel.hasPinnedRows
        visible: active

        sourceComponent: SettingsSection {
            header: qsTr("Pinned")

            Repeater {
                model: page.viewModel.pinnedRowModel
                delegate: rowDelegate
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: ThemeMetrics.spacingM

            Text {
                text: qsTr("Transcriptions")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                visible: page.viewModel.hasRecords
                flat: true
                text: qsTr("Export…")
                font.pixelSize: ThemeType.fontCaption
                onClicked: page.viewModel.exportHistory()
            }
            PushButton {
                visible: page.viewModel.hasRecords
                flat: true
                text: qsTr("Clear All")
                font.pixelSize: ThemeType.fontCaption
                palette.buttonText: ThemeColours.failure
                onClicked: page.viewModel.askClear()
            }
        }
        SettingsSection {
            Layout.fillWidth: true

            HistoryEmptyState {
                visible: page.viewModel.emptyState === DictationHistoryPageModel.NoRecords
                title: qsTr("No Transcriptions Yet")
                symbol: "clock"
                detail: qsTr("Your dictations will appear here so you can find and copy them again.")
            }
            HistorySearchField {
                visible: page.viewModel.hasRecords
                prompt: qsTr("Search transcriptions")
                query: page.viewModel.query
                onEdited: query => page.viewModel.query = query
            }
            HistoryEmptyState {
                visible: page.viewModel.emptyState === DictationHistoryPageModel.NoResults
                title: qsTr("No Results")
                symbol: "magnifyingglass"
                detail: page.viewModel.noResultsDetail
            }
            Repeater {
                model: page.viewModel.pageRowModel
                delegate: rowDelegate
            }
            HistoryPager {
                visible: page.viewModel.showsPager
                text: page.viewModel.pagerText
                canGoBack: page.viewModel.canGoBack
                canGoForward: page.viewModel.canGoForward
                onBack: page.viewModel.previousPage()
                onForward: page.viewModel.nextPage()
            }
        }
    }

    QuestionDialog {
        visible: page.viewModel.confirmingClear
        title: qsTr("Clear all transcriptions?")
        message: page.viewModel.clearMessage
        onClosed: page.viewModel.dismissClear()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: page.viewModel.dismissClear()
            }

            PushButton {
                text: qsTr("Clear All")
                destructive: true
                onClicked: page.viewModel.clearAll()
            }
        }
    }
    QuestionDialog {
        visible: page.viewModel.exportError !== ""
        title: qsTr("The history could not be exported")
        message: page.viewModel.exportError
        onClosed: page.viewModel.dismissExportError()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("OK")
                onClicked: page.viewModel.dismissExportError()
            }
        }
    }
}
