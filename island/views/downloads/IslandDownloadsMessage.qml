// The Downloads page's cards: a symbol, a title, a message and, for the introduction and the
// not-allowed card, a capsule button (the introduction's prominent on the accent), 7 apart; the
// empty card has no button, a dimmed symbol and its parts 6 apart. 24 in from the card's sides.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: message

    property IslandDownloadsPageModel downloads
    readonly property bool empty: downloads !== null
                                  && downloads.screen === IslandDownloadsPageModel.DownloadsScreen
                                  && downloads.area === IslandDownloadsPageModel.EmptyArea

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * IslandDownloadsTheme.messageInset,
                        IslandDownloadsTheme.messageWidth)
        spacing: message.empty ? ThemeMetrics.spacingS : IslandDownloadsTheme.messageGap

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: message.downloads ? message.downloads.cardSymbol : ""
            size: IslandDownloadsTheme.glyph
            weight: Font.Medium
            color: message.empty ? IslandDownloadsTheme.emptyGlyph : IslandDownloadsTheme.accent
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: message.downloads ? message.downloads.cardTitle : ""
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: ThemeColours.islandText
            font.pixelSize: ThemeType.islandMusicTitleFont
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: message.downloads ? message.downloads.cardMessage : ""
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: IslandDownloadsTheme.messageText
            font.pixelSize: ThemeType.fontCallout
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: button.visible ? button.implicitHeight + ThemeMetrics.spacingXs : 0

            IslandProminentCapsule {
                id: button

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !message.empty && message.downloads !== null
                         && message.downloads.cardButton !== ""
                title: message.downloads ? message.downloads.cardButton : ""
                tint: message.downloads && message.downloads.cardButtonProminent
                      ? IslandDownloadsTheme.accent : IslandDownloadsTheme.capsuleFill
                contentColor: message.downloads && message.downloads.cardButtonProminent
                              ? ThemeColours.islandOnAccent : ThemeColours.islandText
                onClicked: message.downloads.pressCardButton()
            }
        }
    }
}
