// The muted microphone's peek: its strip against the island's edge and, below it (above it at the
// bottom edge), a card: the crossed-out microphone on the muted red, "Microphone Muted" over who
// hears silence, and Unmute. The frame is the peek's: its width, the compact height plus 64.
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
        active: peek.viewModel !== null && peek.viewModel.microphoneStrip !== null

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property IslandMicrophoneStripModel microphone: peek.viewModel.microphoneStrip

            anchors.fill: parent
            anchors.leftMargin: IslandMicrophoneTheme.peekInset
            anchors.rightMargin: IslandMicrophoneTheme.peekInset
            atBottom: !peek.viewModel.attachedAtTop
            gap: 0
            strip: IslandMicrophoneStrip {
                width: stack.width
                height: peek.viewModel.peekStripHeight
                microphone: stack.microphone
            }
            content: Item {
                width: stack.width
                height: IslandMicrophoneTheme.peekRow

                Rectangle {
                    id: disc

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: IslandMicrophoneTheme.peekDisc
                    height: IslandMicrophoneTheme.peekDisc
                    radius: width / 2
                    color: ThemeColours.microphoneMutedRed

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "mic.slash.fill"
                        size: IslandMicrophoneTheme.peekSymbol
                        weight: Font.DemiBold
                        color: ThemeColours.islandFill
                        Accessible.ignored: true
                    }
                }
                Column {
                    anchors.left: disc.right
                    anchors.leftMargin: IslandMicrophoneTheme.peekGap
                    anchors.right: unmute.left
                    anchors.rightMargin: IslandMicrophoneTheme.peekMinimumGap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: IslandMicrophoneTheme.peekTitleGap

                    Text {
                        width: parent.width
                        text: qsTr("Microphone Muted")
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: IslandMicrophoneTheme.peekTitleFont
                        font.weight: Font.DemiBold
                        maximumLineCount: 1
                        // Set smaller before it is cut short beside a longer Unmute.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.floor(IslandMicrophoneTheme.peekTitleFont * 0.8)
                        elide: Text.ElideRight
                        color: ThemeColours.islandText
                    }
                    Text {
                        width: parent.width
                        text: stack.microphone.peekSubtitle
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: IslandMicrophoneTheme.peekLineFont
                        // Who hears silence takes a second line where the names run long.
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: IslandMicrophoneTheme.peekLine
                    }
                }
                IslandProminentCapsule {
                    id: unmute

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // Half the room beside the symbol at most: a longer Unmute takes two lines
                    // and leaves the title and who hears silence theirs.
                    widest: (parent.width - disc.width - IslandMicrophoneTheme.peekGap
                             - IslandMicrophoneTheme.peekMinimumGap) / 2
                    title: qsTr("Unmute")
                    symbol: "mic.fill"
                    tint: ThemeColours.islandText
                    onClicked: peek.viewModel.actions.microphone("toggleMute")
                }
            }
        }
    }
}
