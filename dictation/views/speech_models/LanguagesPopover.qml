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
    padding: ThemeMetrics.spacingXxl

    contentItem: ColumnLayout {
        spacing: ThemeMetrics.spacingL

        RowLayout {
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                symbol: "globe"
                size: 12
                color: ThemeColours.textSecondary
            }
            Text {
                text: qsTr("Supported Languages")
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            Rectangle {
                visible: popover.viewModel.popoverHasNames
                implicitWidth: count.implicitWidth + 2 * ThemeMetrics.spacingS
                implicitHeight: count.implicitHeight + 2 * ThemeMetrics.spacingHairline
                radius: height / 2
                color: ThemeColours.quietFill

                Text {
                    id: count

                    anchors.centerIn: parent
                    text: popover.viewModel.popoverCount
                    font.pixelSize: ThemeType.fontCaption
                    font.weight: Font.DemiBold
                    color: ThemeColours.textSecondary
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            visible: popover.viewModel.popoverHasNames
            columns: 2
            rowSpacing: ThemeMetrics.spacingXs
            columnSpacing: ThemeMetrics.spacingL

            Repeater {
                model: popover.viewModel.popoverNames

                Text {
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ThemeType.fontCallout
                    color: ThemeColours.textPrimary
                }
            }
        }
        ProgressSpinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingM
            Layout.bottomMargin: ThemeMetrics.spacingM
            visible: popover.viewModel.popoverLoading
        }
        Text {
            Layout.fillWidth: true
            visible: !popover.viewModel.popoverHasNames && !popover.viewModel.popoverLoading
            text: popover.viewModel.popoverText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: popover.viewModel.popoverFootnote
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textTertiary
        }
    }
}
