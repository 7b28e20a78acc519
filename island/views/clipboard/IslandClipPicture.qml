// A picture clip's thumbnail: filling its area (compact card) or fitted inside it on a faint
// ground with rounded corners (regular card); the photo symbol until the thumbnail is loaded,
// and a dark "Reading Text…" layer while its text is being recognised.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: picture

    // A card map of the IslandClipboardPageModel.
    required property var entry
    property bool fills: false

    Rectangle {
        anchors.fill: parent
        radius: picture.fills ? 0 : IslandClipboardLook.pictureRadius
        color: picture.fills ? "transparent" : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.04)
        clip: true

        Image {
            anchors.fill: parent
            visible: source != ""
            source: picture.entry.thumbnail || ""
            fillMode: picture.fills ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            asynchronous: false
            smooth: true
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: !picture.entry.thumbnail
            symbol: "photo"
            size: picture.fills ? 20 : 26
            weight: Font.Light
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
        }
        Rectangle {
            anchors.fill: parent
            opacity: picture.entry.readingText ? 1 : 0
            visible: opacity > 0
            enabled: picture.entry.readingText
            color: ThemeColours.withAlpha(ThemeColours.islandFill, 0.6)

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: picture.fills ? IslandClipboardLook.compactGap : IslandClipboardLook.regularGap

                ProgressSpinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 16
                    color: ThemeColours.islandText
                }
                Text {
                    text: qsTr("Reading Text…")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandClipboardLook.captionFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
            }
        }
    }
}
