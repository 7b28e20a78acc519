// A recording's poster (or a GIF's): the picture fitted into the box the caller gives it, or a
// faint placeholder, with the play symbol over it, brighter while hovered. A click plays the file;
// a drag of more than 4 points carries the file out (copy only) while it still exists.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: poster

    // An IslandRecordingCardViewModel.
    required property var card
    // The GIF's poster; false: the saved recording's.
    property bool gif: false
    property string help
    property bool isHovered: false

    signal click()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Screen Recording")
    Accessible.onPressAction: poster.click()

    IslandRecordingPicture {
        anchors.fill: parent
        card: poster.card
        hovered: poster.isHovered
        Accessible.ignored: true
    }

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "play.circle.fill"
        size: 28
        color: ThemeColours.islandText
        opacity: poster.isHovered ? 1 : 0.8
        Accessible.ignored: true

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    IslandDragSource {
        anchors.fill: parent
        operations: Qt.CopyAction
        offer: function (point, bounds) {
            return poster.card.posterOffer(point.x, point.y, poster.gif)
        }
        onClicked: poster.click()
        onHoveredChanged: inside => poster.isHovered = inside
        onBegan: poster.card.dragBegan()
        onEnded: performed => poster.card.dragEnded(performed)
    }

    HoverToolTip {
        control: poster
        hovering: poster.isHovered && poster.help !== ""
        text: poster.help
        delay: 500
    }
}
