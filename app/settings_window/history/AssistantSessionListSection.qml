// The History pane's saved-session list: search, one page of rows with a pager, "Export…" and
// "Clear All" in the header, the footnote for the retention, the question before "Clear All", and
// the reason when an export failed.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

ColumnLayout {
    id: section

    required property SavedSessionListModel model

    spacing: ThemeMetrics.spacingS

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: ThemeMetrics.spacingM

        Text {
            text: qsTr("Sessions")
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.DemiBold
            color: ThemeColours.textPrimary
        }
        Item {
            Layout.fillWidth: true
        }
        PushButton {
            visible: section.model.hasSessions
            flat: true
            text: qsTr("Export…")
            font.pixelSize: ThemeType.fontCaption
            onClicked: section.model.exportSessions()
        }
        PushButton {
            visible: section.model.hasSessions
            flat: true
            text: qsTr("Clear All")
            font.pixelSize: ThemeType.fontCaption
            palette.buttonText: ThemeColours.failure
            onClicked: section.model.askClear()
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: ThemeMetrics.spacingM
        visible: section.model.exportNotice !== ""
        text: section.model.exportNotice
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: section.model.footnote

        HistorySearchField {
            visible: section.model.hasSessions
            prompt: qsTr("Search Sessions")
            query: section.model.query
            onEdited: query => section.model.query = query
        }
        HistoryEmptyState {
            visible: section.model.emptyState === SavedSessionListModel.NoSessions
            title: qsTr("No Sessions Yet")
            symbol: "clock"
            detail: qsTr("Assistant conversations appear here so you can revisit questions and answers later.")
        }
        HistoryEmptyState {
            visible: section.model.emptyState === SavedSessionListModel.NoResults
            title: qsTr("No Results")
            symbol: "magnifyingglass"
            detail: section.model.noResultsDetail
        }
        Repeater {
            model: section.model.rowModel

            AssistantSessionRow {
                required property var row

                Layout.fillWidth: true
                item: row
                search: section.model.search
                canDelete: row.canDelete
                onToggleExpanded: section.model.toggleExpanded(row.id)
                onDeleteRequested: section.model.deleteSession(row.id)
            }
        }
        HistoryPager {
            visible: section.model.showsPager
            text: section.model.pagerText
            canGoBack: section.model.canGoBack
            canGoForward: section.model.canGoForward
            onBack: section.model.previousPage()
            onForward: section.model.nextPage()
        }
    }

    QuestionDialog {
        id: clearQuestion

        visible: section.model.confirmingClear
        title: qsTr("Clear all assistant sessions?")
        message: qsTr("This permanently deletes all saved assistant sessions from this computer.")
        onClosed: section.model.dismissClear()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: section.model.dismissClear()
            }

            PushButton {
                text: qsTr("Clear All")
                destructive: true
                onClicked: section.model.clearAll()
            }
        }
    }
    QuestionDialog {
        id: exportFailure

        visible: section.model.exportError !== ""
        title: qsTr("The sessions could not be exported")
        message: section.model.exportError
        onClosed: section.model.dismissExportError()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("OK")
                onClicked: section.model.dismissExportError()
            }
        }
    }
}
