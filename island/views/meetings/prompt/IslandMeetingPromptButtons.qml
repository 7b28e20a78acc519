// The meeting prompt's buttons on a line 28 high, 8 apart: the answers in order (prominent ones in
// meeting blue), then the round Join button when the meeting has a link. `together` (the row form)
// keeps them side by side; otherwise (the peek form) they fill the line and Join goes to its end.
// A line without buttons keeps its height.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: line

    required property IslandMeetingPromptModel prompt
    property bool together: false

    implicitWidth: answers.implicitWidth + (joinButton.visible ? IslandMeetingsTheme.buttonsGap
                                                                 + joinButton.implicitWidth : 0)
    implicitHeight: IslandMeetingsTheme.buttonsHeight

    Row {
        id: answers

        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandMeetingsTheme.buttonsGap

        Repeater {
            model: line.prompt.buttons

            Loader {
                id: slot

                required property var modelData
                required property int index

                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                sourceComponent: modelData.prominent ? prominentButton : plainButton

                Component {
                    id: prominentButton

                    IslandProminentCapsule {
                        title: slot.modelData.label
                        symbol: slot.modelData.symbol
                        tint: ThemeColours.islandMeetingBlue
                        onClicked: line.prompt.press(slot.index)
                    }
                }

                Component {
                    id: plainButton

                    IslandCapsuleButton {
                        title: slot.modelData.label
                        symbol: slot.modelData.symbol
                        onClicked: line.prompt.press(slot.index)
                    }
                }
            }
        }
    }

    IslandRoundButton {
        id: joinButton

        anchors.verticalCenter: parent.verticalCenter
        x: line.together ? answers.width + (answers.width > 0 ? IslandMeetingsTheme.buttonsGap : 0)
                         : line.width - width
        visible: line.prompt.joinShown
        symbol: line.prompt.joinSymbol
        diameter: IslandMeetingsTheme.buttonsHeight
        tint: ThemeColours.islandMeetingBlue
        help: line.prompt.joinHelp
        onClicked: line.prompt.join()
    }
}
