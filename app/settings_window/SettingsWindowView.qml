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

    implicitWidth: Theme.settingsSidebarWidth + 560
    implicitHeight: 720
    color: Theme.windowBackground

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: paneList

            Layout.preferredWidth: Theme.settingsSidebarWidth
            Layout.fillHeight: true
            topMargin: Theme.spacingXxl
            leftMargin: Theme.spacingM
            rightMargin: Theme.spacingM
            spacing: Theme.spacingXxs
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
                    radius: Theme.radiusSmall
                    color: paneRow.highlighted ? Theme.activeRowFill
                                               : paneRow.hovered ? Theme.hoverFill : "transparent"
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingM

                    SymbolIcon {
                        symbol: paneRow.modelData.symbol
                        size: Theme.fontBody
                        color: paneRow.highlighted ? Theme.link : Theme.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: paneRow.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontBody
                        color: Theme.textPrimary
                    }
                }
            }
        }
        Rectangle {
            Layout.preferredWidth: Theme.spacingHairline
            Layout.fillHeight: true
            color: Theme.separator
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                visible: window.viewModel.missingPaneNotice !== ""
                implicitHeight: notice.implicitHeight + 2 * Theme.spacingL
                color: Theme.hoverFill

                RowLayout {
                    id: notice

                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM

                    SymbolIcon {
                        symbol: "info.circle"
                        size: Theme.fontBody
                        color: Theme.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: window.viewModel.missingPaneNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontBody
                        color: Theme.textPrimary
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
