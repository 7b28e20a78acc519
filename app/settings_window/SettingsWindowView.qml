// The settings window: the list of panes on the leading side and the chosen pane's page beside it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: window

    required property SettingsWindowViewModel viewModel

    implicitWidth: SettingsWindowTheme.settingsSidebarWidth + 560
    implicitHeight: 720
    color: ThemeColours.windowBackground

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: paneList

            Layout.preferredWidth: SettingsWindowTheme.settingsSidebarWidth
            Layout.fillHeight: true
            topMargin: ThemeMetrics.spacingXxl
            leftMargin: ThemeMetrics.spacingM
            rightMargin: ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingXxs
            model: window.viewModel.panes
            currentIndex: window.viewModel.currentIndex
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Settings")

            delegate: ItemDelegate {
                id: paneRow

                required property var modelData
                required property int index

                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                highlighted: ListView.isCurrentItem
                Accessible.name: paneRow.modelData.title
                Accessible.selected: paneRow.highlighted
                Accessible.onPressAction: window.viewModel.currentIndex = paneRow.index
                onClicked: window.viewModel.currentIndex = paneRow.index

                background: Rectangle {
                    radius: ThemeMetrics.radiusSmall
                    color: paneRow.highlighted ? ThemeColours.activeRowFill
                                               : paneRow.hovered ? ThemeColours.hoverFill : "transparent"
                }
                contentItem: RowLayout {
                    spacing: ThemeMetrics.spacingM

                    SymbolIcon {
                        symbol: paneRow.modelData.symbol
                        size: ThemeType.fontBody
                        color: paneRow.highlighted ? ThemeColours.link : ThemeColours.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: paneRow.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                }
            }
        }
        Rectangle {
            Layout.preferredWidth: ThemeMetrics.spacingHairline
            Layout.fillHeight: true
            color: ThemeColours.separator
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                visible: window.viewModel.missingPaneNotice !== ""
                implicitHeight: notice.implicitHeight + 2 * ThemeMetrics.spacingL
                color: ThemeColours.hoverFill

                RowLayout {
                    id: notice

                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingL
                    spacing: ThemeMetrics.spacingM

                    SymbolIcon {
                        symbol: "info.circle"
                        size: ThemeType.fontBody
                        color: ThemeColours.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: window.viewModel.missingPaneNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            Loader {
                id: pageLoader

                Layout.fillWidth: true
                Layout.fillHeight: true

                function load() {
                    if (window.viewModel.page)
                        setSource(window.viewModel.pageSource, {"viewModel": window.viewModel.page})
                    else
                        source = ""
                }

                Component.onCompleted: load()

                Connections {
                    target: window.viewModel

                    function onPageChanged() {
                        pageLoader.load()
                    }
                }
            }
        }
    }
}
