// The statistics page of the dictation settings: the all-time cards (or the empty state), the
// last 14 days as bars, the weekly report's switch with last week's figures, and the reset, which
// asks first.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

SettingsForm {
    id: page

    required property StatsSettingsViewModel viewModel

    // All time: the tiles are cards of their own.
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("All Time")
        footer: page.viewModel.footer
        framed: false

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: SettingsWindowTheme.statsEmptyMargin
            Layout.bottomMargin: SettingsWindowTheme.statsEmptyMargin
            visible: !page.viewModel.hasActivity
            spacing: SettingsWindowTheme.statsEmptySpacing

            SymbolIcon {
                Layout.alignment: Qt.AlignHCenter
                symbol: "chart.bar"
                size: SettingsWindowTheme.statsEmptyGlyph
                color: ThemeColours.textTertiary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("No Activity Yet")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontTitle3
                font.weight: Font.DemiBold
                color: ThemeColours.textSecondary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Dictate something and your usage will show up here.")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
        }
        GridLayout {
            Layout.fillWidth: true
            visible: page.viewModel.hasActivity
            columns: 2
            columnSpacing: SettingsWindowTheme.statsCardSpacing
            rowSpacing: SettingsWindowTheme.statsCardSpacing

            Repeater {
                model: page.viewModel.cards

                delegate: Rectangle {
                    id: card

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: SettingsWindowTheme.statsCardSpacing
                    implicitHeight: cardColumn.implicitHeight + 2 * SettingsWindowTheme.statsCardPadding
                    radius: SettingsWindowTheme.statsCardRadius
                    color: ThemeColours.quietFill
                    Accessible.role: Accessible.StaticText
                    Accessible.name: [card.modelData.title, card.modelData.value,
                                      card.modelData.detail].filter(part => part !== "").join(", ")

                    ColumnLayout {
                        id: cardColumn

                        anchors.fill: parent
                        anchors.margins: SettingsWindowTheme.statsCardPadding
                        spacing: SettingsWindowTheme.statsCardInnerSpacing

                        RowLayout {
                            spacing: SettingsWindowTheme.statsCardHeaderSpacing

                            Rectangle {
                                implicitWidth: SettingsWindowTheme.statsCardBadge
                                implicitHeight: SettingsWindowTheme.statsCardBadge
                                radius: SettingsWindowTheme.statsCardBadgeRadius
                                color: SettingsWindowTheme.statsBadgeFill(Qt.color(card.modelData.tint))

                                SymbolIcon {
                                    anchors.centerIn: parent
                                    symbol: card.modelData.symbol
                                    size: SettingsWindowTheme.statsCardGlyph
                                    color: card.modelData.tint
                                }
                            }
                            Text {
                                text: card.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCaption
                                color: ThemeColours.textSecondary
                            }
                        }
                        ColumnLayout {
                            spacing: SettingsWindowTheme.statsValueSpacing

                            Text {
                                text: card.modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: SettingsWindowTheme.statsValueFont
                                font.weight: Font.DemiBold
                                color: ThemeColours.textPrimary
                            }
                            // Kept without a detail too, so that every card stands one height.
                            Text {
                                text: card.modelData.detail
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCaption2
                                color: ThemeColours.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.hasActivity
        header: qsTr("Last 14 Days")

        Item {
            id: chart

            Layout.fillWidth: true
            Layout.topMargin: SettingsWindowTheme.statsChartMargin
            Layout.bottomMargin: SettingsWindowTheme.statsChartMargin
            implicitHeight: SettingsWindowTheme.statsChartHeight
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Words per day")

            readonly property int labelHeight: SettingsWindowTheme.statsChartLabelHeight
            readonly property int axisWidth: SettingsWindowTheme.statsChartAxisWidth
            readonly property real plotHeight: height - labelHeight

            Repeater {
                model: page.viewModel.axisMarks

                delegate: Item {
                    id: mark

                    required property var modelData

                    x: 0
                    width: chart.width
                    y: chart.plotHeight * (1 - mark.modelData.share)

                    Rectangle {
                        width: chart.width - chart.axisWidth
                        height: 1
                        color: ThemeColours.separator
                    }
                    Text {
                        x: chart.width - chart.axisWidth + ThemeMetrics.spacingXs
                        y: -height / 2
                        text: mark.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCaption2
                        color: ThemeColours.textSecondary
                    }
                }
            }
            Row {
                id: barRow

                width: chart.width - chart.axisWidth
                height: chart.height

                Repeater {
                    model: page.viewModel.bars

                    delegate: Item {
                        id: bar

                        required property var modelData

                        width: barRow.width / Math.max(1, page.viewModel.bars.length)
                        height: barRow.height

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: chart.plotHeight - height
                            width: parent.width * 0.6
                            height: Math.max(0, chart.plotHeight * bar.modelData.share)
                            radius: SettingsWindowTheme.statsBarRadius
                            gradient: Gradient {
                                GradientStop {
                                    position: 0
                                    color: SettingsWindowTheme.statsBarTop
                                }
                                GradientStop {
                                    position: 1
                                    color: SettingsWindowTheme.statsBarBottom
                                }
                            }
                        }
                        Text {
                            anchors.left: parent.left
                            y: chart.plotHeight + SettingsWindowTheme.statsChartLabelGap
                            visible: bar.modelData.label !== ""
                            text: bar.modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontCaption2
                            color: ThemeColours.textSecondary
                        }
                    }
                }
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Weekly Report")

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            SettingsLabel {
                Layout.fillWidth: true
                title: qsTr("Notify Me Each Week")
                caption: qsTr("A short summary every week — words dictated and time saved by speaking instead of typing.")
            }
            SettingsSwitch {
                checked: page.viewModel.weeklyReportEnabled
                Accessible.name: qsTr("Notify Me Each Week")
                onToggled: page.viewModel.weeklyReportEnabled = checked
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: page.viewModel.lastWeek !== ""

            Text {
                text: qsTr("Last Week")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                text: page.viewModel.lastWeek
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.hasActivity

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTr("Reset Statistics")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.failure
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Reset…")
                onClicked: page.viewModel.askToReset()
            }
        }
    }

    QuestionDialog {
        visible: page.viewModel.confirmingReset
        title: qsTr("Reset all statistics?")
        message: qsTr("This permanently clears all usage counters. Your transcription history is not affected.")
        onClosed: page.viewModel.cancelReset()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: page.viewModel.cancelReset()
            }

            PushButton {
                text: qsTr("Reset")
                destructive: true
                onClicked: page.viewModel.reset()
            }
        }
    }
}
