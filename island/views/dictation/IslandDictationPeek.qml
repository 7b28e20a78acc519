// The dictation's peek: its strip against the island's edge and, below it (above it at the
// bottom edge), a row with the status title over the badge and, while recording, Cancel and
// Stop. The frame is the peek's: its width, the compact height plus 64.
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

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property var dictation: peek.viewModel.dictation

            anchors.fill: parent
            anchors.leftMargin: IslandDictationTheme.peekInset
            anchors.rightMargin: IslandDictationTheme.peekInset
            atBottom: !peek.viewModel.attachedAtTop
            gap: 0
            strip: IslandDictationStrip {
                width: stack.width
                height: rowHeight
                dictation: stack.dictation
                rowHeight: peek.viewModel.peekStripHeight
                showsBadge: false
                badgeRow: 0
            }
            content: Item {
                width: stack.width
                height: IslandDictationTheme.peekRow

                Column {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - controls.width - IslandDictationTheme.peekMinimumGap)
                    spacing: IslandDictationTheme.peekTitleGap

                    Text {
                        width: parent.width
                        text: stack.dictation.title
                        textFormat: Text.PlainText
                        font.pixelSize: IslandDictationTheme.peekTitleFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    IslandDictationBadge {
                        dictation: stack.dictation
                        fontSize: IslandDictationTheme.peekBadgeFont
                        availableWidth: parent.width
                    }
                }

                Row {
                    id: controls

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: IslandDictationTheme.peekSpacing
                    visible: stack.dictation.phase === IslandDictationViewModel.Recording
                    width: visible ? implicitWidth : 0

                    IslandRoundButton {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "xmark"
                        diameter: IslandDictationTheme.button
                        help: qsTr("Cancel")
                        onClicked: stack.dictation.cancel()
                    }
                    IslandProminentCapsule {
                        anchors.verticalCenter: parent.verticalCenter
                        title: qsTr("Stop")
                        symbol: "stop.fill"
                        tint: stack.dictation.tint
                        onClicked: stack.dictation.stop()
                    }
                }
            }
        }
    }
}
