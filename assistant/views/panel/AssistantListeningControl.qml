// The assistant panel's listening control: the elapsed time of the capture with a blinking dot
// (while the conversation shown is captured) and the listening button, whose title, symbol,
// colours, help and key follow the coordinator: "Start Listening", "Stop", "Continue Listening",
// or "Listening" to go back to a capture that goes on in another conversation. Used in the
// transcript pane's bottom row and in the compact header.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Row {
    id: control

    required property AssistantTranscriptPaneModel viewModel

    spacing: AssistantTranscriptLook.bottomGap

    Row {
        id: elapsed

        anchors.verticalCenter: parent.verticalCenter
        visible: control.viewModel.showsElapsed
        spacing: AssistantTranscriptLook.elapsedGap
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Listening")
        Accessible.description: clock.text

        IslandRecordingDot {
            anchors.verticalCenter: parent.verticalCenter
            diameter: 7
        }

        IslandElapsed {
            id: clock

            anchors.verticalCenter: parent.verticalCenter
            since: control.viewModel.elapsedSince
            font.pixelSize: AssistantTranscriptLook.listeningFont
            font.bold: true
            color: ThemeColours.islandText
            Accessible.ignored: true
        }
    }

    IslandButton {
        id: button

        readonly property var look: control.viewModel.listening

        anchors.verticalCenter: parent.verticalCenter
        kind: IslandButtonStyle.Capsule
        Accessible.name: button.look.title
        onClicked: control.viewModel.toggleListening()

        // The help follows the face, also within the tip's delay (Start listening turning into
        // Stop as it is pressed).
        HoverToolTip {
            control: button
            hovering: button.hovered
            text: button.look.help
        }

        contentItem: Item {
            implicitWidth: face.implicitWidth + 2 * AssistantTranscriptLook.listeningInsetH
            implicitHeight: 28

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: ThemeColourRoles.panelColour(button.look.capsuleFill)
            }

            Row {
                id: face

                anchors.centerIn: parent
                spacing: AssistantTranscriptLook.rowGap

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: button.look.symbol
                    size: 10.5
                    weight: Font.Bold
                    color: ThemeColourRoles.panelColour(button.look.symbolColour)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.look.title
                    textFormat: Text.PlainText
                    font.pixelSize: AssistantTranscriptLook.listeningFont
                    font.weight: Font.DemiBold
                    // One line, shrinking down to 75% before it would be cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    maximumLineCount: 1
                    color: ThemeColourRoles.panelColour(button.look.titleColour)
                }
            }
        }

        Shortcut {
            sequence: button.look.shortcut
            enabled: button.look.shortcut !== ""
            onActivated: control.viewModel.toggleListening()
        }
    }
}
