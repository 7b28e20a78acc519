// The last step: the check mark, "You're all set!", the sheet of the user's keys (one row per key
// with what each tap or hold of it does, then the key combinations) and the launch-at-login row.
// The check mark bounces once each time the page is shown, unless the desktop asks for less
// motion.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Item {
    id: page

    required property OnboardingViewModel viewModel

    Component.onCompleted: {
        if (!page.viewModel.reduceMotion)
            checkBounce.bounce()
    }

    component Badge: Rectangle {
        id: badge

        property string label

        visible: badge.label !== ""
        implicitWidth: Math.max(badgeText.implicitWidth + 2 * ThemeMetrics.spacingS,
                                OnboardingTheme.badgeMinWidth)
        implicitHeight: OnboardingTheme.badgeHeight
        radius: height / 2
        color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.tagFillOpacity)

        Text {
            id: badgeText

            anchors.centerIn: parent
            text: badge.label
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCaption
            font.bold: true
            color: OnboardingTheme.textSecondary
        }
    }

    ColumnLayout {
        x: OnboardingTheme.setupSide
        y: OnboardingTheme.setupTop
        width: page.width - 2 * OnboardingTheme.setupSide
        spacing: 0

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            symbol: "checkmark.circle.fill"
            size: OnboardingTheme.readyCheck
            color: ThemeColours.success
            transform: SymbolBounce {
                id: checkBounce

                lift: OnboardingTheme.readyCheckBounce
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingL
            text: page.viewModel.pageTitle
            textFormat: Text.PlainText
            font.pixelSize: OnboardingTheme.readyTitleFont
            font.bold: true
            color: OnboardingTheme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXs
            horizontalAlignment: Text.AlignHCenter
            text: page.viewModel.pageSubtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingTheme.headerSubtitleFont
            color: OnboardingTheme.textSecondary
        }
        Rectangle {
            id: sheet

            Layout.fillWidth: true
            Layout.topMargin: OnboardingTheme.readySheetTop
            implicitHeight: sheetColumn.implicitHeight + 2 * ThemeMetrics.spacingXxl
            radius: OnboardingTheme.cardRadius
            color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)

            ColumnLayout {
                id: sheetColumn

                x: ThemeMetrics.spacingXxl
                y: ThemeMetrics.spacingXxl
                width: sheet.width - 2 * ThemeMetrics.spacingXxl
                spacing: ThemeMetrics.spacingL

                Repeater {
                    model: page.viewModel.keyRows

                    RowLayout {
                        id: keyRow

                        required property var modelData

                        spacing: OnboardingTheme.keyRowSpacing

                        // The key as the Shortcut pane draws it.
                        KeycapView {
                            dark: OnboardingTheme.dark
                            caps: [keyRow.modelData.key]
                            spoken: keyRow.modelData.key
                        }
                        Repeater {
                            model: keyRow.modelData.titles.length

                            RowLayout {
                                id: keyAction

                                required property int index

                                spacing: OnboardingTheme.keyActionSpacing

                                Badge {
                                    label: keyRow.modelData.badges[keyAction.index]
                                }
                                Text {
                                    text: keyRow.modelData.titles[keyAction.index]
                                    textFormat: Text.PlainText
                                    font.pixelSize: ThemeType.fontBody
                                    font.weight: Font.Medium
                                    color: OnboardingTheme.textPrimary
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    visible: page.viewModel.combos.length > 0
                    implicitHeight: ThemeMetrics.spacingHairline
                    color: OnboardingTheme.separator
                }
                GridLayout {
                    Layout.fillWidth: true
                    visible: page.viewModel.combos.length > 0
                    columns: Math.min(3, Math.max(1, page.viewModel.combos.length))
                    columnSpacing: ThemeMetrics.spacingXl
                    rowSpacing: ThemeMetrics.spacingL

                    Repeater {
                        model: page.viewModel.combos

                        RowLayout {
                            id: comboCell

                            required property var modelData

                            Layout.fillWidth: true
                            spacing: ThemeMetrics.spacingM

                            KeycapView {
                                dark: OnboardingTheme.dark
                                caps: comboCell.modelData.keycaps
                                spoken: comboCell.modelData.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: comboCell.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: ThemeType.fontBody
                                font.weight: Font.Medium
                                color: OnboardingTheme.textPrimary
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXl
            implicitHeight: loginRow.implicitHeight + 2 * ThemeMetrics.spacingL
            radius: OnboardingTheme.cardRadius
            color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)

            RowLayout {
                id: loginRow

                x: ThemeMetrics.spacingXxl
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * ThemeMetrics.spacingXxl
                spacing: ThemeMetrics.spacingXl

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ThemeMetrics.spacingHairline

                    Text {
                        text: qsTr("Launch at Login")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        color: OnboardingTheme.textPrimary
                        // The switch beside it carries the name.
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Your shortcuts are ready as soon as you log in.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontCallout
                        color: OnboardingTheme.textSecondary
                    }
                }
                // The settings window's own switch, as its General pane shows the same setting.
                SettingsSwitch {
                    offTrack: OnboardingTheme.switchTrack
                    Accessible.name: qsTr("Launch at Login")
                    checked: page.viewModel.launchAtLogin
                    onToggled: page.viewModel.launchAtLogin = checked
                }
            }
        }
    }
}
