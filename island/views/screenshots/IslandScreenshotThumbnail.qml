// The clickable, draggable picture of one shelf record, filling the box its user gives it: the
// picture fitted inside (or, with `fills`, filling it, centre-cropped), clipped to `cornerRadius`
// and outlined brighter while the pointer is over it; a faint placeholder with the photo symbol
// until a picture is cached. A click calls `click`; a press that moves more than 4 points drags
// the picture's file out (copy only) when there is one. For assistive tools one button named
// "Screenshot" with the record's size as its value.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: thumbnail

    // An IslandScreenshotCardViewModel, and the shelf record's id.
    required property var card
    required property string recordId
    property real cornerRadius: IslandScreenshotsTheme.thumbnailRadius
    property bool fills: false
    property string help
    property string sizeText
    property bool isHovered: false

    // Whether the accessibility default action is the click (else accessibilityClick).
    property bool pressClicks: true

    signal click()
    signal accessibilityClick()
    signal dragBegan()
    signal dragEnded(bool accepted)

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Screenshot")
    Accessible.description: thumbnail.sizeText
    Accessible.onPressAction: {
        if (thumbnail.pressClicks)
            thumbnail.click()
        else
            thumbnail.accessibilityClick()
    }

    IslandScreenshotPicture {
        id: picture

        anchors.fill: parent
        card: thumbnail.card
        recordId: thumbnail.recordId
        fills: thumbnail.fills
        cornerRadius: thumbnail.cornerRadius
        hover: thumbnail.isHovered ? 1 : 0
        Accessible.ignored: true

        Behavior on hover {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    SymbolIcon {
        anchors.centerIn: parent
        visible: !picture.hasPicture
        symbol: "photo"
        size: IslandScreenshotsTheme.placeholderFont
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
        Accessible.ignored: true
    }

    IslandDragSource {
        anchors.fill: parent
        operations: Qt.CopyAction
        offer: function (point, bounds) {
            return thumbnail.card.thumbnailOffer(thumbnail.recordId, point.x, point.y)
        }
        onClicked: thumbnail.click()
        onHoveredChanged: inside => thumbnail.isHovered = inside
        onBegan: thumbnail.dragBegan()
        onEnded: performed => thumbnail.dragEnded(performed)
    }

    HoverToolTip {
        control: thumbnail
        hovering: thumbnail.isHovered && thumbnail.help !== ""
        text: thumbnail.help
        delay: 500
    }
}
