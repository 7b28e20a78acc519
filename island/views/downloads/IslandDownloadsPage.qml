// The island's Downloads page: the introduction while the tool is off, a looking line until every
// watched folder answered, a card when none can be read, else the toolbar over the downloads as a
// list or an icon grid (or a card saying the chosen folder is empty or cannot be read), with the
// menu of one download laid over it. The page tells its model when it shows.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandDownloadsPageModel downloads: viewModel ? viewModel.downloads : null
    // The cell whose menu is open, for the menu to stand beside.
    property Item menuCell: null
    property IslandDownloadsPageModel held: null

    implicitWidth: 784
    implicitHeight: IslandDownloadsTheme.toolbar + ThemeMetrics.spacingM + IslandDownloadsTheme.area
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Downloads")

    onDownloadsChanged: {
        if (held)
            held.setShown(false)
        held = downloads
        if (held)
            held.setShown(true)
    }
    Component.onDestruction: if (held) held.setShown(false)

    IslandCard {
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        visible: page.downloads !== null
                 && (page.downloads.screen === IslandDownloadsPageModel.IntroScreen
                     || page.downloads.screen === IslandDownloadsPageModel.NotAllowedScreen)

        IslandDownloadsMessage {
            anchors.fill: parent
            downloads: page.downloads
        }
    }

    IslandCard {
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        visible: page.downloads !== null
                 && page.downloads.screen === IslandDownloadsPageModel.LookingScreen

        Row {
            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingL

            ProgressSpinner {
                anchors.verticalCenter: parent.verticalCenter
                width: ThemeType.fontTitle3
                height: ThemeType.fontTitle3
                color: ThemeColours.islandText
                running: parent.visible
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                // 24 in from the card's sides, beside the spinner.
                width: Math.min(implicitWidth, page.width - 2 * IslandDownloadsTheme.messageInset
                                - ThemeType.fontTitle3 - ThemeMetrics.spacingL)
                text: page.downloads ? page.downloads.lookingText : ""
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: ThemeColours.islandMusicIdleText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: ThemeMetrics.spacingM
        visible: page.downloads !== null
                 && page.downloads.screen === IslandDownloadsPageModel.DownloadsScreen

        IslandDownloadsToolbar {
            Layout.fillWidth: true
            Layout.preferredHeight: IslandDownloadsTheme.toolbar
            downloads: page.downloads
        }

        Item {
            id: area

            Layout.fillWidth: true
            Layout.preferredHeight: IslandDownloadsTheme.area
            readonly property bool showsItems: page.downloads !== null
                                               && page.downloads.area === IslandDownloadsPageModel.ItemsArea

            // The list and the grid cross-fade as the style changes, on its 0.2 s spring; the one
            // fading out takes no input.
            IslandDownloadsList {
                readonly property bool shown: area.showsItems && page.downloads.listStyle

                anchors.fill: parent
                opacity: shown ? 1 : 0
                visible: opacity > 0
                enabled: shown
                downloads: page.downloads
                page: page

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.spring020.duration
                        easing: ThemeMotion.spring020.easing
                    }
                }
            }
            IslandDownloadsGrid {
                readonly property bool shown: area.showsItems && !page.downloads.listStyle

                anchors.fill: parent
                anchors.rightMargin: -ThemeMetrics.spacingS
                opacity: shown ? 1 : 0
                visible: opacity > 0
                enabled: shown
                downloads: page.downloads
                page: page

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.spring020.duration
                        easing: ThemeMotion.spring020.easing
                    }
                }
            }
            IslandCard {
                anchors.fill: parent
                implicitWidth: 0
                implicitHeight: 0
                visible: page.downloads !== null && !area.showsItems

                IslandDownloadsMessage {
                    anchors.fill: parent
                    downloads: page.downloads
                }
            }
        }
    }

    IslandDownloadMenu {
        anchors.fill: parent
        downloads: page.downloads
        cell: page.menuCell
    }
}
