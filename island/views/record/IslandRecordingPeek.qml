// The recording's peek: the recording strip against the island's edge (an empty area of the same
// height when there is none, so the content stays put) and, 4 points away, the recording content
// in 352 x 124; the island's toast over it at the side away from the edge, fading in and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel, handed over by the slot once the peek is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null

        sourceComponent: Item {
            id: shown

            readonly property var card: peek.viewModel.recordingCard
            readonly property bool atBottom: !peek.viewModel.attachedAtTop

            IslandPeekStack {
                anchors.fill: parent
                atBottom: parent.atBottom
                gap: 4
                strip: Item {
                    width: peek.width
                    height: peek.viewModel.peekStripHeight

                    IslandRecordingStrip {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: peek.viewModel.strip.width
                        height: parent.height
                        visible: card.stripShown
                        card: peek.viewModel.recordingCard
                    }
                }
                content: IslandRecordingContent {
                    width: 352
                    height: 124
                    card: peek.viewModel.recordingCard
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.atBottom ? 6 : parent.height - height - 6
                width: toastText.implicitWidth + 24
                height: 24
                radius: ThemeMetrics.islandRecordingPeekRadius
                color: ThemeColours.islandRecordingPeekFill
                border.width: 1
                border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
                visible: opacity > 0
                enabled: shown.card.toast !== ""
                opacity: shown.card.toast !== "" ? 1 : 0

                // The toast comes in on the island's toast spring and leaves on the slower one,
                // chosen by where the fade is heading when it starts.
                Behavior on opacity {
                    id: toastFade

                    NumberAnimation {
                        duration: toastFade.targetValue > 0 ? ThemeMotion.islandToastIn.duration
                                                            : ThemeMotion.islandToastOut.duration
                        easing: toastFade.targetValue > 0 ? ThemeMotion.islandToastIn.easing
                                                          : ThemeMotion.islandToastOut.easing
                    }
                }

                Text {
                    id: toastText

                    anchors.centerIn: parent
                    text: shown.card.toast
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
            }
        }
    }
}
