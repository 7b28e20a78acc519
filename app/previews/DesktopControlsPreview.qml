// The desktop windows' scrolling, progress and symbol controls in their looks, for the view
// registry: a scroll area with its bars shown, a list with its scroll indicator shown, progress
// bars part way, full and of unknown share (part way along its slide), and a symbol button at
// rest and pressed.
import QtQuick
import QtQuick.Templates as T
import Korvane.Ui

Rectangle {
    id: preview

    color: ThemeColours.windowBackground

    component Caption: Text {
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }

    Column {
        x: ThemeMetrics.spacingXl
        y: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingL

        Caption {
            text: qsTr("Scroll area and scroll indicator")
        }
        Row {
            spacing: ThemeMetrics.spacingXl

            ScrollArea {
                width: ThemeMetrics.progressWidth * 2
                height: ThemeMetrics.progressWidth
                contentWidth: ThemeMetrics.progressWidth * 3
                T.ScrollBar.vertical.policy: T.ScrollBar.AlwaysOn
                T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOn

                Text {
                    width: ThemeMetrics.progressWidth * 3
                    text: qsTr("Every dictation stays on this computer. ").repeat(24)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
            }
            ListView {
                // Qt's unseen highlight jumps: its glide kept the window drawing.
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                width: ThemeMetrics.progressWidth
                height: ThemeMetrics.progressWidth
                clip: true
                model: 20

                T.ScrollIndicator.vertical: FadingScrollIndicator {
                    active: true
                }

                delegate: Text {
                    required property int index

                    text: qsTr("Row %1").arg(index + 1)
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
            }
        }
        Caption {
            text: qsTr("Progress: part way, done, share unknown")
        }
        Row {
            spacing: ThemeMetrics.spacingXl

            ProgressLine {
                anchors.verticalCenter: parent.verticalCenter
                value: 0.35
                Accessible.name: qsTr("Part Way")
            }
            ProgressLine {
                anchors.verticalCenter: parent.verticalCenter
                value: 1
                Accessible.name: qsTr("Done")
            }
            ProgressLine {
                anchors.verticalCenter: parent.verticalCenter
                indeterminate: true
                Accessible.name: qsTr("Share Unknown")
            }
        }
        Caption {
            text: qsTr("Symbol button: at rest, pressed")
        }
        Row {
            spacing: ThemeMetrics.spacingXl

            Repeater {
                model: 2

                SymbolToolButton {
                    id: symbolButton

                    required property int index

                    down: symbolButton.index === 1
                    Accessible.name: qsTr("Try Again")
                    Accessible.onPressAction: symbolButton.clicked()

                    contentItem: SymbolIcon {
                        symbol: "arrow.counterclockwise"
                        size: ThemeType.fontBody
                        color: ThemeColours.textSecondary
                    }
                }
            }
        }
    }
}
