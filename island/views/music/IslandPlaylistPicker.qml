// The Music side panel of the player's playlists: "PLAYLISTS" over what the picker has to show
// in an area `listHeight` high (its host may give the panel a whole height less `titleHeight`),
// the same in every state: "Reading your playlists…", "Couldn't
// read your playlists." with Try Again, that the player has none yet, or the playlists, each a
// row that starts it (its glyph, its name on one line, and at its right the pick under way, a
// green checkmark once the player took it, or "Couldn't play"), the list fading out towards its
// bottom. `picker` is the page model's IslandPlaylistPickerModel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Column {
    id: panel

    required property IslandPlaylistPickerModel picker
    property real listHeight: IslandMusicTheme.playlistsPeekList
    // What the title takes above the list, for a host that gives the whole panel a height.
    readonly property real titleHeight: title.height + spacing

    spacing: IslandMusicTheme.playlistsGap

    IslandPanelTitle {
        id: title

        width: panel.width
        text: qsTr("Playlists")
    }

    Item {
        width: panel.width
        height: panel.listHeight

        Column {
            width: parent.width
            spacing: IslandMusicTheme.playlistMessageGap
            visible: panel.picker.content !== IslandPlaylistPickerModel.Listed

            Text {
                width: parent.width
                text: panel.picker.message
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: IslandMusicTheme.playlistMessageFont
                color: IslandMusicTheme.playlistMessage
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            IslandCapsuleButton {
                visible: panel.picker.content === IslandPlaylistPickerModel.Failed
                title: qsTr("Try Again")
                onClicked: panel.picker.tryAgain()
            }
        }

        Flickable {
            id: list

            anchors.fill: parent
            visible: panel.picker.content === IslandPlaylistPickerModel.Listed
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AsNeeded
                                                         : ScrollBar.AlwaysOff
            }

            Column {
                id: rows

                width: list.width

                // By place, so that a row keeps its delegate while its mark changes.
                Repeater {
                    model: panel.picker.rows.length

                    IslandButton {
                        id: row

                        required property int index
                        readonly property var modelData: panel.picker.rows[index]
                        readonly property string refusedText: qsTr("Couldn't play")

                        width: rows.width
                        height: IslandMusicTheme.playlistRow
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandMusicTheme.playlistRowRadius
                        enabled: !panel.picker.busy
                        Accessible.name: row.modelData.name
                        Accessible.description: row.modelData.mark === IslandPlaylistPickerModel.Refused
                                                ? row.refusedText : ""
                        onClicked: panel.picker.choose(row.modelData.id)

                        contentItem: Rectangle {
                            implicitHeight: IslandMusicTheme.playlistRow
                            radius: IslandMusicTheme.playlistRowRadius
                            color: row.modelData.highlighted
                                   ? IslandMusicTheme.playlistRowPicked
                                   : ThemeColours.withAlpha(IslandMusicTheme.playlistRowPicked, 0)

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: IslandMusicTheme.playlistRowInset
                                anchors.rightMargin: IslandMusicTheme.playlistRowInset
                                spacing: 0

                                SymbolIcon {
                                    symbol: "music.note.list"
                                    size: IslandMusicTheme.playlistGlyphFont
                                    weight: Font.DemiBold
                                    color: IslandMusicTheme.playlistGlyph
                                    Accessible.ignored: true
                                }
                                Text {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: IslandMusicTheme.playlistRowInset
                                    Layout.rightMargin: IslandMusicTheme.playlistsGap
                                    text: row.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: IslandMusicTheme.playlistNameFont
                                    font.weight: Font.Medium
                                    color: ThemeColours.islandText
                                    Accessible.ignored: true
                                }
                                // The pick's mark at the row's right: one of the three shows.
                                Row {
                                    ProgressSpinner {
                                        width: IslandMusicTheme.playlistSpinner
                                        height: IslandMusicTheme.playlistSpinner
                                        visible: row.modelData.mark
                                                 === IslandPlaylistPickerModel.Working
                                        color: ThemeColours.islandText
                                    }
                                    SymbolIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: row.modelData.mark === IslandPlaylistPickerModel.Done
                                        symbol: "checkmark"
                                        size: IslandMusicTheme.playlistGlyphFont
                                        weight: Font.Bold
                                        color: ThemeColours.islandDoneGreen
                                        Accessible.ignored: true
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: row.modelData.mark
                                                 === IslandPlaylistPickerModel.Refused
                                        text: row.refusedText
                                        textFormat: Text.PlainText
                                        font.pixelSize: IslandMusicTheme.playlistGlyphFont
                                        font.weight: Font.Medium
                                        color: IslandMusicTheme.playlistMessage
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        // The list fades out over its last part, into the card's fill.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * IslandMusicTheme.playlistFade
            visible: list.visible && rows.height > list.height
            Accessible.ignored: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: ThemeColours.withAlpha(ThemeColours.assistantPickerFill, 0)
                }
                GradientStop {
                    position: 1
                    color: ThemeColours.withAlpha(ThemeColours.assistantPickerFill, 0.85)
                }
            }
        }
    }
}
