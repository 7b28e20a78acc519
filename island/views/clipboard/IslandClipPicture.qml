// A picture clip's thumbnail: filling its area with its corners rounded by `fillRadius` (compact
// card) or fitted inside it on a faint ground with rounded corners (regular card); the photo
// symbol until the thumbnail is loaded, and a dark "Reading Text…" layer while its text is being
// recognised.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: picture

    // A card map of the IslandClipboardPageModel.
    required property var entry
    property bool fills: false
    property real fillRadius: 0

    Rectangle {
        anchors.fill: parent
        radius: picture.fills ? 0 : IslandClipboardLook.pictureRadius
        color: picture.fills ? "transparent" : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.04)
        clip: true

        // A clip only rounds a square: the filling picture rounds its own corners. Made only
        // once the thumbnail is there, which comes with the picture.
        Loader {
            anchors.fill: parent
            active: picture.fills && !!picture.entry.thumbnail

            sourceComponent: RoundedPicture {
                image: picture.entry.picture
                radius: picture.fillRadius
                cropsToFit: true
            }
        }
        Image {
            anchors.fill: parent
            visible: !picture.fills && source != ""
            source: picture.fills ? "" : (picture.entry.thumbnail || "")
            fillMode: Image.PreserveAspectFit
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
