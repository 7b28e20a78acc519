// One display in the list of the Wallpaper page's displays column: its picture in the display's
// proportions, its name (on two lines on a tall card, with the picture's name below), lit and
// ringed in the accent while the page is aimed at it, the light and ring moving on the pick's
// 0.18 s spring; a click aims the page at it, or back at all displays.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: cardButton

    required property int index
    property IslandWallpaperPageModel page: null
    readonly property var modelData: page ? page.displays[index] : ({})

    width: ListView.view ? ListView.view.width : 176
    kind: IslandButtonStyle.Rounded
    cornerRadius: 8
    Accessible.name: modelData.name
    Accessible.description: modelData.accessibilityValue
    Accessible.selected: modelData.isTarget
    HoverToolTip {
        control: cardButton
        hovering: cardButton.hovered
        text: cardButton.modelData.name
        delay: 0
    }
    onClicked: cardButton.page.pickDisplay(cardButton.index)

    contentItem: Rectangle {
        implicitHeight: cardButton.page ? cardButton.page.cardHeight : 56
        radius: IslandWallpaperLook.radius8
        color: ThemeColours.withAlpha(ThemeColours.islandText, cardButton.modelData.isTarget ? 0.14 : 0.05)

        Behavior on color {
            ColorAnimation {
                duration: ThemeMotion.spring018.duration
                easing: ThemeMotion.spring018.easing
            }
        }

        Row {
            anchors.fill: parent
            anchors.margins: IslandWallpaperLook.gap4
            spacing: IslandWallpaperLook.gap8

            Item {
                width: cardButton.modelData.budgetWidth
                height: parent.height

                IslandWallpaperDisplayThumbnail {
                    anchors.centerIn: parent
                    width: cardButton.modelData.thumbnailWidth
                    height: cardButton.modelData.thumbnailHeight
                    radius: IslandWallpaperLook.radius5
                    page: cardButton.page
                    card: cardButton.modelData
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - cardButton.modelData.budgetWidth - 8
                spacing: IslandWallpaperLook.gap1

                Text {
                    width: parent.width
                    text: cardButton.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: cardButton.modelData.tall ? Text.Wrap : Text.NoWrap
                    maximumLineCount: cardButton.modelData.tall ? 2 : 1
                    elide: cardButton.modelData.tall ? Text.ElideRight : Text.ElideMiddle
                    font.pixelSize: IslandWallpaperLook.font12
                    font.weight: Font.DemiBold
                    color: cardButton.modelData.isTarget
                           ? ThemeColours.islandText
                           : ThemeColours.withAlpha(ThemeColours.islandText, 0.6)

                    Behavior on color {
                        ColorAnimation {
                            duration: ThemeMotion.spring018.duration
                            easing: ThemeMotion.spring018.easing
                        }
                    }
                }
                Text {
                    width: parent.width
                    visible: cardButton.modelData.tall && cardButton.modelData.pictureName !== ""
                    text: cardButton.modelData.pictureName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: IslandWallpaperLook.font10
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: IslandWallpaperLook.radius8
            color: "transparent"
            border.width: 1.5
            border.color: ThemeColours.withAlpha(IslandWallpaperLook.accent,
                                                 cardButton.modelData.isTarget ? 0.9 : 0)

            Behavior on border.color {
                ColorAnimation {
                    duration: ThemeMotion.spring018.duration
                    easing: ThemeMotion.spring018.easing
                }
            }
        }
    }
}
