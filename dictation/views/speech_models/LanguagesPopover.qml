// The languages a speech model takes, opened from its row's chip: a header with the count, the
// names in two columns (a spinner while the system's list loads, a sentence for a model that
// detects any language) and a footnote.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Popup {
    id: popover

    required property ModelSettingsViewModel viewModel

    width: 300
    padding: Theme.spacingXxl

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        RowLayout {
            spacing: Theme.spacingS

            SymbolIcon {
                symbol: "globe"
                size: 12
                color: Theme.textSecondary
            }
            Text {
                text: qsTr("Supported Languages")
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Rectangle {
                visible: popover.viewModel.popoverHasNames
                implicitWidth: count.implicitWidth + 2 * Theme.spacingS
                implicitHeight: count.implicitHeight + 2 * Theme.spacingHairline
                radius: height / 2
                color: Theme.quietFill

                Text {
                    id: count

                    anchors.centerIn: parent
                    text: popover.viewModel.popoverCount
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                    color: Theme.textSecondary
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            visible: popover.viewModel.popoverHasNames
            columns: 2
            rowSpacing: Theme.spacingXs
            columnSpacing: Theme.spacingL

            Repeater {
                model: popover.viewModel.popoverNames

                Text {
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontCallout
                    color: Theme.textPrimary
                }
            }
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacingM
            Layout.bottomMargin: Theme.spacingM
            visible: popover.viewModel.popoverLoading
            running: visible
        }
        Text {
            Layout.fillWidth: true
            visible: !popover.viewModel.popoverHasNames && !popover.viewModel.popoverLoading
            text: popover.viewModel.popoverText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCallout
            color: Theme.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: popover.viewModel.popoverFootnote
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
            color: Theme.textTertiary
        }
    }
}
