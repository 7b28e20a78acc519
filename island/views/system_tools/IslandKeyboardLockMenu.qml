// The keyboard-lock menu, from an IslandKeyboardLockViewModel: a 360 x 146 card under or over the
// keyboard-lock button with the title and the time left of a timed lock; the four timed lengths
// side by side; "Until Unlocked" and "Clean Screen"; and the hint that holding Escape unlocks.
// Every choice closes the menu and locks the keyboard.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandToolPopOut {
    id: menu

    // An IslandKeyboardLockViewModel.
    required property var keyboardLock

    tool: menu.keyboardLock

    card: Column {
        spacing: ThemeMetrics.spacingM

        Item {
            width: parent.width
            height: 15

            IslandPanelTitle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Lock Keyboard")
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: menu.keyboardLock.menuTimeText
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.DemiBold
                color: ThemeColours.keyboardLockBlue
            }
        }

        Row {
            id: lengths

            width: parent.width
            spacing: ThemeMetrics.spacingS

            Repeater {
                // The four timed lengths; "Until Unlocked" stands on the row below.
                model: 4

                IslandMenuChoice {
                    required property int index
                    readonly property var choice: menu.keyboardLock.choices[index]

                    width: (lengths.width - 3 * lengths.spacing) / 4
                    title: choice.title
                    selected: choice.active
                    tint: ThemeColours.keyboardLockBlue
                    onClicked: menu.keyboardLock.choose(index)
                }
            }
        }

        Row {
            id: last

            width: parent.width
            spacing: ThemeMetrics.spacingS

            IslandMenuChoice {
                readonly property var choice: menu.keyboardLock.choices[4]

                width: last.width - cleanScreen.width - last.spacing
                title: choice.title
                symbol: choice.symbol
                selected: choice.active
                tint: ThemeColours.keyboardLockBlue
                onClicked: menu.keyboardLock.choose(4)
            }
            IslandMenuChoice {
                id: cleanScreen

                stretches: false
                title: qsTr("Clean Screen")
                symbol: "sparkles"
                selected: menu.keyboardLock.cleansScreen
                tint: ThemeColours.keyboardLockBlue
                onClicked: menu.keyboardLock.cleanScreen()

                HoverToolTip {
                    control: cleanScreen
                    hovering: cleanScreen.hovered
                    text: qsTr("Black out every screen and lock the keyboard while you wipe them")
                    delay: 500
                }
            }
        }

        Text {
            text: qsTr("Hold Esc to unlock")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
        }
    }
}
