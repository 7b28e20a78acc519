// The meeting session panel's tab bar: Notes, Transcript (with a red dot while the shown session
// is recorded) and Setup as capsules, the chosen one lit (its light moving on the tabs' spring),
// then the chosen tab's accessory at the trailing end: the write button for Notes, the
// transcript's tools for Transcript.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: bar

    required property IslandMeetingTabBarModel viewModel
    required property IslandMeetingTranscriptTabModel transcript

    implicitHeight: 28
    spacing: ThemeMetrics.spacingXs

    // By index, so that the buttons stay as the choice moves and their looks follow it on the
    // tabs' spring; the list would make them anew at each change.
    Repeater {
        model: bar.viewModel.tabs.length

        IslandButton {
            id: tabButton

            required property int index
            readonly property var modelData: bar.viewModel.tabs[index]

            kind: IslandButtonStyle.Capsule
            Accessible.name: modelData.title
            Accessible.role: Accessible.PageTab
            Accessible.selected: modelData.selected
            onClicked: bar.viewModel.choose(index)

            contentItem: Rectangle {
                implicitWidth: label.implicitWidth + 2 * ThemeMetrics.spacingM
                implicitHeight: 24
                radius: height / 2
                color: tabButton.modelData.selected ? ThemeColours.withAlpha(ThemeColours.islandText, 0.16)
                                                    : ThemeColours.withAlpha(ThemeColours.islandText, 0)

                Behavior on color {
                    ColorAnimation {
                        duration: ThemeMotion.spring015.duration
                        easing: ThemeMotion.spring015.easing
                    }
                }

                Row {
                    id: label

                    anchors.centerIn: parent
                    spacing: IslandMeetingsTheme.meetingTabLabelGap

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tabButton.modelData.title
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font.pixelSize: ThemeType.fontCallout
                        font.weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText,
                                               tabButton.modelData.selected ? 1 : 0.5)

                        Behavior on color {
                            ColorAnimation {
                                duration: ThemeMotion.spring015.duration
                                easing: ThemeMotion.spring015.easing
                            }
                        }
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tabButton.modelData.showsDot
                        width: 5
                        height: 5
                        radius: width / 2
                        color: ThemeColours.islandRecordingRed
                    }
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: ThemeMetrics.spacingM
    }

    IslandMeetingWriteButton {
        visible: bar.viewModel.accessory === IslandMeetingTabBarModel.Write
        viewModel: bar.viewModel
    }

    IslandMeetingTranscriptTools {
        visible: bar.viewModel.accessory === IslandMeetingTabBarModel.Transcript
        viewModel: bar.transcript
    }
}
