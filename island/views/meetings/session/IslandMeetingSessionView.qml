// The meeting session panel: a transparent placeholder until the meetings coordinator was told to
// show the panel's recording, then, top to bottom, the session header (its top row holds the
// capture control), the tab bar, the coordinator's status message, the notice of a recording that
// started by itself, and the chosen tab. The keyboard layer behind it answers the assistant
// panel's shortcuts while the content shows. The header and the Setup tab are the panel's own
// parts unless the host hands in components of its own; the Notes tab, which draws the assistant's
// answers, comes from IslandMeetingSessionPanel.qml. Without a part, the header slot holds the
// capture control alone and a tab slot stays empty.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: panel

    required property IslandMeetingSessionPanelModel viewModel
    // Made with `viewModel` (the panel's) as their initial property.
    property Component headerComponent: null
    property Component notesComponent: null
    property Component setupComponent: null

    implicitWidth: 460
    implicitHeight: 520

    // The keyboard layer: one shortcut per action of the panel's layer.
    Repeater {
        model: panel.viewModel.showsContent ? panel.viewModel.shortcuts : []

        Item {
            id: layerShortcut

            required property var modelData

            Shortcut {
                sequence: layerShortcut.modelData.sequence
                enabled: layerShortcut.modelData.sequence !== "" && layerShortcut.modelData.enabled
                onActivated: panel.viewModel.perform(layerShortcut.modelData.action)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingM
        visible: panel.viewModel.showsContent

        Loader {
            Layout.fillWidth: true
            sourceComponent: panel.headerComponent ? panel.headerComponent
                           : panel.viewModel.header ? composedHeader
                                                    : captureOnly
            onLoaded: if (item && item.hasOwnProperty("viewModel") && panel.headerComponent)
                          item.viewModel = panel.viewModel
        }

        Component {
            id: composedHeader

            IslandMeetingSessionHeader {
                viewModel: panel.viewModel.header
                captureControl: captureControlOnly
            }
        }

        Component {
            id: captureControlOnly

            IslandMeetingCaptureControl {
                viewModel: panel.viewModel.captureControl
            }
        }

        Component {
            id: captureOnly

            Item {
                implicitHeight: 28

                IslandMeetingCaptureControl {
                    anchors.verticalCenter: parent.verticalCenter
                    viewModel: panel.viewModel.captureControl
                }
            }
        }

        IslandMeetingTabBar {
            Layout.fillWidth: true
            viewModel: panel.viewModel.tabBar
            transcript: panel.viewModel.transcript
        }

        IslandWarning {
            Layout.fillWidth: true
            visible: panel.viewModel.warning !== ""
            message: panel.viewModel.warning
        }

        RowLayout {
            Layout.fillWidth: true
            visible: panel.viewModel.showsStartedByItself
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                symbol: "info.circle"
                size: ThemeType.fontSubheadline
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("Recording started by itself: this meeting is set to record automatically.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: ThemeType.fontSubheadline
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }

            IslandButton {
                Layout.leftMargin: ThemeMetrics.spacingXs
                kind: IslandButtonStyle.Text
                Accessible.name: qsTr("Settings")
                onClicked: panel.viewModel.openCalendarSettings()

                contentItem: Text {
                    text: qsTr("Settings")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontSubheadline
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandMeetingBlue
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: {
                switch (panel.viewModel.tab) {
                case IslandMeetingSessionPanelModel.Transcript:
                    return transcriptTab
                case IslandMeetingSessionPanelModel.Setup:
                    return panel.setupComponent ? panel.setupComponent
                                                : panel.viewModel.setup ? composedSetup : null
                }
                return panel.notesComponent
            }
            onLoaded: if (item && item.hasOwnProperty("viewModel")
                          && sourceComponent !== transcriptTab && sourceComponent !== composedSetup)
                          item.viewModel = panel.viewModel
        }

        Component {
            id: composedSetup

            IslandMeetingSetupTab {
                viewModel: panel.viewModel.setup
                notesShapePicker: Component {
                    IslandMeetingNotesShapePicker {
                        model: panel.viewModel.notesShape
                    }
                }
            }
        }

        Component {
            id: transcriptTab

            IslandMeetingTranscriptTab {
                viewModel: panel.viewModel.transcript
            }
        }
    }
}
