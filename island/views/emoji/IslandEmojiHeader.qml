// A section header of the emoji grid: the category's title on black (so that a pinned header
// hides the rows under it) and, above the frequently used emoji, "Clear", which forgets them.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: header

    property string title
    property bool clearable: false
    property IslandEmojiPageModel emoji

    color: ThemeColours.islandFill

    Text {
        Accessible.role: Accessible.Heading
        Accessible.name: text
        anchors.left: parent.left
        anchors.leftMargin: IslandEmojiLook.headerPadding
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        textFormat: Text.PlainText
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        font.pixelSize: IslandEmojiLook.headerFont
        font.weight: Font.DemiBold
    }

    IslandButton {
        id: clearButton

        anchors.right: parent.right
        anchors.rightMargin: IslandEmojiLook.headerPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: header.clearable
        kind: IslandButtonStyle.Text
        Accessible.name: qsTr("Clear Frequently Used")
        onClicked: header.emoji.clearFrequentlyUsed()

        contentItem: Text {
            text: qsTr("Clear")
            color: clearInk.color
            font.pixelSize: IslandEmojiLook.headerFont
            font.weight: Font.DemiBold
            Accessible.ignored: true

            IslandHoverColor {
                id: clearInk

                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
            }
        }

        HoverToolTip {
            control: clearButton
            hovering: clearButton.hovered
            text: qsTr("Clear Frequently Used")
        }
    }
}
