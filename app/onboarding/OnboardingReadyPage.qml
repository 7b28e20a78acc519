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

    // An action's title: 12.5 medium on one line, shrinking to 80 % before it is cut.
    component ActionTitle: Text {
        textFormat: Text.PlainText
        font.pixelSize: OnboardingTheme.sheetActionFont
        font.weight: Font.Medium
        color: OnboardingTheme.textPrimary
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.ceil(OnboardingTheme.sheetActionFont * 0.8)
        elide: Text.ElideRight
    }

    ColumnLayout {
        x: OnboardingTheme.setupSide
        y: OnboardingTheme.setupTop
        width: page.width - 2 * OnboardingTheme.setupSide
        spacing: 0

        // The check mark white on its green disc.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: OnboardingTheme.readyCheck
            implicitHeight: OnboardingTheme.readyCheck
            radius: width / 2
            color: ThemeColours.success
            transform: SymbolBounce {
                id: checkBounce

                lift: OnboardingTheme.readyCheckBounce
            }

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "checkmark"
                size: OnboardingTheme.readyCheckMark
                weight: Font.Bold
                color: ThemeColours.onAccent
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
            implicitHeight: sheetColumn.implicitHeight
            radius: OnboardingTheme.cardRadius
            color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)

            ColumnLayout {
                id: sheetColumn

                width: sheet.width
                spacing: 0

                // One row per key: its cap, then what each tap or hold of it does, the rows'
                // cells in columns 18 apart, 10 between rows, 16 in on every side.
                GridLayout {
                    id: keyGrid

                    // Each action of each key in its place: the key's row, after its cap.
                    readonly property var actionCells: {
                        const cells = []
                        const rows = page.viewModel.keyRows
                        for (let row = 0; row < rows.length; ++row)
                            for (let column = 0; column < rows[row].titles.length; ++column)
                                cells.push({row: row, column: column + 1,
                                            badge: rows[row].badges[column],
                                            title: rows[row].titles[column]})
                        return cells
                    }

                    Layout.fillWidth: true
                    Layout.margins: ThemeMetrics.spacingXxl
                    columnSpacing: OnboardingTheme.keyRowSpacing
                    rowSpacing: ThemeMetrics.spacingL

                    Repeater {
                        model: page.viewModel.keyRows

                        // The key as the Shortcut pane draws it, at the sheet's 32.
                        KeycapView {
                            required property var modelData
                            required property int index

                            Layout.row: index
                            Layout.column: 0
                            dark: OnboardingTheme.dark
                            capHeight: OnboardingTheme.sheetKeycap
                            labelSize: OnboardingTheme.sheetKeycapFont
                            caps: [modelData.key]
                            spoken: modelData.key
                        }
                    }
                    Repeater {
                        model: keyGrid.actionCells

                        RowLayout {
                            id: keyAction

                            required property var modelData

                            Layout.row: modelData.row
                            Layout.column: modelData.column
                            spacing: OnboardingTheme.keyActionSpacing

                            Badge {
                                label: keyAction.modelData.badge
                            }
                            ActionTitle {
                                text: keyAction.modelData.title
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
                // The key combinations: up to three columns, 12 apart, 10 between rows, 16 in at
                // the sides and 12 above and below.
                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: ThemeMetrics.spacingXxl
                    Layout.rightMargin: ThemeMetrics.spacingXxl
                    Layout.topMargin: ThemeMetrics.spacingXl
                    Layout.bottomMargin: ThemeMetrics.spacingXl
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
                            Layout.minimumWidth: ThemeMetrics.spacingL
                            Layout.preferredWidth: 1
                            spacing: ThemeMetrics.spacingM

                            KeycapView {
                                dark: OnboardingTheme.dark
                                small: true
                                caps: comboCell.modelData.keycaps
                                spoken: comboCell.modelData.text
                            }
                            ActionTitle {
                                Layout.fillWidth: true
                                text: comboCell.modelData.title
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
