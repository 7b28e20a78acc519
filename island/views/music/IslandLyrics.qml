// The Music page's lyrics area: the consent prompt ("Show Lyrics" and what the lyrics website
// sees), "Looking up lyrics…", "Instrumental", "No synced lyrics for this song", a failure with
// "Try Again", or the synced lines, the lit one in the second row with the earlier one fading
// above and the later ones below, gliding as the song moves on, each fading out as it nears the
// area's top or bottom over the page's backdrop. While lyrics are allowed a reload button floats at
// the top trailing corner. `lyrics` is the page's IslandLyricsModel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: area

    required property IslandLyricsModel lyrics

    // The status texts keep clear of the reload button in the corner, wrapping rather than
    // running under it.
    Item {
        id: status

        anchors.fill: parent
        anchors.rightMargin: reloadButton.visible ? reloadButton.width + ThemeMetrics.spacingS : 0

        Text {
            objectName: "lyricsStatus"
            width: parent.width
            visible: area.lyrics.state === IslandLyricsModel.Loading ||
                     area.lyrics.state === IslandLyricsModel.Instrumental ||
                     area.lyrics.state === IslandLyricsModel.Unavailable
            text: area.lyrics.state === IslandLyricsModel.Loading ? qsTr("Looking up lyrics…")
                  : area.lyrics.state === IslandLyricsModel.Instrumental ? qsTr("Instrumental")
                  : qsTr("No synced lyrics for this song")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.WordWrap
            font.pixelSize: IslandMusicTheme.lyricsStatusFont
            font.weight: Font.DemiBold
            color: IslandMusicTheme.lyricsStatusText
        }

        Column {
            width: parent.width
            visible: area.lyrics.state === IslandLyricsModel.Failed
            spacing: IslandMusicTheme.lyricsStackGap

            Text {
                width: parent.width
                text: qsTr("Couldn't load the lyrics.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: IslandMusicTheme.lyricsStatusFont
                font.weight: Font.DemiBold
                color: IslandMusicTheme.lyricsStatusText
            }
            IslandCapsuleButton {
                title: qsTr("Try Again")
                onClicked: area.lyrics.reload()
            }
        }

        Column {
            visible: area.lyrics.state === IslandLyricsModel.Consent
            width: Math.min(parent.width, IslandMusicTheme.lyricsNoticeWidth)
            spacing: IslandMusicTheme.lyricsStackGap

            IslandCapsuleButton {
                title: qsTr("Show Lyrics")
                symbol: "quote.bubble.fill"
                onClicked: area.lyrics.showLyrics()
            }
            Text {
                width: parent.width
                text: area.lyrics.consentNotice
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: IslandMusicTheme.lyricsNoticeFont
                color: IslandMusicTheme.lyricsNoticeText
            }
        }
    }

    Item {
        id: lines

        anchors.fill: parent
        // The lines keep clear of the reload button in the corner, never running under it.
        anchors.rightMargin: reloadButton.visible ? reloadButton.width + ThemeMetrics.spacingS : 0
        visible: area.lyrics.state === IslandLyricsModel.Synced
        clip: true

        Column {
            id: column

            width: parent.width
            y: area.lyrics.columnOffset(area.lyrics.current)

            Behavior on y {
                NumberAnimation { duration: IslandMusicTheme.lyricsGlide; easing.type: Easing.InOutQuad }
            }

            Repeater {
                model: area.lyrics.lines

                Item {
                    id: row

                    required property int index
                    required property string modelData
                    readonly property bool lit: index === area.lyrics.current

                    width: lines.width
                    height: IslandMusicTheme.lyricsRow
                    opacity: area.lyrics.edgeFade(column.y + y + height / 2, lines.height)

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width / scale
                        transformOrigin: Item.Left
                        scale: row.lit ? 1 : 0.72
                        opacity: row.lit ? 1 : 0.3
                        text: row.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(IslandMusicTheme.lyricsFont * 0.6)
                        font.pixelSize: IslandMusicTheme.lyricsFont
                        font.weight: row.lit ? Font.Bold : Font.DemiBold
                        color: ThemeColours.islandText
                        // A screen reader reads the lit line alone, as it changes.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.lit ? row.modelData : ""

                        Behavior on scale {
                            NumberAnimation { duration: IslandMusicTheme.lyricsGlide; easing.type: Easing.InOutQuad }
                        }
                        Behavior on opacity {
                            NumberAnimation { duration: IslandMusicTheme.lyricsGlide; easing.type: Easing.InOutQuad }
                        }
                    }
                }
            }
        }
    }

    IslandRoundButton {
        id: reloadButton

        anchors.top: parent.top
        anchors.right: parent.right
        visible: area.lyrics.enabled
        symbol: "arrow.clockwise"
        diameter: IslandMusicTheme.lyricsReload
        help: qsTr("Reload Lyrics")
        onClicked: area.lyrics.reload()
    }
}
