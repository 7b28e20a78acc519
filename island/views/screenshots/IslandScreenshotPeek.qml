// The screenshot tool's peek: against the island's edge a strip that continues the compact
// island (the accent camera symbol, and a checkmark while the preview is a picture) and, 4 points
// away, the result card in 352 x 124 while there is a preview; the island's toast over it at the
// side away from the edge, fading in and out.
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

            readonly property var card: peek.viewModel.screenshotCard
            readonly property bool atBottom: !peek.viewModel.attachedAtTop
            readonly property real stripHeight: peek.viewModel.peekStripHeight

            IslandPeekStack {
                anchors.fill: parent
                atBottom: shown.atBottom
                gap: ThemeMetrics.spacingXs
                strip: Item {
                    width: peek.width
                    height: shown.stripHeight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Screenshot")

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: peek.viewModel.strip.width - 2 * ThemeMetrics.spacingXl
                        height: parent.height

                        SymbolIcon {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "camera.viewfinder"
                            size: Math.max(1, shown.card.stripSymbolSize(shown.stripHeight))
                            weight: Font.DemiBold
                            color: IslandScreenshotsTheme.accent
                        }
                        SymbolIcon {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "checkmark"
                            size: Math.max(1, shown.card.checkmarkSize(shown.stripHeight))
                            weight: Font.Bold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                            opacity: shown.card.checkmarkShown ? 1 : 0
                        }
                    }
                }
                content: Item {
                    width: shown.card.peekResultWidth
                    height: shown.card.hasPreview ? shown.card.peekResultHeight : 0

                    IslandScreenshotResult {
                        anchors.fill: parent
                        visible: shown.card.hasPreview
                        card: shown.card
                    }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: shown.atBottom ? ThemeMetrics.spacingS : parent.height - height - ThemeMetrics.spacingS
                width: toastText.implicitWidth + 2 * ThemeMetrics.spacingXl
                height: 24
                radius: height / 2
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
