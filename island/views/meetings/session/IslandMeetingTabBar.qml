// The meeting session panel's tab bar: Notes, Transcript (with a red dot while the shown session
// is recorded) and Setup as capsules, the chosen one lit (its light moving on the tabs' spring),
// then the chosen tab's accessory at the trailing end: the write button for Notes, the
// transcript's tools for Transcript. Assistive tools see each as a tab, the chosen one selected;
// the arrows choose the tab beside the one with the keyboard.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: bar

    required property IslandMeetingTabBarModel viewModel
    required property IslandMeetingTranscriptTabModel transcript

    implicitHeight: 28
    spacing: ThemeMetrics.spacingXs

    // The arrows' step from the tab at `from`: chooses its neighbour `by` away, if there is one,
    // and hands it the keyboard, as a desktop's tab bar does.
    function step(from, by) {
        const to = from + by
        if (to < 0 || to >= bar.viewModel.tabs.length)
            return
        bar.viewModel.choose(to)
        tabs.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
    }

    // By index, so that the tabs stay as the choice moves: their looks follow it on the tabs'
    // spring, and a tab made anew for each choice took the keyboard of the one chosen from the keys
    // with it.
    Repeater {
        id: tabs

        model: bar.viewModel.tabs.length

        // A tab to assistive tools, selected while chosen: Qt Quick 6.4 reads every button by
        // its own kind, whatever role its QML names, so the island's button (a push button to
        // them) only draws the tab and takes the pointer, and the tab button around it has the
        // keyboard and the name.
        T.TabButton {
            id: tabButton

            required property int index
            readonly property var modelData: bar.viewModel.tabs[tabButton.index]

            implicitWidth: face.implicitWidth
            implicitHeight: face.implicitHeight
            padding: 0
            checkable: false
            focusPolicy: Qt.StrongFocus
            Accessible.name: tabButton.modelData.title
            Accessible.selected: tabButton.modelData.selected
            Accessible.onPressAction: bar.viewModel.choose(tabButton.index)
            onClicked: bar.viewModel.choose(tabButton.index)
            Keys.onLeftPressed: bar.step(tabButton.index, -1)
            Keys.onRightPressed: bar.step(tabButton.index, 1)

            contentItem: IslandButton {
                id: face

                kind: IslandButtonStyle.Capsule
                focusPolicy: Qt.NoFocus
                keyboardFocused: tabButton.visualFocus
                Accessible.ignored: true
                onClicked: tabButton.clicked()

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
