// The Emoji page's footer: the emoji under the pointer, or else the selected one, with its name;
// and how to use one, which depends on whether the page holds the keyboard.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: footer

    property IslandEmojiPageModel emoji

    Row {
        anchors.left: parent.left
        anchors.leftMargin: IslandEmojiLook.footerPadding
        anchors.right: hint.left
        anchors.rightMargin: IslandEmojiLook.footerNameGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandEmojiLook.footerSpacing
        clip: true

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: footer.emoji ? footer.emoji.footerEmoji : ""
            textFormat: Text.PlainText
            font: IslandEmojiLook.footerFont
            color: ThemeColours.islandText
            Accessible.ignored: true
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            text: footer.emoji ? footer.emoji.footerName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            font.pixelSize: IslandEmojiLook.footerNameFont
            font.weight: Font.DemiBold
        }
    }

    Text {
        id: hint

        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.right: parent.right
        anchors.rightMargin: IslandEmojiLook.footerPadding
        anchors.verticalCenter: parent.verticalCenter
        text: footer.emoji ? footer.emoji.footerHint : ""
        textFormat: Text.PlainText
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
        font.pixelSize: IslandEmojiLook.footerHintFont
        font.weight: Font.Medium
    }
}
