// One recent screenshot on the Screenshots page's shelf: its picture filling a 126 x 70 card
// with corners of 10 points. A click pastes or copies it (or only closes an open detail), a drag
// carries its file into any app (closing the detail first). While the pointer is over it, or
// while its detail is open, the capture time sits in a dark badge at its bottom-leading corner
// and the "More" button, which opens and closes the detail, at its top-trailing corner; assistive
// tools find "More" as the card's action.
// From one record map of an IslandScreenshotsPageModel.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property var entry
    required property IslandScreenshotsPageModel shots
    readonly property bool detailOpen: shots.detailShot === entry.id
    readonly property bool marked: thumbnail.isHovered || moreButton.hovered || detailOpen

    width: shots.cardWidth
    height: shots.cardHeight

    IslandScreenshotThumbnail {
        id: thumbnail

        anchors.fill: parent
        card: card.shots.detailCard
        recordId: card.entry.id
        cornerRadius: 10
        fills: true
        help: card.shots.cardHelp
        sizeText: card.entry.sizeText
        onClick: card.shots.clickCard(card.entry.id)
        pressClicks: false
        onAccessibilityClick: card.shots.pressCard(card.entry.id)
        onDragBegan: card.shots.cardDragBegan()
        onDragEnded: accepted => card.shots.cardDragEnded(accepted)

        // "More" for assistive tools, inside the picture they read as the card, which the
        // pointer finds in the card's corner.
        NamedAction {
            name: qsTr("More")
            onTriggered: card.shots.toggleDetail(card.entry.id)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: IslandScreenshotsTheme.cardInset
        width: time.implicitWidth + 12
        height: 16
        radius: height / 2
        color: ThemeColours.withAlpha("black", 0.6)
        opacity: card.marked ? 1 : 0
        visible: opacity > 0
        enabled: card.marked

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }

        Text {
            id: time

            anchors.centerIn: parent
            text: card.entry.time
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCaption
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
    }

    IslandButton {
        id: moreButton

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: IslandScreenshotsTheme.cardInset
        kind: IslandButtonStyle.Tool
        opacity: card.marked ? 1 : 0
        visible: opacity > 0
        enabled: card.marked
        // The pointer's; assistive tools find it as the card's action.
        Accessible.ignored: true
        Accessible.name: qsTr("More")
        onClicked: card.shots.toggleDetail(card.entry.id)

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }

        contentItem: Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: width / 2
            color: ThemeColours.withAlpha("black", 0.65)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "ellipsis"
                size: 10
                weight: Font.Bold
                color: ThemeColours.islandText
            }
        }

        HoverToolTip {
            control: moreButton
            hovering: moreButton.hovered
            text: qsTr("More")
        }
    }
}
